/*
 * Runs one banner slot that rotates between up to three advert networks. AwakeBanner asks the SDK
 * for a view per configured network and records in C_AdsDataBanner which are prepared and which
 * take part in the rotation. setDispersion then picks a network by its share, lets setShowExec
 * swap the visible banner, and schedules itself again. setHide ends that loop until setDispersion
 * is called anew.
 */
#include "ads/ads_banner.hpp"

#include "ads/ads_manager.hpp"
#include "engine/world.hpp"

namespace game {

namespace {
constexpr const char* kNend = "Nend";
constexpr const char* kZucks = "Zucks";
constexpr const char* kAdfuri = "Adfuri";
}  // namespace

void AdsManagerBanner::AwakeBanner() {
  auto& d = C_AdsDataBanner;
  d.NendApiKey = d.NendApiKey_Android;
  d.NendSpotId = d.NendSpotId_Android;
  d.ZucksMediaID = d.ZucksMediaID_Android;
  d.AdfuriAppID = d.AdfuriAppID_Android;
  // A network that is switched off or lacks its ids gets rate 0, so it adds nothing to the total
  // that setDispersion draws from.
  if (d.goNend && !d.NendApiKey.empty() && d.NendSpotId != 0) {
    NendPrepara();
  } else {
    d.bPreparaNend = false, d.iRateNend = 0, d.bUseNend = false;
  }
  if (d.goZucks && !d.ZucksMediaID.empty()) {
    ZucksPrepara();
  } else {
    d.bPreparaZucks = false, d.iRateZucks = 0, d.bUseZucks = false;
  }
  if (d.goAdfuri) {
    AdfuriPrepara();
  } else {
    d.bPreparaAdfuri = false, d.iRateAdfuri = 0, d.bUseAdfuri = false;
  }
}

// Returns top first, then bottom, the order Setup unpacks; the edge not in use gets 0, as does a
// negative margin.
std::pair<float, float> AdsManagerBanner::Margins() const {
  const auto& d = C_AdsDataBanner;
  float ratio = 1;
  if (auto* manager = AdsManager::instance()) ratio = manager->C_AdsDeviceInfo.fRatioCalc;
  auto scale = [&](float m) {
    if (ratio == 1 || m <= 0) return m;
    // Only the part beyond iPinchNum banner heights of 50 grows with the ratio: margin 100, one
    // banner and ratio 1.5 give 100 + 75 - 50 = 125.
    float delta = m - 50.0f * static_cast<float>(d.iPinchNum);
    return m + delta * ratio - delta;
  };
  float bottom = scale(static_cast<float>(d.iMarginBottom));
  float top = scale(static_cast<float>(d.iMarginTop));
  bool atBottom = d.E_AdsPosH == enumAdsPosH::BOTTOM;
  return {!atBottom && top > 0 ? top : 0, atBottom && bottom > 0 ? bottom : 0};
}

BannerSetup AdsManagerBanner::Setup(const std::string& network, std::string id, std::string idIos, int width,
                                    int height) const {
  BannerSetup s;
  s.slot = slot;
  s.network = network;
  s.id = std::move(id);
  s.idIos = std::move(idIos);
  s.width = width;
  s.height = height;
  s.edge = C_AdsDataBanner.E_AdsPosH;
  std::tie(s.marginTop, s.marginBottom) = Margins();
  s.adjust = C_AdsDataBanner.bAdjust;
  return s;
}

void AdsManagerBanner::NendPrepara() {
  auto& d = C_AdsDataBanner;
  auto* sdk = AdSdk::Find(world());
  int width = d.E_BannerType == enumBannerType::Rectangle ? 300 : 320;
  int height = d.E_BannerType == enumBannerType::Rectangle ? 250 : d.E_BannerType == enumBannerType::BannerW ? 100 : 50;
  nend_ = sdk ? sdk->MakeBanner(Setup(kNend, d.NendApiKey_Android + "/" + std::to_string(d.NendSpotId_Android),
                                      d.NendApiKey_iOS + "/" + std::to_string(d.NendSpotId_iOS), width, height))
              : nullptr;
  // A missing SDK and a refused banner end the same way, with the network out of the rotation.
  if (!nend_) {
    d.bPreparaNend = false, d.iRateNend = 0, d.bUseNend = false;
    return;
  }
  // From here on AdObjPos::Shift returns 0, for every object that uses it.
  if (d.bAdjust)
    if (auto* manager = AdsManager::instance()) manager->bBannerFit = true;
  d.bPreparaNend = true;
  // At rate 0 the banner stays prepared but out of the draw; setShow can still show it.
  d.bUseNend = d.iRateNend > 0;
}

void AdsManagerBanner::ZucksPrepara() {
  auto& d = C_AdsDataBanner;
  auto* sdk = AdSdk::Find(world());
  int height = d.E_BannerType == enumBannerType::Rectangle ? 250 : d.E_BannerType == enumBannerType::BannerW ? 100 : 50;
  zucks_ = sdk ? sdk->MakeBanner(Setup(kZucks, d.ZucksMediaID, d.ZucksMediaID_iOS, 320, height)) : nullptr;
  if (!zucks_) {
    d.bPreparaZucks = false, d.iRateZucks = 0, d.bUseZucks = false;
    return;
  }
  d.bPreparaZucks = true;
  d.bUseZucks = d.iRateZucks > 0;
}

void AdsManagerBanner::AdfuriPrepara() {
  auto& d = C_AdsDataBanner;
  auto* sdk = AdSdk::Find(world());
  adfuri_ = sdk ? sdk->MakeBanner(Setup(kAdfuri, d.AdfuriAppID_Android, d.AdfuriAppID_iOS, 320, 50)) : nullptr;
  if (!adfuri_) {
    d.bPreparaAdfuri = false, d.iRateAdfuri = 0, d.bUseAdfuri = false;
    return;
  }
  d.bPreparaAdfuri = true;
  d.bUseAdfuri = d.iRateAdfuri >= 1;
}

void AdsManagerBanner::setDispersion() {
  auto& d = C_AdsDataBanner;
  // Drops the pending call, so that calling this directly does not leave two rotations running.
  CancelInvoke("setDispersion");
  int remaining = d.iRateNend + d.iRateZucks + d.iRateAdfuri - d.iDispNumNend - d.iDispNumZucks - d.iDispNumAdfuri;
  // A round ends once the display counts add up to the rates; the counts then restart.
  if (remaining <= 0) {
    d.iDispNumNend = d.iDispNumZucks = d.iDispNumAdfuri = 0;
    remaining = d.iRateNend + d.iRateZucks + d.iRateAdfuri;
  }
  d.strPrevAdn = d.strNowAdn;
  if (!bFirstDisp && d.bUseNend) {
    bFirstDisp = true;
    d.strNowAdn = kNend;
    ++d.iDispNumNend;
  } else {
    // The draw lands in consecutive bands for nend, Adfurikun and Zucks, each as wide as the
    // displays it has left. With 2, 2 and 1 left, 1-2 is nend, 3-4 Adfurikun and 5 Zucks.
    int x = world().random().Range(1, remaining + 1);
    int nend = d.iRateNend - d.iDispNumNend;
    int adfuri = d.iRateAdfuri - d.iDispNumAdfuri;
    if (x <= nend && d.bUseNend) {
      d.strNowAdn = kNend;
      ++d.iDispNumNend;
    } else if (x <= nend + adfuri) {
      d.strNowAdn = kAdfuri;
      ++d.iDispNumAdfuri;
    } else if (x <= remaining && d.bUseZucks) {
      d.strNowAdn = kZucks;
      ++d.iDispNumZucks;
    } else {
      // With no network in use the name stays unchanged, and setShowExec then does nothing.
      if (d.bUseNend) d.strNowAdn = kNend;
      else if (d.bUseAdfuri) d.strNowAdn = kAdfuri;
      else if (d.bUseZucks) d.strNowAdn = kZucks;
      d.iDispNumNend = d.iDispNumZucks = d.iDispNumAdfuri = 0;
    }
  }
  setShowExec();
  Invoke("setDispersion", d.fSwitchTime);
}

void AdsManagerBanner::setShowExec() {
  auto& d = C_AdsDataBanner;
  if (d.strNowAdn == d.strPrevAdn) return;
  // Hiding must come before showing: in a rectangle slot, hiding Adfurikun hides the nend view,
  // which may be the one shown next.
  if (!d.strPrevAdn.empty()) {
    if (d.bUseNend) setShow(kNend, false);
    if (d.bUseZucks) setShow(kZucks, false);
    if (d.bUseAdfuri) setShow(kAdfuri, false);
  }
  setShow(d.strNowAdn, true);
}

void AdsManagerBanner::setShow(const std::string& network, bool show) {
  auto& d = C_AdsDataBanner;
  auto toggle = [show](const std::shared_ptr<BannerView>& view) {
    if (!view) return;
    show ? view->Show() : view->Hide();
  };
  if (network == kNend) {
    if (d.bPreparaNend) toggle(nend_);
  } else if (network == kZucks) {
    if (d.bPreparaZucks) toggle(zucks_);
  } else if (network == kAdfuri) {
    if (!d.bPreparaAdfuri) return;
    // A rectangle slot has no Adfurikun size: nend stands in.
    if (d.E_BannerType == enumBannerType::Rectangle) setShow(kNend, show);
    else toggle(adfuri_);
  } else if (!show) {
    // Any other name, the empty one included, means the whole slot: hiding also stops the
    // rotation, showing takes the first prepared network.
    setHide();
  } else if (d.bPreparaNend) {
    toggle(nend_);
  } else if (d.bPreparaZucks) {
    toggle(zucks_);
  } else if (d.bPreparaAdfuri) {
    toggle(adfuri_);
  }
}

void AdsManagerBanner::setHide() {
  auto& d = C_AdsDataBanner;
  CancelInvoke("setDispersion");
  if (d.bPreparaNend && nend_) nend_->Hide();
  if (d.bPreparaZucks && zucks_) zucks_->Hide();
  if (d.bPreparaAdfuri && adfuri_) adfuri_->Hide();
  // Without clearing the names, a later setDispersion that picked the same network would return
  // early and leave the slot hidden. The display counts stay, so the round continues.
  d.strNowAdn.clear();
  d.strPrevAdn.clear();
}

const engine::MethodTable& AdsManagerBanner::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    // These names must match the strings given to Invoke and CancelInvoke.
    t.Add("setDispersion", &AdsManagerBanner::setDispersion);
    t.Add("setHide", &AdsManagerBanner::setHide);
    return t;
  }();
  return table;
}

}  // namespace game
