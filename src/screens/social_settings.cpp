/*
 * Fills a settings record from two JSON files, overwriting a default only where a file holds a
 * value of the expected type. A file that is absent or malformed becomes an empty object after a
 * warning, so the key readers treat it like a file without keys and loading never stops the game's
 * start.
 */
#include "screens/social_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/resources.hpp"
#include "engine/world.hpp"

namespace game {

namespace {

using nlohmann::json;

json LoadObject(engine::World& world, const char* path) {
  auto text = world.resources().LoadText(path);
  if (!text) {
    world.log().Warning(std::string("social: no ") + path + ".json");
    return json::object();
  }
  // With exceptions turned off, a syntax error yields a discarded value, for which is_object() is
  // false; the check below therefore catches broken text and a top-level array alike.
  json config = json::parse(*text, nullptr, false);
  if (!config.is_object()) {
    world.log().Warning(std::string("social: ") + path + ".json is not a JSON object");
    return json::object();
  }
  return config;
}

void ReadText(const json& from, const char* key, std::string& into) {
  auto it = from.find(key);
  if (it != from.end() && it->is_string()) into = it->get<std::string>();
}

// A list of texts; anything but a non-empty array of texts keeps the default.
void ReadList(const json& from, const char* key, std::vector<std::string>& into) {
  auto it = from.find(key);
  if (it == from.end() || !it->is_array() || it->empty()) return;
  // Collected aside and moved in at the end, so a list such as ["a", 5] leaves the default whole
  // instead of half replaced.
  std::vector<std::string> out;
  for (const auto& entry : *it) {
    if (!entry.is_string()) return;
    out.push_back(entry.get<std::string>());
  }
  into = std::move(out);
}

}  // namespace

SocialSettings ReadSocialSettings(engine::World& world) {
  SocialSettings s;
  json ads = LoadObject(world, "config/ads");
  auto section = ads.find("social");
  if (section != ads.end() && section->is_object()) {
    ReadText(*section, "Android_URL", s.Android_URL);
    ReadText(*section, "iOS_URL", s.iOS_URL);
    ReadText(*section, "email", s.email);
    ReadList(*section, "HashTag", s.HashTag);
    ReadList(*section, "PushText", s.PushText);
    ReadList(*section, "PicturePath", s.PicturePath);
    ReadText(*section, "MainPath", s.MainPath);
  } else {
    world.log().Warning("social: config/ads.json has no \"social\" section");
  }
  json own = LoadObject(world, "config/social");
  ReadText(own, "makerURL", s.makerURL);
  ReadText(own, "crashReportProject", s.crashReportProject);
  return s;
}

}  // namespace game
