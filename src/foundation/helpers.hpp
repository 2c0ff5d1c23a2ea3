#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/world.hpp"

namespace game {

// One coordinate or all three of a transform property, set or shifted. Each operation reads the
// property, builds the new value in the scratch vector and writes it back in one go. Our scenes
// are flat, so the world Euler angles are the local x and y with the world z.
struct TransformExtensions {
  static inline engine::Vec3 vector3{};

  static void SetPosition(engine::GameObject* t, float x, float y, float z);
  static void SetPositionX(engine::GameObject* t, float v);
  static void SetPositionY(engine::GameObject* t, float v);
  static void SetPositionZ(engine::GameObject* t, float v);
  static void AddPosition(engine::GameObject* t, float x, float y, float z);
  static void AddPositionX(engine::GameObject* t, float v);
  static void AddPositionY(engine::GameObject* t, float v);
  static void AddPositionZ(engine::GameObject* t, float v);

  static void SetLocalPosition(engine::GameObject* t, float x, float y, float z);
  static void SetLocalPositionX(engine::GameObject* t, float v);
  static void SetLocalPositionY(engine::GameObject* t, float v);
  static void SetLocalPositionZ(engine::GameObject* t, float v);
  static void AddLocalPosition(engine::GameObject* t, float x, float y, float z);
  static void AddLocalPositionX(engine::GameObject* t, float v);
  static void AddLocalPositionY(engine::GameObject* t, float v);
  static void AddLocalPositionZ(engine::GameObject* t, float v);

  static void SetLocalScale(engine::GameObject* t, float x, float y, float z);
  static void SetLocalScaleX(engine::GameObject* t, float v);
  static void SetLocalScaleY(engine::GameObject* t, float v);
  static void SetLocalScaleZ(engine::GameObject* t, float v);
  static void AddLocalScale(engine::GameObject* t, float x, float y, float z);
  static void AddLocalScaleX(engine::GameObject* t, float v);
  static void AddLocalScaleY(engine::GameObject* t, float v);
  static void AddLocalScaleZ(engine::GameObject* t, float v);

  static void SetEulerAngles(engine::GameObject* t, float x, float y, float z);
  static void SetEulerAnglesX(engine::GameObject* t, float v);
  static void SetEulerAnglesY(engine::GameObject* t, float v);
  static void SetEulerAnglesZ(engine::GameObject* t, float v);
  static void AddEulerAngles(engine::GameObject* t, float x, float y, float z);
  static void AddEulerAnglesX(engine::GameObject* t, float v);
  static void AddEulerAnglesY(engine::GameObject* t, float v);
  static void AddEulerAnglesZ(engine::GameObject* t, float v);

  static void SetLocalEulerAngles(engine::GameObject* t, float x, float y, float z);
  static void SetLocalEulerAnglesX(engine::GameObject* t, float v);
  static void SetLocalEulerAnglesY(engine::GameObject* t, float v);
  static void SetLocalEulerAnglesZ(engine::GameObject* t, float v);
  static void AddLocalEulerAngles(engine::GameObject* t, float x, float y, float z);
  static void AddLocalEulerAnglesX(engine::GameObject* t, float v);
  static void AddLocalEulerAnglesY(engine::GameObject* t, float v);
  static void AddLocalEulerAnglesZ(engine::GameObject* t, float v);

