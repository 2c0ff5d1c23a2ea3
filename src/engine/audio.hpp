#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Sounds and music by item name. The scene's audio objects register the items (name and length).
// The backend for now only records what would be heard, as events "sound", "music" and "stop", and
// keeps the playing state on the game clock: a sound ends after its length, music loops until it is
// stopped or replaced. One music channel: a new music replaces the current one.
class AudioManager {
 public:
  explicit AudioManager(World& world);

  // Registering a name again replaces its length.
  void RegisterItem(std::string name, double lengthSeconds);
  bool HasItem(std::string_view name) const;

  // An empty name plays nothing; an unknown one plays nothing and logs. A sound may overlap itself.
  void PlaySound(std::string_view name, float volume = 1);
  // The channel counts as playing from the call on, also while a delay runs.
  void PlayMusic(std::string_view name, float volume = 1, double delay = 0, bool fromStart = true);
  // Stops every instance of the item, the music included when it is the current one.
  void Stop(std::string_view name);
  // With a fade, whatever plays now keeps playing (fading out) until the fade has run out.
  void StopAll(double fade = 0);
  bool IsPlaying(std::string_view name) const;
  // The item on the music channel while it plays, else empty.
  std::string music() const;

  float volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }
  float musicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume) { musicVolume_ = volume; }
  float soundVolume() const { return soundVolume_; }
  void SetSoundVolume(float volume) { soundVolume_ = volume; }

  // Once a frame: forgets the sounds that have ended.
  void Frame();

 private:
  struct Playing {
    std::string name;
    double end;  // game seconds; infinity while looping
  };
  double Now() const;
  bool Known(std::string_view name, std::string_view what);

  World& world_;
  std::map<std::string, double, std::less<>> items_;
  std::vector<Playing> sounds_;
  Playing music_{{}, 0};
  float volume_ = 1, musicVolume_ = 1, soundVolume_ = 1;
};

}  // namespace engine
