/*
 * Runs a board of eight toggles and raises WinCallback when they match a fixed pattern. Start
 * gives the toggles one common handler, so each tap ends in CheckBoard; a tap on the "Board"
 * object raises ShowHitCallBack instead.
 */
#include "stage/views/board_game_controller.hpp"

#include <array>

#include "engine/game_object.hpp"
#include "engine/audio.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace game {

void BoardGameController::Start() {
  std::array<MyButton*, 8> toggles = {oGo01.get(), oGo02.get(), oGo03.get(), oGo04.get(),
                                           oGo05.get(), oGo06.get(), oGo07.get(), oGo08.get()};
  // Every toggle shares the last toggle's list, plus the click sound and the check.
  std::function<void()> shared = oGo08 ? oGo08->OnClick : std::function<void()>();
  auto self = ref<BoardGameController>();
  std::function<void()> onClick = [shared, self] {
    // This copy was taken before the loop below replaces oGo08's handler; calling oGo08->OnClick
    // here would call this handler again without end.
    if (shared) shared();
    // Looked up after the shared handler has run, since the board may be gone by then.
    if (auto* board = self.get()) {
      board->world().audio().PlaySound("kakon1");
      board->CheckBoard();
    }
  };
  for (auto* t : toggles)
    if (t) t->OnClick = onClick;
  if (auto* hit = gameObject()->Find("Board")) {
    engine::UIEventListener::Get(hit)->onClick.Add([self](engine::GameObject*) {
      if (auto* board = self.get()) board->ShowHitCallBack.Raise(board->gameObject());
    });
  }
}

bool BoardGameController::IsSolved() const {
  // Toggles 3, 6, 7 and 8 must be on and the others off. A missing toggle counts as a mismatch, so
  // an incomplete board is never solved.
  static constexpr std::array<int, 8> solution = {0, 0, 1, 0, 0, 1, 1, 1};
  std::array<MyButton*, 8> toggles = {oGo01.get(), oGo02.get(), oGo03.get(), oGo04.get(),
                                           oGo05.get(), oGo06.get(), oGo07.get(), oGo08.get()};
  for (size_t i = 0; i < toggles.size(); ++i)
    if (!toggles[i] || toggles[i]->GetCurrentActive() != solution[i]) return false;
  return true;
}

void BoardGameController::CheckBoard() {
  if (IsSolved()) WinCallback.Raise(gameObject());
}

const engine::MethodTable& BoardGameController::Methods() const {
  static const engine::MethodTable table = [base = &Component::Methods()] {
    engine::MethodTable t(base);
    t.Add("CheckBoard", &BoardGameController::CheckBoard);
    return t;
  }();
  return table;
}

}  // namespace game
