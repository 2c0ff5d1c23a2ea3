/*
 * Decides what counts as playing by comparing stored end times with the world's clock, and emits
 * events for play and stop requests. Items must be registered before they can be played. Queries
 * test the clock themselves, so their answers do not wait for Frame, which only drops expired
 * entries.
 */
#include "engine/audio.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/world.hpp"

namespace engine {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
// Added to the clock in each end test, so that rounding in the clock cannot keep an item playing
// for one more frame: with an end of 10.5, a clock of 10.4999999999 already counts as over.
constexpr double kEps = 1e-9;
}  // namespace

AudioManager::AudioManager(World& world) : world_(world) {}

double AudioManager::Now() const { return world_.time(); }

void AudioManager::RegisterItem(std::string name, double lengthSeconds) {
  items_[std::move(name)] = std::max(0.0, lengthSeconds);
}

bool AudioManager::HasItem(std::string_view name) const { return items_.find(name) != items_.end(); }

bool AudioManager::Known(std::string_view name, std::string_view what) {
  if (HasItem(name)) return true;
  world_.log().Warning("audio: no " + std::string(what) + " item \"" + std::string(name) + "\"");
  return false;
}

void AudioManager::PlaySound(std::string_view name, float volume) {
  if (name.empty() || !Known(name, "sound")) return;
  sounds_.push_back({std::string(name), Now() + items_.find(name)->second});
  world_.events().Emit("sound", {{"name", name}, {"volume", TidyFloat(volume)}});
}

void AudioManager::PlayMusic(std::string_view name, float volume, double delay, bool fromStart) {
  if (name.empty() || !Known(name, "music")) return;
  // The old track is overwritten without a "stop" event, and the delay goes into the "music" event
  // only.
  music_ = {std::string(name), kForever};
  world_.events().Emit("music", {{"name", name},
                                 {"volume", TidyFloat(volume)},
                                 {"delay", delay},
                                 {"fromStart", fromStart}});
}

void AudioManager::Stop(std::string_view name) {
  if (name.empty()) return;
  std::erase_if(sounds_, [&](const Playing& p) { return p.name == name; });
  if (music_.name == name) music_ = {{}, 0};
  world_.events().Emit("stop", {{"name", name}});
}

void AudioManager::StopAll(double fade) {
  double until = Now() + std::max(0.0, fade);
  // min keeps a fade from lengthening anything: at clock 10 with a fade of 2, a sound ending at 11
  // keeps 11, while looping music gets 12.
  for (auto& s : sounds_) s.end = std::min(s.end, until);
  music_.end = std::min(music_.end, until);
  // Without a fade everything has expired by now, so it is dropped before the event goes out.
  Frame();
  world_.events().Emit("stop", {{"name", ""}, {"all", true}, {"fade", fade}});
}

bool AudioManager::IsPlaying(std::string_view name) const {
  if (name.empty()) return false;
  double now = Now() + kEps;
  if (music_.name == name && now < music_.end) return true;
  return std::any_of(sounds_.begin(), sounds_.end(),
                     [&](const Playing& p) { return p.name == name && now < p.end; });
}

std::string AudioManager::music() const {
  return Now() + kEps < music_.end ? music_.name : std::string();
}

void AudioManager::Frame() {
  double now = Now() + kEps;
  std::erase_if(sounds_, [&](const Playing& p) { return now >= p.end; });
  if (!music_.name.empty() && now >= music_.end) music_ = {{}, 0};
}

}  // namespace engine
