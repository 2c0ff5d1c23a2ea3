/*
 * Chooses and shows interstitials. AwakeInters settles which networks can take part, setDispersion
 * counts requests and draws one network by weight, and setShow starts a routine that waits out the
 * interval before calling the SDK. bOnDisp is held from an accepted draw until that wait ends, so
 * draws do not overlap. The Adfurikun callbacks raise and lower a touch blocker that also has a
 * time-out.
 */
#include "ads/ads_inters.hpp"

#include <algorithm>

#include "ads/ad_sdk.hpp"
#include "ads/ads_view_seting.hpp"
#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace game {

void AdsManagerInters::AwakeInters() {
  auto& d = C_AdsDataInters;
  // The working ids have to be filled first, because most checks below and the later SDK calls
  // read those and not the per-platform fields.
  d.NendApiKey = d.NendApiKey_Android;
  d.NendSpotId = d.NendSpotId_Android;
  d.ZucksMediaID = d.ZucksMediaID_Android;
  d.ImMediaId = d.ImMediaId_Android;
  d.ImSpotId = d.ImSpotId_Android;
  d.AdfuriAppID = d.AdfuriAppID_Android;
  if (d.goNend && !d.NendApiKey.empty() && !d.NendSpotId.empty()) {
    NendPrepara();
  } else {
    d.bUseNend = false, d.iRateNend = 0;
  }
  if (d.goZucks && !d.ZucksMediaID.empty()) {
    ZucksPrepara();
  } else {
    d.bUseZucks = false, d.iRateZucks = 0;
  }
  // No i-mobile call exists: it never takes part, whatever its ids.
  if (!d.ImPublisherId || !d.ImMediaId || !d.ImSpotId) d.iRateIm = 0;
  d.bUseIm = false;
  if (d.goAdfuri && !d.AdfuriAppID.empty()) AdfuriPrepara();
}

void AdsManagerInters::NendPrepara() {
  auto& d = C_AdsDataInters;
  auto* sdk = AdSdk::Find(world());
  // No SDK and a refused load are treated alike: flag and weight are both cleared, which takes the
  // network out of the draw.
  if (!sdk || !sdk->NendIntersLoad(d.NendApiKey, d.NendSpotId)) {
    d.bUseNend = false, d.iRateNend = 0;
    return;
  }
  d.bUseNend = true;
}

void AdsManagerInters::ZucksPrepara() {
  auto& d = C_AdsDataInters;
  auto* sdk = AdSdk::Find(world());
  if (!sdk || !sdk->ZucksIntersPrepare(d.ZucksMediaID)) {
    d.bUseZucks = false, d.iRateZucks = 0;
    return;
  }
  d.bUseZucks = true;
}

void AdsManagerInters::AdfuriPrepara() {
  auto& d = C_AdsDataInters;
  auto* sdk = AdSdk::Find(world());
  // The utility that is set up is the one that is asked to show later.
  if (!sdk || !sdk->AdfuriIntersStart(d.AdfuriAppID_Android, d.AdfuriAppID_iOS)) {
    d.iRateAdfuri = 0, d.bUseAdfuri = false;
    return;
  }
  // With weight 0 the utility is started but not in use, so a direct setShow("Adfuri") ends in a
  // redraw among the other networks.
  d.bUseAdfuri = d.iRateAdfuri > 0;
}

void AdsManagerInters::setDispersion(bool useFrequency, float interval) {
  auto& d = C_AdsDataInters;
  // Only networks that can show and carry weight take part in the draw.
  int rN = d.bUseNend ? std::max(d.iRateNend, 0) : 0;
  int rI = d.bUseIm ? std::max(d.iRateIm, 0) : 0;
  int rA = d.bUseAdfuri ? std::max(d.iRateAdfuri, 0) : 0;
  int rZ = d.bUseZucks ? std::max(d.iRateZucks, 0) : 0;
  int total = rN + rI + rA + rZ;
  // Leaving here does not touch the frequency count: a request made while another is waiting, or
  // with no weight at all, is not counted.
  if (d.bOnDisp || total <= 0) return;
  d.bOnDisp = true;
  if (useFrequency) {
    ++d.iCountFrequency;
    // With iFrequency 3 the first two requests stop here and release bOnDisp; the third resets the
    // count and goes on. A value of 1 or less lets every request through.
    if (d.iCountFrequency < d.iFrequency) {
      d.bOnDisp = false;
      return;
    }
    d.iCountFrequency = 0;
  }
  // 9999 is the marker for "use the configured interval".
  if (interval == 9999) interval = d.fInterval;
  // What a network has left in this round. The floor at 0 covers a weight that is now smaller than
  // the number already drawn.
  auto left = [](int rate, int drawn) { return std::max(rate - drawn, 0); };
  int remaining = left(rN, d.iDispNumNend) + left(rI, d.iDispNumIm) + left(rA, d.iDispNumAdfuri) +
                  left(rZ, d.iDispNumZucks);
  // The round is used up, so all counts start again. total is above 0 here, which keeps the range
  // below from being empty.
  if (remaining <= 0) {
    d.iDispNumNend = d.iDispNumIm = d.iDispNumAdfuri = d.iDispNumZucks = 0;
    remaining = total;
  }
  // x falls into consecutive bands. With 2 left for Nend, 0 for imobile, 1 for Adfuri and 1 for
  // Zucks, remaining is 4: 1 and 2 pick Nend, 3 picks Adfuri, 4 picks Zucks.
  int x = world().random().Range(1, remaining + 1);
  int n = left(rN, d.iDispNumNend), i = left(rI, d.iDispNumIm), a = left(rA, d.iDispNumAdfuri);
  std::string chosen;
  if (x <= n) {
    chosen = "Nend", ++d.iDispNumNend;
  } else if (x <= n + i) {
    chosen = "imobile", ++d.iDispNumIm;
  } else if (x <= n + i + a) {
    chosen = "Adfuri", ++d.iDispNumAdfuri;
  } else {
    chosen = "Zucks", ++d.iDispNumZucks;
  }
  // The name has to be one that setShow lists; otherwise no routine would start and bOnDisp would
  // stay set.
  setShow(chosen, interval);
}

