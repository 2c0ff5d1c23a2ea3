#pragma once
#include <optional>
#include <string>

#include "engine/ref.hpp"
#include "engine/world.hpp"

namespace game {

class AdsManagerBanner;
class AdsManagerInters;

// The records the advert parts share (the original kept them in one container class).
namespace AdsDataClass {

enum class enumLanguage {
  Japanese, English, Chinese, Chinese_Simplified, Chinese_Traditional, Korean, French, German, Italian,
  Spanish, Unknown
};
enum class enumAdsPosH { BOTTOM, TOP };
enum class enumBannerType { Banner, Rectangle, BannerW };

// How the settings are fetched at start.
struct AdsWWWInfo {
  bool bUseWWW = false;
  bool bModeDev = false;
  float fTimeOut = 30;
  std::string URL;  // ends in "/"; "Dev/" or "Pub/" is appended at start
  std::string Ver_Android = "Android_Ver.txt";
  std::string Ver_iOS = "iOS_Ver.txt";
  std::string Ver;
  std::string Setting_Android = "Android_Setting.json";
  std::string Setting_iOS = "iOS_Setting.json";
  std::string Setting;
};

// One banner slot. The templates are named, not built: the networks' SDKs make the views.
struct AdsDataBanner {
  enumBannerType E_BannerType = enumBannerType::Banner;
  int iNumber = 0;
  int iPinchNum = 0;
  float fSwitchTime = 20;
  int iRateNend = 0, iRateZucks = 0, iRateAdfuri = 0;
  bool bAdjust = false;
  int iDispNumNend = 0, iDispNumZucks = 0, iDispNumAdfuri = 0;
  enumAdsPosH E_AdsPosH = enumAdsPosH::BOTTOM;
  int iMarginBottom = 0, iMarginTop = 0;
  bool bPreparaNend = false, bPreparaZucks = false, bPreparaAdfuri = false;
  bool bUseNend = false, bUseZucks = false, bUseAdfuri = false;
  std::string strNowAdn, strPrevAdn;
  engine::TemplateRef goNend;
  std::string NendApiKey_Android;
  int NendSpotId_Android = 0;
  std::string NendApiKey_iOS;
  int NendSpotId_iOS = 0;
  std::string NendApiKey;
  int NendSpotId = 0;
  engine::TemplateRef goZucks;
  std::string ZucksMediaID_Android, ZucksMediaID_iOS, ZucksMediaID;
  engine::TemplateRef goAdfuri;
  std::string AdfuriAppID_Android, AdfuriAppID_iOS, AdfuriAppID;
};

// The interstitial controller's state.
struct AdsDataInters {
  engine::TemplateRef goDummyCollider;
  int iFrequency = 1;
  int iCountFrequency = 0;
  float fInterval = 1.4f;
  int iRateNend = 1, iRateIm = 0, iRateZucks = 0, iRateAdfuri = 0;
  int iDispNumNend = 0, iDispNumIm = 0, iDispNumZucks = 0, iDispNumAdfuri = 0;
  bool bOnDisp = false;
  bool bUseNend = false, bUseIm = false, bUseZucks = false, bUseAdfuri = false;
  engine::TemplateRef goNend;
  std::string NendApiKey_Android, NendSpotId_Android, NendApiKey_iOS, NendSpotId_iOS, NendApiKey, NendSpotId;
  std::optional<std::string> ImPublisherId, ImMediaId_Android, ImMediaId_iOS, ImSpotId_Android, ImSpotId_iOS,
      ImMediaId, ImSpotId;
  engine::TemplateRef goZucks;
  std::string ZucksMediaID_Android, ZucksMediaID_iOS, ZucksMediaID;
  engine::TemplateRef goAdfuri;
  std::string AdfuriAppID_Android, AdfuriAppID_iOS, AdfuriAppID;
};

// A banner slot as configured, and the slot's live component once made.
struct AdsPropertyBanner {
  engine::TemplateRef goAdsBanner;  // unset: the slot has no banner component
  AdsDataBanner data;               // the values the slot starts with
  engine::Ref<AdsManagerBanner> gcAdsBanner;
};

struct AdsPropertyInters {
  engine::TemplateRef goAdsInters;
  AdsDataInters data;
  engine::Ref<AdsManagerInters> gcAdsInters;
};

// One record of the server's settings array. A key that is missing or of another type reads as
// absent, so the value it would replace is kept.
struct AdsSetting {
  std::string adType;
  std::optional<int> number;
  std::optional<float> switchTime;
  std::optional<int> rateNend, rateZucks, rateAdfuri, rateIm, rateAP, frequency;
  std::optional<float> interval;
  std::string wallAdn;
  std::string webViewUrl;
};

}  // namespace AdsDataClass

using namespace AdsDataClass;

}  // namespace game
