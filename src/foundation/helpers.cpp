/*
 * Edits transforms, finds objects by tag, and places, switches and destroys objects, with a few
 * text and number helpers. The transform setters come from one macro and pass through Apply, which
 * ignores null and destroyed objects; the MyMethod operations likewise return quietly when there
 * is nothing to work on. Those given a path or tag work in the current world, which may be null,
 * while copying or destroying a given object uses that object's own world.
 */
#include "foundation/helpers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "foundation/message_buttons.hpp"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

Vec3 WorldPos(const GameObject* t) { return t->worldPosition(); }
void WorldPosSet(GameObject* t, const Vec3& v) { t->SetWorldPosition(v); }
Vec3 LocalPos(const GameObject* t) { return t->localPosition; }
void LocalPosSet(GameObject* t, const Vec3& v) { t->localPosition = v; }
Vec3 Scale(const GameObject* t) { return t->localScale; }
void ScaleSet(GameObject* t, const Vec3& v) { t->localScale = v; }
Vec3 LocalEuler(const GameObject* t) { return t->localEulerAngles; }
void LocalEulerSet(GameObject* t, const Vec3& v) { t->localEulerAngles = v; }

using Getter = Vec3 (*)(const GameObject*);
using Setter = void (*)(GameObject*, const Vec3&);

// Reads the property, lets the edit build the new value in the scratch vector, writes it back.
template <class Edit>
void Apply(GameObject* t, Getter get, Setter set, Edit edit) {
  if (!t || !t->alive()) return;
  // One static scratch serves the whole family, so an edit should touch nothing but the reference
  // it gets; a nested setter call would overwrite the value being built.
  auto& v = TransformExtensions::vector3;
  v = get(t);
  edit(v);
  set(t, v);
}

auto SetAll(float x, float y, float z) { return [=](Vec3& v) { v = {x, y, z}; }; }
auto AddAll(float x, float y, float z) { return [=](Vec3& v) { v = {v.x + x, v.y + y, v.z + z}; }; }
auto SetAxis(float Vec3::*axis, float value) { return [=](Vec3& v) { v.*axis = value; }; }
auto AddAxis(float Vec3::*axis, float value) { return [=](Vec3& v) { v.*axis += value; }; }

// The world family goes through this pair, so shifting x alone leaves z as it was: under a parent
// turned by 30, a local z of 60 reads as 90 and goes back as 90 - 30 = 60.
Vec3 WorldEuler(const GameObject* t) { return TransformExtensions::EulerAngles(t); }
void WorldEulerSet(GameObject* t, const Vec3& v) { TransformExtensions::WriteEulerAngles(t, v); }

}  // namespace

Vec3 TransformExtensions::EulerAngles(const GameObject* t) {
  if (!t) return {};
  return {t->localEulerAngles.x, t->localEulerAngles.y, t->worldRotationZ()};
}

void TransformExtensions::WriteEulerAngles(GameObject* t, const Vec3& v) {
  if (!t) return;
  float parentZ = t->parent() ? t->parent()->worldRotationZ() : 0.f;
  // The difference isn't wrapped: a wanted 30 under a parent at 90 is stored as -60.
  t->localEulerAngles = {v.x, v.y, v.z - parentZ};
}

// One expansion yields eight methods: the whole vector and the single axes, set and added. Adding
// is a plain sum for scale too, so AddLocalScaleX with 0.5 takes 1 to 1.5.
#define HS_TRANSFORM_FAMILY(Prefix, get, set)                                                                  \
  void TransformExtensions::Set##Prefix(GameObject* t, float x, float y, float z) { Apply(t, get, set, SetAll(x, y, z)); } \
  void TransformExtensions::Set##Prefix##X(GameObject* t, float v) { Apply(t, get, set, SetAxis(&Vec3::x, v)); }        \
  void TransformExtensions::Set##Prefix##Y(GameObject* t, float v) { Apply(t, get, set, SetAxis(&Vec3::y, v)); }        \
  void TransformExtensions::Set##Prefix##Z(GameObject* t, float v) { Apply(t, get, set, SetAxis(&Vec3::z, v)); }        \
  void TransformExtensions::Add##Prefix(GameObject* t, float x, float y, float z) { Apply(t, get, set, AddAll(x, y, z)); } \
  void TransformExtensions::Add##Prefix##X(GameObject* t, float v) { Apply(t, get, set, AddAxis(&Vec3::x, v)); }        \
  void TransformExtensions::Add##Prefix##Y(GameObject* t, float v) { Apply(t, get, set, AddAxis(&Vec3::y, v)); }        \
  void TransformExtensions::Add##Prefix##Z(GameObject* t, float v) { Apply(t, get, set, AddAxis(&Vec3::z, v)); }

HS_TRANSFORM_FAMILY(Position, WorldPos, WorldPosSet)
HS_TRANSFORM_FAMILY(LocalPosition, LocalPos, LocalPosSet)
HS_TRANSFORM_FAMILY(LocalScale, Scale, ScaleSet)
HS_TRANSFORM_FAMILY(EulerAngles, WorldEuler, WorldEulerSet)
HS_TRANSFORM_FAMILY(LocalEulerAngles, LocalEuler, LocalEulerSet)
#undef HS_TRANSFORM_FAMILY