// AdsManager also calls this directly, which bypasses the draw, the frequency count and bOnDisp.
void AdsManagerInters::setShow(const std::string& network, float interval) {
  if (network == "Nend" || network == "Zucks" || network == "imobile" || network == "Adfuri")
    StartRoutine(scSetShow(network, interval), "scSetShow");
}

// The name is taken by value because the routine outlives its caller's string across the wait.
engine::Routine AdsManagerInters::scSetShow(std::string network, float interval) {
  co_await engine::WaitSeconds(interval);
  auto& d = C_AdsDataInters;
  // Released before the show, since a redraw goes through setDispersion, which returns at once
  // while this is set.
  d.bOnDisp = false;
  auto* sdk = AdSdk::Find(world());
  auto redraw = [&] { setDispersion(false, 0); };
  if (network == "Nend") {
    if (d.bUseNend && sdk) sdk->NendIntersShow(d.NendSpotId);
    else redraw();
  } else if (network == "imobile") {
    if (!d.bUseIm) redraw();
  } else if (network == "Adfuri") {
    if (d.bUseAdfuri && sdk) sdk->AdfuriIntersShow(0, gameObject());
    else redraw();
  } else if (network == "Zucks") {
    if (d.bUseZucks && sdk) {
      if (auto* view = AdsViewSeting::Instance()) view->ShowIntersView = true;
      sdk->ZucksIntersShow(d.ZucksMediaID);
    } else {
      redraw();
    }
  }
}

void AdsManagerInters::ShowBlocker() {
  auto& d = C_AdsDataInters;
  if (auto* blocker = goTmpDummyCollider.get()) {
    blocker->SetActive(true);
  } else if (d.goDummyCollider) {
    auto* camera = world().Find("UI Root/Camera");
    goTmpDummyCollider = camera ? world().AddChild(camera, d.goDummyCollider) : nullptr;
    if (!camera) world().log().Warning("AdsManagerInters: no UI Root/Camera for the touch blocker");
  }
  // Restarts the time-out, so the latest showing gets its full 30 seconds.
  CancelInvoke("HideBlocker");
  if (goTmpDummyCollider) Invoke("HideBlocker", kBlockerTimeOut);
}

void AdsManagerInters::HideBlocker() {
  // Drops the pending time-out, which could otherwise take down a blocker raised later.
  CancelInvoke("HideBlocker");
  if (auto* blocker = goTmpDummyCollider.get()) blocker->SetActive(false);
}

void AdsManagerInters::AdfurikunIntersAdShown(int) { ShowBlocker(); }
void AdsManagerInters::AdfurikunIntersAdFailed(int) { HideBlocker(); }
void AdsManagerInters::AdfurikunIntersAdClose(int) { HideBlocker(); }

// The keys are the names by which methods are called, so "HideBlocker" has to match the string
// given to Invoke.
const engine::MethodTable& AdsManagerInters::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    t.Add("AdfurikunIntersAdShown", &AdsManagerInters::AdfurikunIntersAdShown);
    t.Add("AdfurikunIntersAdFailed", &AdsManagerInters::AdfurikunIntersAdFailed);
    t.Add("AdfurikunIntersAdClose", &AdsManagerInters::AdfurikunIntersAdClose);
    t.Add("HideBlocker", &AdsManagerInters::HideBlocker);
    return t;
  }();
  return table;
}

}  // namespace game
