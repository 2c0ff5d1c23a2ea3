/*
 * Drops copies of three rubble patterns at random x positions, then fades the dust. Start runs
 * Shower, which fills goGareki and tpGareki one index at a time, and OnDestroy uses goGareki to
 * remove the pieces that still exist. With 20 turns of 0.2 s the fade begins about 4 s after the
 * start.
 */
#include "stage/bars/gareki_manager.hpp"

#include <string>

#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"

namespace game {

void GarekiManager::Start() { StartRoutine(Shower(), "Shower"); }

engine::Routine GarekiManager::Shower() {
  for (int i = 0; i < 3; ++i) goGarekiBase[i] = gameObject()->Find("Gareki_" + std::to_string(i + 1));
  tpGareki = {};
  auto& random = world().random();
  for (int i = 0; i < kPieces; ++i) {
    // Used directly as an index into the three patterns, so the upper bound 3 must stay exclusive.
    iRandom = random.Range(0, 3);
    engine::GameObject* base = goGarekiBase[iRandom].get();
    engine::GameObject* piece = base ? world().Instantiate(*base) : nullptr;
    if (!piece) {
      // A missing pattern costs one piece, not the shower: its slot stays empty and the 0.2 s wait
      // still runs.
      world().log().Error("GarekiManager: no piece template Gareki_" + std::to_string(iRandom + 1));
    } else {
      piece->SetParent(gameObject(), false);
      float x = static_cast<float>(random.Range(-200, 200));
      piece->localPosition = {x, base->localPosition.y, base->localPosition.z};
      piece->localScale = {1, 1, 1};
      goGareki[i] = piece;
      if (auto* fall = piece->GetComponent<engine::TweenPosition>()) {
        // The fall keeps its x and uses the template's start and end y.
        fall->from.x = x;
        fall->to.x = x;
        tpGareki[i] = fall;
      }
      // Only the third pattern, Gareki_3, gets a random tilt.
      if (iRandom == 2) piece->localEulerAngles.z += static_cast<float>(random.Range(-30, 30));
      if (auto* fall = tpGareki[i].get()) fall->SetEnabled(true);
    }
    co_await engine::WaitSeconds(0.2);
  }
  if (auto* panel = gameObject()->Find("Panel")) engine::TweenAlpha::Begin(panel, 0.5f, 0.0f);
}

void GarekiManager::OnDestroy() {
  for (int i = 0; i < kPieces; ++i) {
    tpGareki[i].reset();
    if (auto* piece = goGareki[i].get()) world().Destroy(piece);
    goGareki[i].reset();
  }
}

const engine::MethodTable& GarekiManager::Methods() const {
  static const engine::MethodTable table(&Component::Methods());
  return table;
}

}  // namespace game
