#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// The addresses and share texts of the game: the store page, the inquiry mail, the maker's page,
// the crash-report project and what a share says. They live in data files, not in code.
struct SocialSettings {
  std::string Android_URL;
  std::string iOS_URL;
  std::string email;
  std::vector<std::string> HashTag{""};
  std::vector<std::string> PushText{""};
  std::vector<std::string> PicturePath{""};
  // The share pictures' folder inside the assets, ending in "/".
  std::string MainPath = "Share/";
  std::string makerURL;
  std::string crashReportProject;
};

// The "social" section of "config/ads.json" (the share texts, the store page and the mail
// address sit with the advert settings) and "config/social.json" (the maker's page and the
// crash-report project). A missing file, section or key keeps the default and logs a line.
SocialSettings ReadSocialSettings(engine::World& world);

}  // namespace game
