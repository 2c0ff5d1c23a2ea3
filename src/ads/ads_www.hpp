#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads_data.hpp"
#include "engine/component.hpp"

namespace engine {
class WebRequest;
}

namespace game {

class AdsManager;

// Reads the version text: a whole decimal number, surrounding blanks allowed.
std::optional<int> ParseAdsVersion(std::string_view text);
// Reads the settings text: one JSON array of objects. None when it is anything else.
std::optional<std::vector<AdsSetting>> ParseAdsSettings(std::string_view text);
// Puts the records into the slots and the interstitial controller, with the values checked.
void ApplyAdsSettings(AdsManager& manager, const std::vector<AdsSetting>& records);

// The advert settings fetch, once per launch: the version file, then the cached or the
// downloaded settings file. Every path ends in the manager's AdAwake, exactly once.
class AdsWWW : public engine::Component {
 public:
  // Larger answers are refused: the files are a number and a short array.
  static constexpr size_t kMaxBodyBytes = 256 * 1024;

  bool bDebugLog = false;

  void WWWConnectStart();
  engine::Routine scWWWConnectStart();

  const engine::MethodTable& Methods() const override;

 private:
  // Ends when the request is done, its body passes the bound, or the seconds have passed.
  engine::detail::WaitAwaiter ResponceCheckForTimeOutWWW(std::shared_ptr<engine::WebRequest> request,
                                                         double seconds);
  static bool Succeeded(const engine::WebRequest& request);
  void Debug(const std::string& line);
  void Finish(AdsManager& manager, const char* source);
};

}  // namespace game
