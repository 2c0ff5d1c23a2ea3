#pragma once
#include <string>

#include "ads/ads_data.hpp"
#include "engine/component.hpp"

namespace game {

// The interstitials: a weighted draw among the networks in use, on every n-th counted request,
// shown after a short interval.
class AdsManagerInters : public engine::Component {
 public:
  static constexpr double kBlockerTimeOut = 30;  // seconds before a blocker with no news comes down

  engine::Ref<engine::GameObject> goTmpDummyCollider;
  AdsDataInters C_AdsDataInters;

  void AwakeInters();
  void NendPrepara();
  void ZucksPrepara();
  void AdfuriPrepara();
  void setDispersion(bool useFrequency, float interval);
  void setShow(const std::string& network, float interval);
  engine::Routine scSetShow(std::string network, float interval);

  // The Adfurikun utility's answers on this object.
  void AdfurikunIntersAdShown(int index);
  void AdfurikunIntersAdFailed(int index);
  void AdfurikunIntersAdClose(int index);
  // The touch blocker comes down (close, failure, the next resume, or its time-out).
  void HideBlocker();

  const engine::MethodTable& Methods() const override;

 private:
  void ShowBlocker();
};

}  // namespace game