  // The world rotation as Euler angles, and its inverse onto the local angles.
  static engine::Vec3 EulerAngles(const engine::GameObject* t);
  static void WriteEulerAngles(engine::GameObject* t, const engine::Vec3& v);
};

struct TagSearchExtensions {
  // Depth first, a node after its descendants, the start included when it matches; inactive
  // objects count, destroyed ones do not. An empty tag list finds nothing.
  static std::vector<engine::GameObject*> FindChildrenByTag(engine::GameObject* t, const std::vector<std::string>& tags);
};

// How the message button finds its target and what it passes.
struct BtnMngTypes {
  enum class BtnTargetKind {
    SelectObject = 0,
    FindObject = 1,
    ThisObject = 2,
    Parrent = 3,
    Tag_AppManager = 4,
    Tag_SceneManager = 5,
    Tag_BgScript = 6,
  };
  enum class BtnArgKind { None = 0, Int = 1, Float = 2, String = 3, Bool = 4, Array = 5, Self = 6 };
};

namespace MyLib {

// Carries the target kinds of the older message button.
class MyDT : public engine::Component {
 public:
  enum class EnumBtnTarget { AppManager = 0, SceneManager = 1, SocialManager = 2, Other = 3, Self = 4, Parrent = 5, BgScript = 6 };
};

// Object placement and small text and number helpers. Objects that an operation may replace are
// passed by reference.
struct MyMethod {
  // A new object from the template at the scene root with the template's own transform; none
  // when the path holds no template.
  static engine::GameObject* setInstantiate(std::string_view path);
  static engine::GameObject* setInstantiate(const engine::TemplateRef& ref);
  static engine::GameObject* setInstantiate(engine::GameObject* original);

  // Under the parent with unit scale, keeping the local position it had before the move.
  static void setParrent(engine::GameObject*& obj, engine::GameObject* parent);
  static void setParrent(engine::GameObject*& obj, engine::GameObject* parent, engine::Vec3 scale, engine::Vec3 position);
  static void setParrentExec(engine::GameObject*& obj, engine::GameObject* parent, engine::Vec3 scale, engine::Vec3 position);
  static void setLocalScale(engine::GameObject*& obj, engine::Vec3 scale);
  static void setLocalPosition(engine::GameObject*& obj, engine::Vec3 position);
  // The world rotation from Euler angles in degrees.
  static void setLocalRotate(engine::GameObject*& obj, engine::Vec3 euler);
  static void setDepth(engine::GameObject*& obj, int depth);

  static engine::GameObject* setObj(std::string_view path, std::string_view tag, engine::GameObject*& obj);
  static void setObj(std::string_view path, std::string_view tag);
  static void ctrlChild(engine::GameObject*& obj, std::string_view childName, bool active);
  // Sets up the older message button on the object, when a method is named.
  static void setBm(engine::GameObject*& obj, std::string_view method, MyDT::EnumBtnTarget target,
                    std::vector<std::string> args, bool wait);

  static void setOnTag(std::string_view tag);
  static void setOffTag(std::string_view tag);
  static void setDestroyTag(std::string_view tag);
  static void setDestroyObj(engine::GameObject*& obj);

  // The alpha tween of every object with the tag: back to its start and playing; back to its start
  // only; playing backwards; playing forwards.
  static void setTweenTag(std::string_view tag);
  static void resetTweenTag(std::string_view tag);
  static void resetReverseTweenTag(std::string_view tag);
  static void setPlayForwardTweenTag(std::string_view tag);
  // The position tween of every object with the tag, back to its start and playing or stopped.
  static void setTweenPTag(std::string_view tag);
  static void stopTweenPTag(std::string_view tag);
  // A fresh five-second fade from 1 to 0 in place of each tagged object's alpha tween.
  static void setTweenLongTag(std::string_view tag);
  // Opaque white, its alpha tween stopped, shown or hidden.
  static void tweenAlphaOFFObj(engine::GameObject*& obj, bool active);

  // The object and its descendants, depth first; hidden ones only when asked. Empty for none.
  static std::vector<engine::GameObject*> GetChildren(engine::GameObject* obj, bool includeInactive);
  // "/" and the name of each ancestor from the root down, then "/" and the object's own name.
  static std::string GetGameObjectPath(const engine::GameObject* obj);
  static std::string StringBuilder(std::string_view text, int count);
  static int CheckStrAryData(std::string_view text, char c);
  // Rounded to the digits with halves away from zero.
  static double ToHalfAdjust(double value, int digits);
  static bool Check_ResourcesFilePath(std::string_view path);
};

}  // namespace MyLib

}  // namespace game
