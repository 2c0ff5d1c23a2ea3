#pragma once
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game {

// The start-up scene's loader: half a second after start it loads the first real scene, once.
class InitScene : public engine::Component {
 public:
  bool LoadDataFinished = false;
  std::string FastLoadSceneName;

  void Start() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;

 private:
  engine::Routine LoadData();
};

// A marker that removes its object as soon as it starts.
class InitScene_Child : public engine::Component {
 public:
  void Start() override;
};

enum class SceneLayer { Top = 0, Middle = 1, Bottom = 2, UIRoot = 3 };

// The base of the title screen's controller: the screen's layers, placing objects on them, and a
// scene change through a fade and the loading scene.
class MainSceneManager : public engine::Component {
 public:
  static constexpr float DEFAULT_MOVE_WAIT = 0.5f;

  engine::Ref<engine::GameObject> goTopObj;
  engine::Ref<engine::GameObject> goMiddleObj;
  engine::Ref<engine::GameObject> goBottomObj;
  engine::Ref<engine::GameObject> goUIRootObj;

  engine::GameObject* InstantiateObj(std::string_view path, SceneLayer layer);
  engine::GameObject* InstantiateObj(std::string_view path, SceneLayer layer, engine::GameObject*& obj);
  // A layer value outside the four leaves the object where it is.
  void SetObjParrent(engine::GameObject*& obj, SceneLayer layer);
  engine::GameObject* GetParrentObj(SceneLayer layer) const;
  engine::GameObject* popUpOverRay(int depth, engine::GameObject*& obj);
  void MoveScene(std::string name, float seconds);
  engine::Routine IE_SceneLoad(float seconds);
  void SceneLoad();

  const engine::MethodTable& Methods() const override;
};

// Targets for trying out the message buttons.
class SM_Sample : public MainSceneManager {
 public:
  void Call_SampleMethod();
  void Call_SampleMethod_Int(int value);
  void Call_SampleMethod_float(float value);
  void Call_SampleMethod_string(std::string value);
  void Call_SampleMethod_bool(bool value);
  const engine::MethodTable& Methods() const override;
};

class SM_Sample1 : public MainSceneManager {
 public:
  engine::Ref<engine::GameObject> xxx;

  void Start() override;
  // Runs only the operation "test", with the text; an unknown name logs "null".
  void CallFunctionFromString(std::string_view method, std::string_view argument);
  void test(std::string argument);
  const engine::MethodTable& Methods() const override;

 private:
  engine::Routine Idle();
};

}  // namespace game
