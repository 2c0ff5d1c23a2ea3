#include "stage/views/view_kit.hpp"

#include "engine/ui/input.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"

namespace game::kit {

using engine::GameObject;

void PlaySound(std::string_view name) {
  if (name.empty()) return;
  if (auto* w = engine::World::Current()) w->events().Emit("sound", {{"name", std::string(name)}});
}

void Listen(GameObject* target, std::string sound, std::function<void()> callback) {
  auto* listener = engine::UIEventListener::Get(target);
  if (!listener) return;
  listener->onClick.Add([sound = std::move(sound), callback = std::move(callback)](GameObject*) {
    PlaySound(sound);
    if (callback) callback();
  });
}

void MyButton::Start() {
  auto self = ref<MyButton>();
  for (size_t i = 0; i < arrayObject.size(); ++i) {
    GameObject* element = arrayObject[i].get();
    if (!element) continue;
    engine::UIEventListener::Get(element)->onClick.Add([self](GameObject* tapped) {
      if (auto* b = self.get()) b->_OnClick(tapped);
    });
    if (static_cast<int>(i) != oActiveIndex) element->SetActive(false);
  }
}

void MyButton::_OnClick(GameObject* tapped) {
  for (auto& e : arrayObject)
    if (auto* o = e.get()) o->SetActive(o != tapped);
  if (OnClick) OnClick();
}

int MyButton::GetCurrentActive() const {
  for (size_t i = 0; i < arrayObject.size(); ++i)
    if (auto* o = arrayObject[i].get(); o && o->activeSelf()) return static_cast<int>(i);
  return 0;
}

int CurrentStageNumber() {
  auto* app = AppManager::instance();
  return app ? app->iChallengeStgNum() : -1;
}

}  // namespace game::kit