// ---- tag search

std::vector<GameObject*> TagSearchExtensions::FindChildrenByTag(GameObject* t, const std::vector<std::string>& tags) {
  std::vector<GameObject*> found;
  if (!t || !t->alive() || tags.empty()) return found;
  for (auto* child : t->children()) {
    // Descendants go in first and the node itself last: A with children B and C, all tagged, gives
    // B, C, A. A destroyed child returns an empty list, which drops its whole branch.
    auto below = FindChildrenByTag(child, tags);
    found.insert(found.end(), below.begin(), below.end());
  }
  if (std::find(tags.begin(), tags.end(), t->tag) != tags.end()) found.push_back(t);
  return found;
}

// ---- MyMethod

namespace MyLib {

namespace {
engine::World* W() { return engine::World::Current(); }
}  // namespace

GameObject* MyMethod::setInstantiate(std::string_view path) { return W() ? W()->Instantiate(path) : nullptr; }

GameObject* MyMethod::setInstantiate(const engine::TemplateRef& ref) { return setInstantiate(ref.path); }

GameObject* MyMethod::setInstantiate(GameObject* original) {
  if (!original || !original->alive()) return nullptr;
  return original->world().Instantiate(*original);
}

void MyMethod::setParrent(GameObject*& obj, GameObject* parent) {
  if (!obj || !obj->alive()) return;
  // Read before SetParent, which may change the local values; setParrentExec then writes it back
  // under the new parent.
  Vec3 before = obj->localPosition;
  setParrentExec(obj, parent, {1, 1, 1}, before);
}

void MyMethod::setParrent(GameObject*& obj, GameObject* parent, Vec3 scale, Vec3 position) {
  setParrentExec(obj, parent, scale, position);
}

void MyMethod::setParrentExec(GameObject*& obj, GameObject* parent, Vec3 scale, Vec3 position) {
  if (!obj || !obj->alive()) return;
  // Parent first: scale and position are local values, so written last they count relative to the
  // new parent and replace whatever the move left there. Rotation isn't written here.
  obj->SetParent(parent, true);
  setLocalScale(obj, scale);
  setLocalPosition(obj, position);
}

void MyMethod::setLocalScale(GameObject*& obj, Vec3 scale) {
  if (obj && obj->alive()) obj->localScale = scale;
}

void MyMethod::setLocalPosition(GameObject*& obj, Vec3 position) {
  if (obj && obj->alive()) obj->localPosition = position;
}

// The z given is a world angle, and the parent's turn is taken off at the moment of the call, so
// parent the object first and rotate it after.
void MyMethod::setLocalRotate(GameObject*& obj, Vec3 euler) {
  if (obj && obj->alive()) TransformExtensions::WriteEulerAngles(obj, euler);
}

void MyMethod::setDepth(GameObject*& obj, int depth) {
  if (!obj || !obj->alive()) return;
  if (auto* widget = obj->GetComponent<engine::Widget>()) widget->depth = depth;
}

GameObject* MyMethod::setObj(std::string_view path, std::string_view tag, GameObject*& obj) {
  // The caller's pointer is overwritten even when nothing was made, and is then null. A new object
  // keeps the template's local position but gets unit scale from setParrent.
  obj = setInstantiate(path);
  if (obj && W()) setParrent(obj, W()->FindWithTag(tag));
  return obj;
}

void MyMethod::setObj(std::string_view path, std::string_view tag) {
  GameObject* obj = nullptr;
  setObj(path, tag, obj);
}

// Looks at direct children and stops at the first with the name; later ones of the same name stay
// as they are.
void MyMethod::ctrlChild(GameObject*& obj, std::string_view childName, bool active) {
  if (!obj || !obj->alive()) return;
  for (auto* child : obj->children())
    if (child->name == childName) {
      child->SetActive(active);
      return;
    }
}

void MyMethod::setBm(GameObject*& obj, std::string_view method, MyDT::EnumBtnTarget target,
                     std::vector<std::string> args, bool wait) {
  if (method.empty() || !obj || !obj->alive()) return;
  // An existing button is reused, so repeated calls don't stack buttons. strTOName and fWaitSecond
  // aren't touched: for the target Other, the name must be set on the button separately.
  auto* button = obj->GetComponent<BtnMng_Df>();
  if (!button) button = obj->AddComponent<BtnMng_Df>();
  button->strFuncName = std::string(method);
  button->BtnTarget = target;
  button->strArrArg = std::move(args);
  button->bWait = wait;
}

void MyMethod::setOnTag(std::string_view tag) {
  if (!W()) return;
  for (auto* o : W()->FindAllWithTag(tag)) o->SetActive(true);
}

void MyMethod::setOffTag(std::string_view tag) {
  if (!W()) return;
  for (auto* o : W()->FindAllWithTag(tag)) o->SetActive(false);
}

void MyMethod::setDestroyTag(std::string_view tag) {
  if (!W()) return;
  for (auto* o : W()->FindAllWithTag(tag)) W()->Destroy(o);
}

void MyMethod::setDestroyObj(GameObject*& obj) {
  if (obj && obj->alive()) obj->world().Destroy(obj);
}

namespace {
// Tagged objects without a tween of the requested type are skipped.
template <class Tween, class Act>
void ForTaggedTweens(std::string_view tag, Act act) {
  if (!W()) return;
  for (auto* o : W()->FindAllWithTag(tag))
    if (auto* tween = o->GetComponent<Tween>()) act(*tween);
}
}  // namespace

void MyMethod::setTweenTag(std::string_view tag) {
  ForTaggedTweens<engine::TweenAlpha>(tag, [](engine::TweenAlpha& t) {
    t.ResetToBeginning();
    t.SetEnabled(true);
  });
}

void MyMethod::resetTweenTag(std::string_view tag) {
  ForTaggedTweens<engine::TweenAlpha>(tag, [](engine::TweenAlpha& t) { t.ResetToBeginning(); });
}

void MyMethod::resetReverseTweenTag(std::string_view tag) {
  ForTaggedTweens<engine::TweenAlpha>(tag, [](engine::TweenAlpha& t) { t.PlayReverse(); });
}

void MyMethod::setPlayForwardTweenTag(std::string_view tag) {
  ForTaggedTweens<engine::TweenAlpha>(tag, [](engine::TweenAlpha& t) { t.PlayForward(); });
}

void MyMethod::setTweenPTag(std::string_view tag) {
  ForTaggedTweens<engine::TweenPosition>(tag, [](engine::TweenPosition& t) {
    t.ResetToBeginning();
    t.SetEnabled(true);
  });
}

void MyMethod::stopTweenPTag(std::string_view tag) {
  ForTaggedTweens<engine::TweenPosition>(tag, [](engine::TweenPosition& t) {
    t.ResetToBeginning();
    t.SetEnabled(false);
  });
}

// An object without an alpha tween gains one here, whereas setTweenTag skips it. The values are
// set before enabling, so the fade doesn't start with defaults.
void MyMethod::setTweenLongTag(std::string_view tag) {
  if (!W()) return;
  for (auto* o : W()->FindAllWithTag(tag)) {
    if (auto* old = o->GetComponent<engine::TweenAlpha>()) W()->Destroy(old);
    auto* fade = o->AddComponent<engine::TweenAlpha>();
    fade->duration = 5;
    fade->from = 1;
    fade->to = 0;
    fade->SetEnabled(true);
  }
}

void MyMethod::tweenAlphaOFFObj(GameObject*& obj, bool active) {
  if (!obj || !obj->alive()) return;
  // Without this reset, a half-faded widget would keep its faded colour once the tween stops.
  if (auto* widget = obj->GetComponent<engine::Widget>()) widget->SetColor(engine::Color::FromBytes(255, 255, 255, 255));
  if (auto* tween = obj->GetComponent<engine::TweenAlpha>()) tween->SetEnabled(false);
  obj->SetActive(active);
}

std::vector<GameObject*> MyMethod::GetChildren(GameObject* obj, bool includeInactive) {
  std::vector<GameObject*> out;
  if (!obj || !obj->alive()) return out;
  if (!includeInactive && !obj->activeInHierarchy()) return out;
  // The object goes in ahead of its descendants, the reverse of FindChildrenByTag: A with children
  // B and C gives A, B, C.
  out.push_back(obj);
  for (auto* child : obj->children()) {
    auto below = GetChildren(child, includeInactive);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

std::string MyMethod::GetGameObjectPath(const GameObject* obj) {
  if (!obj) return {};
  std::string path = "/" + obj->name;
  // Ancestors are put in front while climbing: "/Button", then "/Panel/Button", then
  // "/UI/Panel/Button".
  for (const GameObject* o = obj->parent(); o; o = o->parent()) path = "/" + o->name + path;
  return path;
}

std::string MyMethod::StringBuilder(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// Counts occurrences, not the pieces between them: "a,b,c" with ',' gives 2.
int MyMethod::CheckStrAryData(std::string_view text, char c) {
  return static_cast<int>(std::count(text.begin(), text.end(), c));
}

double MyMethod::ToHalfAdjust(double value, int digits) {
  double f = std::pow(10.0, digits);
  // The sign picks the direction: with one digit, 1.25 becomes floor(12.5 + 0.5) / 10 = 1.3 and
  // -1.25 becomes ceil(-12.5 - 0.5) / 10 = -1.3. The floor form would turn -1.25 into -1.2.
  return value > 0 ? std::floor(value * f + 0.5) / f : std::ceil(value * f - 0.5) / f;
}

bool MyMethod::Check_ResourcesFilePath(std::string_view) { return true; }

}  // namespace MyLib

}  // namespace game
