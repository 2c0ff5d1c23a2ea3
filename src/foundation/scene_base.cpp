/*
 * Drives scene changes and places objects on a screen's layers. InitScene waits in a routine that
 * raises a flag, and Update then loads the named scene. MainSceneManager creates objects from
 * template paths and hangs them under one of four layer objects; its MoveScene records the target,
 * starts a fade and opens the loading scene once the fade time has passed. The sample classes
 * extend it with methods to try out calls by name.
 */
#include "foundation/scene_base.hpp"

#include <charconv>

#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"
#include "foundation/global_data.hpp"
#include "foundation/helpers.hpp"

namespace game {

using engine::GameObject;
using MyLib::MyMethod;

// ---- InitScene

void InitScene::Start() { StartRoutine(LoadData(), "LoadData"); }

engine::Routine InitScene::LoadData() {
  co_await engine::WaitSeconds(0.5);
  // The routine only raises the flag; the load itself is left to Update.
  LoadDataFinished = true;
}

void InitScene::Update() {
  if (!LoadDataFinished) return;
  // Cleared before the load is requested, so a further Update of this object doesn't ask for the
  // scene again.
  LoadDataFinished = false;
  world().LoadScene(FastLoadSceneName);
}

const engine::MethodTable& InitScene::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("LoadData", &InitScene::LoadData);
    return t;
  }();
  return table;
}

void InitScene_Child::Start() { world().Destroy(gameObject()); }

// ---- MainSceneManager

GameObject* MainSceneManager::InstantiateObj(std::string_view path, SceneLayer layer) {
  GameObject* obj = nullptr;
  return InstantiateObj(path, layer, obj);
}

GameObject* MainSceneManager::InstantiateObj(std::string_view path, SceneLayer layer, GameObject*& obj) {
  obj = MyMethod::setInstantiate(path);
  SetObjParrent(obj, layer);
  return obj;
}

GameObject* MainSceneManager::GetParrentObj(SceneLayer layer) const {
  switch (layer) {
    case SceneLayer::Top: return goTopObj.get();
    case SceneLayer::Middle: return goMiddleObj.get();
    case SceneLayer::Bottom: return goBottomObj.get();
    case SceneLayer::UIRoot: return goUIRootObj.get();
  }
  return nullptr;
}

void MainSceneManager::SetObjParrent(GameObject*& obj, SceneLayer layer) {
  switch (layer) {
    case SceneLayer::Top:
    case SceneLayer::Middle:
    case SceneLayer::Bottom:
    case SceneLayer::UIRoot:
      // The four values are listed so that another one, for which GetParrentObj gives null, never
      // gets as far as setParrent.
      MyMethod::setParrent(obj, GetParrentObj(layer));
      return;
  }
}

GameObject* MainSceneManager::popUpOverRay(int depth, GameObject*& obj) {
  // Needs the template that RegisterFoundationTemplates sets up, and always goes on the middle
  // layer.
  obj = MyMethod::setInstantiate("Common/OverRay");
  MyMethod::setParrent(obj, goMiddleObj.get());
  MyMethod::setDepth(obj, depth);
  return obj;
}

void MainSceneManager::MoveScene(std::string name, float seconds) {
  world().log().Info("LoadSceneName => " + name);
  // The target only passes through GlobalData: SceneLoad opens Scene_Load, not this name, so it
  // has to be recorded before the routine below gets there.
  GlobalData::strLoadScene = name;
  GameObject* fade = MyMethod::setInstantiate("Common/BlackFadeOut_Panel10");
  MyMethod::setParrent(fade, world().Find("UI Root"));
  // The tween gets the same length as the wait, so with 0.5 the cover turns black over the half
  // second before the load. If the fade, its child or the tween is missing, the scene change is
  // still started.
  if (fade)
    if (auto* inner = fade->Find("Fade"))
      if (auto* tween = inner->GetComponent<engine::TweenAlpha>()) tween->duration = seconds;
  StartRoutine(IE_SceneLoad(seconds), "IE_SceneLoad");
}

engine::Routine MainSceneManager::IE_SceneLoad(float seconds) {
  co_await engine::WaitSeconds(seconds);
  SceneLoad();
}

void MainSceneManager::SceneLoad() { world().LoadScene(GlobalData::Scene_Load); }

const engine::MethodTable& MainSceneManager::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("IE_SceneLoad", &MainSceneManager::IE_SceneLoad);
    t.Add("SceneLoad", &MainSceneManager::SceneLoad);
    return t;
  }();
  return table;
}

// ---- samples

namespace {
std::string SampleLine(std::string_view op, std::string_view kind) {
  return "DEBUG [ SM_Sample > " + std::string(op) + " ](" + std::string(kind) + ")";
}
std::string FloatText(float v) {
  char buf[32];
  // std::to_chars gives the shortest text that reads back as the same float, "0.5" where
  // std::to_string gives "0.500000". It adds no terminator, so the length comes from res.ptr.
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}
}  // namespace

void SM_Sample::Call_SampleMethod() { world().log().Info(SampleLine("Call_SampleMethod", "Not Argumen")); }
void SM_Sample::Call_SampleMethod_Int(int value) {
  world().log().Info(SampleLine("Call_SampleMethod_Int", "int") + std::to_string(value));
}
void SM_Sample::Call_SampleMethod_float(float value) {
  world().log().Info(SampleLine("Call_SampleMethod_float", "float") + FloatText(value));
}
void SM_Sample::Call_SampleMethod_string(std::string value) {
  world().log().Info(SampleLine("Call_SampleMethod_string", "string") + value);
}
void SM_Sample::Call_SampleMethod_bool(bool value) {
  world().log().Info(SampleLine("Call_SampleMethod_bool", "bool") + (value ? "True" : "False"));
}

const engine::MethodTable& SM_Sample::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&MainSceneManager::Methods());
    t.Add("Call_SampleMethod", &SM_Sample::Call_SampleMethod);
    t.Add("Call_SampleMethod_Int", &SM_Sample::Call_SampleMethod_Int);
    t.Add("Call_SampleMethod_float", &SM_Sample::Call_SampleMethod_float);
    t.Add("Call_SampleMethod_string", &SM_Sample::Call_SampleMethod_string);
    t.Add("Call_SampleMethod_bool", &SM_Sample::Call_SampleMethod_bool);
    return t;
  }();
  return table;
}

void SM_Sample1::Start() { StartRoutine(Idle(), "Idle"); }

engine::Routine SM_Sample1::Idle() { co_await engine::WaitSeconds(2); }

void SM_Sample1::CallFunctionFromString(std::string_view method, std::string_view argument) {
  if (method.empty()) return;
  if (!Methods().Has(method)) {
    world().log().Info("null");
    return;
  }
  // A name that is in the table but isn't "test" ends here with no call and no log line. The text
  // is copied into a std::string because that is the type test takes.
  if (method == "test") Call(method, std::string(argument));
}

void SM_Sample1::test(std::string) {}

const engine::MethodTable& SM_Sample1::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&MainSceneManager::Methods());
    t.Add("test", &SM_Sample1::test);
    return t;
  }();
  return table;
}

}  // namespace game
