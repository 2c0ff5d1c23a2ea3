#include "engine/platform.hpp"

#include <sys/utsname.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/web.hpp"
#include "engine/world.hpp"

namespace engine {

namespace {

// A valid 1x1 transparent PNG: what a headless screen capture leaves behind.
constexpr std::uint8_t kPlaceholderPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4,
    0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x00, 0x02, 0x00,
    0x00, 0x05, 0x00, 0x01, 0x7a, 0x5e, 0xab, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44,
    0xae, 0x42, 0x60, 0x82};

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

const char* ScreenOrientationName(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait: return "portrait";
    case ScreenOrientation::PortraitUpsideDown: return "portraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "landscapeLeft";
    case ScreenOrientation::LandscapeRight: return "landscapeRight";
    case ScreenOrientation::AutoRotation: return "autoRotation";
  }
  return "portrait";
}

Platform::Platform(World& world) : world_(world) {
  osDescription_ = "Linux";
  deviceModel_ = "PC";
  if (world_.config().headless) return;
  if (utsname u{}; ::uname(&u) == 0) osDescription_ = std::string(u.sysname) + " " + u.release;
  std::ifstream model("/sys/devices/virtual/dmi/id/product_name");
  if (std::string line; model && std::getline(model, line) && !Trimmed(line).empty())
    deviceModel_ = Trimmed(line);
}

void Platform::ShowDialog(std::string message, std::string buttonText, std::function<void()> onButton) {
  world_.events().Emit("dialog", {{"message", message}, {"button", buttonText}, {"pressed", false}});
  dialogs_.push_back({std::move(message), std::move(buttonText), std::move(onButton)});
}

std::string Platform::dialogMessage() const { return dialogs_.empty() ? "" : dialogs_.back().message; }

bool Platform::PressDialogButton() {
  if (dialogs_.empty()) return false;
  Dialog d = std::move(dialogs_.back());
  dialogs_.pop_back();
  world_.events().Emit("dialog", {{"message", d.message}, {"button", d.button}, {"pressed", true}});
  if (d.onButton) d.onButton();
  return true;
}

void Platform::Quit() {
  if (quit_) return;
  quit_ = true;
  world_.events().Emit("quit");
}

void Platform::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void Platform::SetOrientation(ScreenOrientation orientation) {
  orientation_ = orientation;
  world_.events().Emit("orientation", {{"value", ScreenOrientationName(orientation)}});
}

void Platform::EmitWindow() {
  world_.events().Emit("window", {{"width", width_}, {"height", height_}, {"fullScreen", fullScreen_}});
}

void Platform::SetResolution(int width, int height, bool fullScreen) {
  width_ = width;
  height_ = height;
  fullScreen_ = fullScreen;
  EmitWindow();
}

void Platform::SetFullScreen(bool fullScreen) {
  fullScreen_ = fullScreen;
  EmitWindow();
}

void Platform::SetVSyncCount(int count) {
  vSync_ = count;
  world_.events().Emit("vsync", {{"count", count}});
}

std::string Platform::EscapeUriComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

void Platform::OpenURL(std::string_view url) { world_.events().Emit("url", {{"url", url}}); }

void Platform::Share(std::string_view text, std::string_view picturePath) {
  world_.events().Emit("share", {{"text", text}, {"picture", picturePath}});
}

bool Platform::CaptureScreenshot(std::string_view path) {
  std::filesystem::path target(path);
  if (target.is_relative()) {
    std::string folder = world_.web().dataFolder();
    if (folder.empty()) return false;
    target = std::filesystem::path(folder) / target;
  }
  std::string full = target.string();
  world_.events().Emit("capture", {{"path", full}});
  std::string error;
  if (!WriteFile(full, std::string_view(reinterpret_cast<const char*>(kPlaceholderPng),
                                        sizeof kPlaceholderPng),
                 &error)) {
    world_.log().Error("capture failed: " + error);
    return false;
  }
  return true;
}

void Platform::StartCrashReport(std::string_view projectId) {
  world_.events().Emit("crash_report", {{"project", projectId}});
}

}  // namespace engine
