#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// What a share says and where the store page and the inquiry mail go.
struct ShareSettings {
  std::string Android_URL;
  std::string iOS_URL;
  std::string email;
  std::vector<std::string> HashTag{""};
  std::vector<std::string> PushText{""};
  std::vector<std::string> PicturePath{""};
  // The share pictures' folder inside the assets, ending in "/".
  std::string MainPath = "Share/";
};

// The game's addresses and share texts, with the maker's page and the crash-report project.
// They live in data files, not in code.
struct SocialSettings : ShareSettings {
  std::string makerURL;
  std::string crashReportProject;
};

// The "social" section of "config/ads.json" (the share texts, the store page and the mail
// address sit with the advert settings) and "config/social.json" (the maker's page and the
// crash-report project). A missing file, section or key keeps the default and logs a line.
SocialSettings ReadSocialSettings(engine::World& world);

}  // namespace game
