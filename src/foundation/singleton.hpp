#pragma once
#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"

namespace game {

// One reachable instance of a scene component T, by default kept across scene loads with later
// copies destroying themselves. T derives from SingletonMB<T> and names itself in kTypeName for
// the log line of a missing instance.
template <class T>
class SingletonMB : public engine::Component {
 public:
  // The recorded instance; when none is live, the first live, active one in the world is
  // recorded. None, with an error line, when there is no such object.
  static T* Instance() {
    if (!instance)
      if (auto* world = engine::World::Current()) instance = world->FindComponent<T>();
    if (!instance) {
      if (auto* world = engine::World::Current())
        world->log().Error(std::string(T::kTypeName) + "インスタンス無いぞ…(´・ω・`)");
      return nullptr;
    }
    return instance.get();
  }

  static inline bool FastSettingFlg = false;
  static inline bool DontDestroyFlg = true;

  void Awake() override {
    OverrideAwake();
    CheckInstance();
  }
  void OnDestroy() override {
    if (!DontDestroyFlg) instance.reset();
  }

 protected:
  virtual void OverrideAwake() {}

  // True when this object is the instance (recorded now, or earlier by an Instance read that
  // found it before it woke); false for a later copy, which destroys itself when kept copies
  // are the rule.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    if (!instance) {
      auto* found = world().template FindComponent<T>();
      instance = found ? found : self;
      if (DontDestroyFlg) world().DontDestroyOnLoad(gameObject());
      return true;
    }
    if (instance.get() == self) {
      if (DontDestroyFlg) world().DontDestroyOnLoad(gameObject());
      return true;
    }
    if (DontDestroyFlg) world().Destroy(gameObject());
    return false;
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace game
