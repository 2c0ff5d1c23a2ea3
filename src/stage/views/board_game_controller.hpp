#pragma once
#include <functional>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "stage/views/view_kit.hpp"

namespace game {

// A list of parameterless callbacks raised together, in the order they were added.
struct CallbackList {
  std::vector<std::function<void()>> entries;
  CallbackList& operator+=(std::function<void()> callback) {
    if (callback) entries.push_back(std::move(callback));
    return *this;
  }
  explicit operator bool() const { return !entries.empty(); }
  void operator()() const {
    auto snapshot = entries;
    for (auto& e : snapshot) e();
  }
};

// The eight-toggle board of stage 3, shown inside the item view.
class BoardGameController : public engine::Component {
 public:
  CallbackList WinCallback;
  CallbackList ShowHitCallBack;
  engine::Ref<kit::MyButton> oGo01, oGo02, oGo03, oGo04, oGo05, oGo06, oGo07, oGo08;

  void Start() override;
  // Raises WinCallback when the toggles show the solution.
  void CheckBoard();
  bool IsSolved() const;

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
