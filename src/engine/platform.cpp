/*
 * Answers a game's requests to its device by updating plain fields and emitting events through the
 * World, so a headless run leaves the same trail as a windowed one. Real side effects come after
 * the event: starting xdg-open, appending a share line, writing a PNG. Shares and relative capture
 * paths both go through persistentFolder(), whose empty result means that there is nowhere to
 * write. The helpers at the top build PNG chunks for EncodePng and track the child processes that
 * OpenURL starts.
 */
#include "engine/platform.hpp"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/prefs.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"

namespace engine {

namespace {

// Strips only the end of the text; leading blanks stay. A text of nothing but blanks becomes
// empty, which the constructor tests for.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// Table-driven CRC-32 as PNG uses it, taking the low bit first. The value is inverted on entry and
// on exit, so passing an earlier result as `crc` continues that checksum over more bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Most significant byte first, as PNG and the zlib trailer require: 640 becomes 00 00 02 80.
void PutU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& png, const char* type, std::string_view data) {
  // The length counts the data alone, while the checksum below covers the type and the data. That
  // is why the two are joined in `body` first.
  PutU32(png, static_cast<std::uint32_t>(data.size()));
  std::string body = type;
  body.append(data);
  png += body;
  PutU32(png, Crc32(body));
}

// Children of OpenURL that have not been reaped yet.
std::vector<pid_t>& Openers() {
  static std::vector<pid_t> pids;
  return pids;
}

void ReapOpeners() {
  auto& pids = Openers();
  // With WNOHANG, waitpid gives 0 while the child still runs, so only those stay listed. A
  // finished child is collected here, and one that waitpid reports an error for is dropped too.
  std::erase_if(pids, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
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
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "portrait";
}

std::string Platform::EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  // The explicit length 5 keeps the zero bytes; a plain C string would end at the first of them.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  PutChunk(png, "IHDR", header);

  // Each row is filter byte 0 and its pixels; zlib with stored (uncompressed) blocks.
  size_t row = static_cast<size_t>(width) * 4;
  std::string raw;
  raw.reserve((row + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    size_t at = row * static_cast<size_t>(y);
    // Pixels past the end of a short buffer are written as 0, so the picture always has the
    // promised size; surplus bytes are ignored.
    for (size_t i = 0; i < row; ++i) raw += static_cast<char>(at + i < rgba.size() ? rgba[at + i] : 0);
  }
  std::string z = "\x78\x01";
  // Adler-32 of the unpacked rows, which zlib wants after the last block. Reducing at every step
  // keeps both sums below 65521, so they fit the two 16-bit halves joined below.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  size_t pos = 0;
  do {
    // A stored block's length field has 16 bits, hence the 65535 limit. A 640 by 1136 picture has
    // 2561 * 1136 = 2909296 raw bytes and takes 45 blocks, the last one holding 25756. The loop
    // tests at its end, so even empty input gets its one final block.
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    // The length goes low byte first, then its complement: n = 10 gives 0A 00 F5 FF.
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  PutU32(z, (b << 16) | a);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", {});
  return png;
}

Platform::Platform(World& world) : world_(world) {
  osDescription_ = "Linux";
  deviceModel_ = "PC";
  if (world_.config().headless) return;
  if (utsname u{}; ::uname(&u) == 0) osDescription_ = std::string(u.sysname) + " " + u.release;
  std::ifstream model("/sys/devices/virtual/dmi/id/product_name");
  // A missing file or a blank name leaves the "PC" set above.
  if (std::string line; model && std::getline(model, line) && !Trimmed(line).empty())
    deviceModel_ = Trimmed(line);
}

void Platform::ShowDialog(std::string message, std::string buttonText, std::function<void()> onButton) {
  // The event has to be built before the next line moves the two texts away.
  world_.events().Emit("dialog", {{"message", message}, {"button", buttonText}, {"pressed", false}});
  dialogs_.push_back({std::move(message), std::move(buttonText), std::move(onButton)});
}

std::string Platform::dialogMessage() const { return dialogs_.empty() ? "" : dialogs_.back().message; }

bool Platform::PressDialogButton() {
  if (dialogs_.empty()) return false;
  // The dialog leaves the stack before its callback runs, so the callback may open another dialog
  // or press the next one without disturbing this one.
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

// Unlike SetResolution, this changes the size without a "window" event.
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
  // Bytes are taken as unsigned so that `c >> 4` stays within 0 to 15 for those above 127: "é" in
  // UTF-8 becomes %C3%A9.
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

bool Platform::ReadOsDescription(std::string& text, std::string& error) const {
  // A set error wins over any description, and `text` is then left untouched.
  if (!osError_.empty()) {
    error = osError_;
    return false;
  }
  text = osDescription_;
  return true;
}

void Platform::SetDevice(std::string osDescription, std::string deviceModel, std::string osError) {
  osDescription_ = std::move(osDescription);
  deviceModel_ = std::move(deviceModel);
  osError_ = std::move(osError);
}

void Platform::OpenURL(std::string_view url) {
  // The opener would read a leading "-" as an option of its own. Refused the same way headless,
  // so that the log tells what the window would do.
  if (url.empty() || url.front() == '-') {
    world_.events().Emit("url", {{"url", url}, {"refused", true}});
    world_.log().Error("OpenURL: refused \"" + std::string(url) + "\"");
    return;
  }
  world_.events().Emit("url", {{"url", url}});
  if (world_.config().headless) return;
  ReapOpeners();
  // Both are local copies because argv needs writable, null-terminated text, which a string_view
  // does not promise.
  std::string program = "xdg-open", target(url);
  char* argv[] = {program.data(), target.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so `rc` is what strerror gets, not errno.
  // Success means only that the child was started; its exit status is never looked at.
  if (int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); rc != 0) {
    world_.log().Error("OpenURL: cannot start xdg-open: " + std::string(std::strerror(rc)));
    return;
  }
  Openers().push_back(pid);
}

std::string Platform::persistentFolder() const {
  // A run with its save data in memory keeps everything there.
  if (world_.config().dataFolder.empty() && world_.prefs().path().empty()) return {};
  return world_.web().dataFolder();
}

void Platform::Share(std::string_view text, std::string_view link, std::string_view picturePath) {
  nlohmann::json entry = {{"text", text}, {"link", link}, {"picture", picturePath}};
  world_.events().Emit("share", entry);
  std::string folder = persistentFolder();
  if (folder.empty()) return;
  std::ofstream out(std::filesystem::path(folder) / "shares.jsonl", std::ios::binary | std::ios::app);
  // dump() without an indent escapes line breaks inside the texts, so each share stays on one
  // line.
  out << entry.dump() << '\n';
  if (!out) world_.log().Error("share: cannot write shares.jsonl in " + folder);
}

bool Platform::CaptureScreenshot(std::string_view path) {
  std::filesystem::path target(path);
  // An absolute path skips the folder lookup and therefore works even in a run without save data.
  if (target.is_relative()) {
    std::string folder = persistentFolder();
    if (folder.empty()) {
      world_.log().Warning("capture: no folder for " + std::string(path) + " in a run without save data");
      return false;
    }
    target = std::filesystem::path(folder) / target;
  }
  std::string full = target.string();
  std::vector<std::uint8_t> pixels;
  int w = 0, h = 0;
  // A reader that is unset, fails or reports an empty size leads to the blank picture; whatever it
  // had filled in is replaced. The minimum of 1 keeps the picture from having a zero side.
  if (!screenReader_ || !screenReader_(pixels, w, h) || w <= 0 || h <= 0) {
    w = std::max(1, width_);
    h = std::max(1, height_);
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  }
  // Emitted before the write, so a capture that then fails still shows in the events, followed by
  // the error line.
  world_.events().Emit("capture", {{"path", full}, {"width", w}, {"height", h}});
  std::string error;
  if (!WriteFile(full, EncodePng(pixels, w, h), &error)) {
    world_.log().Error("capture failed: " + error);
    return false;
  }
  return true;
}

void Platform::StartCrashReport(std::string_view projectId) {
  // The first project id stands; a later call with another one is ignored.
  if (crashReport_) return;
  crashReport_ = true;
  world_.events().Emit("crash_report", {{"project", projectId}});
}

}  // namespace engine
