#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
const char* ScreenOrientationName(ScreenOrientation orientation);

// The device around the game: dialogs, quitting, screen and window, app and device facts, and the
// outside services (URLs, share, screen capture, crash reports). Headless, each service call is
// recorded as an event: "dialog", "quit", "window", "vsync", "orientation", "url", "share",
// "capture", "crash_report".
class Platform {
 public:
  explicit Platform(World& world);

  // A native message dialog with one button. Emits "dialog" with "message", "button" and
  // "pressed": false. Nothing presses it headless but PressDialogButton.
  void ShowDialog(std::string message, std::string buttonText, std::function<void()> onButton);
  bool dialogOpen() const { return !dialogs_.empty(); }
  // The newest open dialog's message, or empty.
  std::string dialogMessage() const;
  // Presses the newest open dialog's button: emits "dialog" with "pressed": true, closes it, then
  // runs its callback. False when no dialog is open.
  bool PressDialogButton();

  // Asks the app to end; the main loop reads quitRequested(). Emits "quit" once.
  void Quit();
  bool quitRequested() const { return quit_; }

  bool isDesktop() const { return desktop_; }
  void SetDesktop(bool desktop) { desktop_ = desktop; }

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  // For tests and the window backend: the screen as the game sees it.
  void SetScreenSize(int width, int height);
  ScreenOrientation orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation orientation);

  // The desktop window; each emits "window" with "width", "height", "fullScreen".
  void SetResolution(int width, int height, bool fullScreen);
  bool fullScreen() const { return fullScreen_; }
  void SetFullScreen(bool fullScreen);
  int vSyncCount() const { return vSync_; }
  void SetVSyncCount(int count);

  const std::string& systemLanguage() const { return language_; }
  void SetSystemLanguage(std::string language) { language_ = std::move(language); }
  const std::string& productName() const { return productName_; }
  const std::string& version() const { return version_; }
  // Headless runs report fixed texts so that their logs do not depend on the machine.
  const std::string& osDescription() const { return osDescription_; }
  const std::string& deviceModel() const { return deviceModel_; }
  // The operating-system description, or false with the reason when it cannot be read.
  bool ReadOsDescription(std::string& text, std::string& error) const;
  // For tests: the device as another machine would report it; a non-empty error makes the
  // description unreadable.
  void SetDevice(std::string osDescription, std::string deviceModel, std::string osError = {});
  std::string_view lineBreak() const { return "\n"; }

  // Percent-encodes every UTF-8 byte outside A-Z a-z 0-9 - _ . ~ as %XX (upper-case hex).
  static std::string EscapeUriComponent(std::string_view text);

  // The folder beside the save data for the files the game writes (shares, captures); empty
  // for a run that keeps its save data in memory, which writes no files.
  std::string persistentFolder() const;

  // Emits "url". With a window, the desktop's opener (xdg-open) gets the URL as its one
  // argument, never through a shell. An empty URL or one that starts with "-" is refused, with a
  // window or without: "url" with "refused": true and an error line, and nothing is opened.
  void OpenURL(std::string_view url);
  // The share sheet: emits "share" with "text", "link" and "picture" and appends the same as a
  // JSON line to "shares.jsonl" in the persistent data folder.
  void Share(std::string_view text, std::string_view link, std::string_view picturePath);
  // A PNG of the screen, written at once: the window's pixels when the window backend supplies
  // them, else a blank picture of the screen's size. A relative path is taken in the persistent
  // data folder. Emits "capture" with the full "path", "width" and "height". False when it
  // cannot be written.
  bool CaptureScreenshot(std::string_view path);
  // Pixels of the shown screen as RGBA rows from the top; set by the window backend.
  using ScreenReader = std::function<bool(std::vector<std::uint8_t>& rgba, int& width, int& height)>;
  void SetScreenReader(ScreenReader reader) { screenReader_ = std::move(reader); }
  // The first call starts the service (emits "crash_report"); later calls do nothing.
  void StartCrashReport(std::string_view projectId);
  bool crashReportStarted() const { return crashReport_; }

  // An RGBA picture (rows from the top) as PNG bytes, uncompressed.
  static std::string EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height);

 private:
  struct Dialog {
    std::string message, button;
    std::function<void()> onButton;
  };
  void EmitWindow();

  World& world_;
  std::vector<Dialog> dialogs_;
  bool quit_ = false;
  bool desktop_ = true;
  int width_ = 640, height_ = 1136;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  bool fullScreen_ = false;
  int vSync_ = 1;
  std::string language_ = "Japanese";
  std::string productName_ = "hotspring";
  std::string version_ = "0.1.0";
  std::string osDescription_, deviceModel_, osError_;
  ScreenReader screenReader_;
  bool crashReport_ = false;
};

}  // namespace engine
