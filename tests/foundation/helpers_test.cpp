/*
 * Covers the helper functions around game objects: transforms, tag searches, placing templates,
 * text and number helpers, tweens and scene changes. Many helpers take no world, so the fixture's
 * world has to exist before they are called. Tests build a small object tree, call one helper and
 * read the fields back. Clock time is run only where a start routine, a tween or a fade needs it.
 * The second half of the tests deals with the fade to another scene and with tweens chosen by tag.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "foundation/extended_behavior.hpp"
#include "foundation/global_data.hpp"
#include "foundation/startup.hpp"
#include "foundation/helpers.hpp"
#include "foundation/message_buttons.hpp"
#include "engine/ui/input.hpp"
#include "foundation/scene_base.hpp"
#include "support.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;
using MyLib::MyMethod;
using TE = TransformExtensions;

class HelpersTest : public testkit::WorldTest {};

TEST_F(HelpersTest, TransformFamilies) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> op;
    std::function<Vec3(GameObject*)> read;
    Vec3 expected;
  };
  auto local = [](GameObject* o) { return o->localPosition; };
  auto world = [](GameObject* o) { return o->worldPosition(); };
  auto scale = [](GameObject* o) { return o->localScale; };
  auto euler = [](GameObject* o) { return TE::EulerAngles(o); };
  auto localEuler = [](GameObject* o) { return o->localEulerAngles; };
  // The angles show which space a helper works in. The parent is turned by 10 and the object by
  // 20, so its world angle is 30 and adding 90 gives 120. Setting the world angle to 45 leaves 45
  // - 10 = 35 as the local one.
  const std::vector<Case> cases = {
      {"SetLocalPositionX", [](GameObject* o) { TE::SetLocalPositionX(o, 5); }, local, {5, 2, 3}},
      {"SetLocalPositionY", [](GameObject* o) { TE::SetLocalPositionY(o, 5); }, local, {1, 5, 3}},
      {"AddLocalPosition", [](GameObject* o) { TE::AddLocalPosition(o, 1, 1, 1); }, local, {2, 3, 4}},
      {"SetPosition", [](GameObject* o) { TE::SetPosition(o, 0, 0, 0); }, world, {0, 0, 0}},
      {"AddPositionX", [](GameObject* o) { TE::AddPositionX(o, 1); }, world, {13, 4, 3}},
      {"SetLocalScaleZ", [](GameObject* o) { TE::SetLocalScaleZ(o, 4); }, scale, {1, 1, 4}},
      {"AddLocalScale", [](GameObject* o) { TE::AddLocalScale(o, 1, 2, 3); }, scale, {2, 3, 4}},
      {"AddEulerAnglesZ", [](GameObject* o) { TE::AddEulerAnglesZ(o, 90); }, euler, {0, 0, 120}},
      {"SetEulerAnglesZ", [](GameObject* o) { TE::SetEulerAnglesZ(o, 45); }, localEuler, {0, 0, 35}},
      {"AddLocalEulerAnglesZ", [](GameObject* o) { TE::AddLocalEulerAnglesZ(o, 5); }, localEuler, {0, 0, 25}},
  };
  for (const auto& c : cases) {
    // A new world for each case keeps one operation from building on another. The directory is
    // declared first and is therefore removed after the world that uses it.
    testkit::TempDir dir;
    engine::World fresh(testkit::ScratchConfig(dir));
    auto* parent = fresh.CreateObject("p");
    parent->localPosition = {10, 0, 0};
    parent->localScale = {2, 2, 1};
    parent->localEulerAngles = {0, 0, 10};
    auto* o = fresh.CreateObject("o", parent);
    o->localPosition = {1, 2, 3};
    o->localEulerAngles = {0, 0, 20};
    Vec3 before = c.read(o);
    c.op(o);
    Vec3 got = c.read(o);
    // The parent's turn and scale enter into the world position, so this case is compared with the
    // reading taken before the move: x grows by 1 and y stays.
    if (std::string(c.name) == "AddPositionX") {
      EXPECT_NEAR(got.x, before.x + 1, 1e-4) << c.name;
      EXPECT_NEAR(got.y, before.y, 1e-4) << c.name;
      continue;
    }
    EXPECT_NEAR(got.x, c.expected.x, 1e-4) << c.name;
    EXPECT_NEAR(got.y, c.expected.y, 1e-4) << c.name;
    EXPECT_NEAR(got.z, c.expected.z, 1e-4) << c.name;
  }
}

// Children come before their parent and siblings in creation order, with the root last. Hidden
// objects count.
TEST_F(HelpersTest, FindChildrenByTagIsPostOrderWithInactiveAndWithoutDead) {
  auto* root = w().CreateObject("root");
  root->tag = "bg16";
  auto* a = w().CreateObject("a", root);
  a->tag = "bg16";
  auto* a1 = w().CreateObject("a1", a);
  a1->tag = "bg16";
  auto* b = w().CreateObject("b", root);
  b->tag = "bg03";
  auto* hidden = w().CreateObject("hidden", root);
  hidden->tag = "bg16";
  hidden->SetActive(false);
  auto* dead = w().CreateObject("dead", root);
  dead->tag = "bg16";
  // No step follows, so a destroyed object must be out of the search at once.
  w().Destroy(dead);

  using List = std::vector<GameObject*>;
  EXPECT_EQ(TagSearchExtensions::FindChildrenByTag(root, {"bg16"}), (List{a1, a, hidden, root}));
  EXPECT_EQ(TagSearchExtensions::FindChildrenByTag(root, {"bg03", "bg16"}), (List{a1, a, b, hidden, root}));
  // An empty tag list matches nothing rather than everything, and a null root gives an empty list.
  EXPECT_TRUE(TagSearchExtensions::FindChildrenByTag(root, {}).empty());
  EXPECT_TRUE(TagSearchExtensions::FindChildrenByTag(nullptr, {"bg16"}).empty());
}

TEST_F(HelpersTest, SameRoomReplacedInOneFrameIsFoundOnceNew) {
  w().RegisterTemplate("Prefabs/BG/bg04", [](GameObject& root) { root.tag = "bg04"; });
  auto* holder = w().CreateObject("holder")->AddComponent<ExtendedBehavior>();
  auto* background = w().CreateObject("Background");
  auto* old = holder->AddChild(background, "Prefabs/BG/bg04");
  // Removal, replacement and search happen without a step between them. If the removed room were
  // still found, the caller would get two rooms with one tag.
  holder->RemoveAllChild(background);
  auto* fresh = holder->AddChild(background, "Prefabs/BG/bg04");
  EXPECT_NE(old, fresh);
  EXPECT_EQ(TagSearchExtensions::FindChildrenByTag(background, {"bg04"}), (std::vector<GameObject*>{fresh}));
}

TEST_F(HelpersTest, SetParrentKeepsTheLocalPositionReadBeforeTheMove) {
  auto* parent = w().CreateObject("parent");
  parent->localPosition = {10, 20, 0};
  parent->localScale = {2, 2, 2};
  GameObject* obj = w().CreateObject("obj");
  obj->localPosition = {1, 2, 3};
  obj->localScale = {3, 3, 3};
  // The local numbers are kept, not the place in the world: under this parent (1, 2) now lies at
  // 10 + 2 * 1 = 12 and 20 + 2 * 2 = 24. The scale is not kept but set to 1.
  MyMethod::setParrent(obj, parent);
  EXPECT_EQ(obj->parent(), parent);
  EXPECT_EQ(obj->localPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(obj->localScale, (Vec3{1, 1, 1}));

  GameObject* other = w().CreateObject("other");
  // The optional arguments are scale first, then position; being of the same type, they could be
  // swapped unnoticed.
  MyMethod::setParrent(other, parent, {0.5f, 0.5f, 1}, {7, 8, 0});
  EXPECT_EQ(other->localScale, (Vec3{0.5f, 0.5f, 1}));
  EXPECT_EQ(other->localPosition, (Vec3{7, 8, 0}));
}

TEST_F(HelpersTest, InstantiateAndPlace) {
  w().RegisterTemplate("Prefabs/Box", [](GameObject& root) {
    root.localPosition = {4, 5, 0};
    root.tag = "Box";
  });
  // The path check says yes to any path, one that holds no template too: a caller learns of a
  // missing template only from the placement, which yields none.
  for (const char* path : {"Prefabs/Box", "Prefabs/Nothing", ""})
    EXPECT_TRUE(MyMethod::Check_ResourcesFilePath(path)) << path;
  EXPECT_EQ(MyMethod::setInstantiate("Prefabs/Nothing"), nullptr);
  auto* box = MyMethod::setInstantiate("Prefabs/Box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), nullptr);
  EXPECT_EQ(box->localPosition, (Vec3{4, 5, 0}));
  auto* copy = MyMethod::setInstantiate(box);
  ASSERT_NE(copy, nullptr);
  // Each copy adds its own "(Clone)", so copying an instance of the template gives the suffix
  // twice.
  EXPECT_EQ(copy->name, "Box(Clone)(Clone)");

  auto* shelf = w().CreateObject("shelf");
  shelf->tag = "Shelf";
  GameObject* placed = nullptr;
  // The new object comes back both as the result and through the last argument. The macro takes
  // placed by reference, so it is compared after the call has filled it.
  EXPECT_EQ(MyMethod::setObj("Prefabs/Box", "Shelf", placed), placed);
  ASSERT_NE(placed, nullptr);
  // The parent is found by its tag "Shelf", not by the object's name "shelf".
  EXPECT_EQ(placed->parent(), shelf);
  EXPECT_EQ(placed->localPosition, (Vec3{4, 5, 0}));
  MyMethod::setObj("Prefabs/Box", "Shelf");
  EXPECT_EQ(shelf->childCount(), 2);

  auto* child = w().CreateObject("Lid", placed);
  MyMethod::ctrlChild(placed, "Lid", false);
  EXPECT_FALSE(child->activeSelf());

  auto* widget = placed->AddComponent<engine::Widget>();
  MyMethod::setDepth(placed, 42);
  EXPECT_EQ(widget->depth, 42);

  GameObject* r = w().CreateObject("rotated", shelf);
  shelf->localEulerAngles = {0, 0, 30};
  MyMethod::setLocalRotate(r, {0, 0, 90});
  // The result is a world angle of 90, not 30 + 90 = 120: despite its name, setLocalRotate does
  // not add the parent's turn.
  EXPECT_FLOAT_EQ(r->worldRotationZ(), 90);
}

// The tag operations act on the shown objects with the tag and on nothing else: a hidden one is
// out of reach of the tag search, so showing by tag cannot bring it back.
TEST_F(HelpersTest, TagOperations) {
  std::vector<GameObject*> tagged;
  for (int i = 0; i < 3; ++i) {
    tagged.push_back(w().CreateObject("t" + std::to_string(i)));
    tagged.back()->tag = "Mark";
  }
  auto* other = w().CreateObject("other");
  other->tag = "Other";
  // One digit per Mark object and then the other one, so "101+1" means that only t1 is hidden.
  auto shown = [&] {
    std::string out;
    for (auto* o : tagged) out += o->activeSelf() ? '1' : '0';
    return out + (other->activeSelf() ? "+1" : "+0");
  };
  MyMethod::setOnTag("Mark");
  EXPECT_EQ(shown(), "111+1");
  tagged[1]->SetActive(false);
  MyMethod::setOnTag("Mark");
  EXPECT_EQ(shown(), "101+1");
  MyMethod::setOffTag("Mark");
  EXPECT_EQ(shown(), "000+1");
  MyMethod::setOnTag("Other");
  EXPECT_EQ(shown(), "000+1");
  MyMethod::setOffTag("Other");
  EXPECT_EQ(shown(), "000+0");

  tagged[0]->SetActive(true);
  // Only t0 is shown at this point, so it alone is destroyed and the hidden t1 survives.
  MyMethod::setDestroyTag("Mark");
  EXPECT_FALSE(tagged[0]->alive());
  EXPECT_TRUE(tagged[1]->alive());
  // Takes the object itself and makes no tag search, so being hidden does not protect it.
  MyMethod::setDestroyObj(tagged[1]);
  EXPECT_FALSE(tagged[1]->alive());
}

TEST_F(HelpersTest, TextAndNumberHelpers) {
  struct Round {
    double value;
    int digits;
    double expected;
  };
  // Halves go away from zero on both sides: -0.5 becomes -1 and -2.5 becomes -3, where rounding to
  // even would give 0 and -2. The second number is how many decimals are kept.
  for (auto c : {Round{0.5, 0, 1}, Round{-0.5, 0, -1}, Round{1.25, 1, 1.3}, Round{-1.25, 1, -1.3}, Round{-2.5, 0, -3},
                 Round{0, 2, 0}, Round{1.234, 2, 1.23}})
    EXPECT_DOUBLE_EQ(MyMethod::ToHalfAdjust(c.value, c.digits), c.expected) << c.value << " " << c.digits;
  EXPECT_EQ(MyMethod::StringBuilder("ab", 3), "ababab");
  EXPECT_EQ(MyMethod::StringBuilder("ab", -1), "");
  EXPECT_EQ(MyMethod::CheckStrAryData("1:0:1:1", '1'), 3);

  auto* root = w().CreateObject("Root");
  auto* mid = w().CreateObject("Mid", root);
  auto* leaf = w().CreateObject("Leaf", mid);
  auto* off = w().CreateObject("Off", root);
  off->SetActive(false);
  EXPECT_EQ(MyMethod::GetGameObjectPath(leaf), "/Root/Mid/Leaf");
  EXPECT_EQ(MyMethod::GetGameObjectPath(root), "/Root");
  // Unlike the tag search, this lists the parent first and includes the starting object. The flag
  // decides whether inactive objects are listed.
  EXPECT_EQ(MyMethod::GetChildren(root, false), (std::vector<GameObject*>{root, mid, leaf}));
  EXPECT_EQ(MyMethod::GetChildren(root, true), (std::vector<GameObject*>{root, mid, leaf, off}));
  EXPECT_TRUE(MyMethod::GetChildren(nullptr, true).empty());
}

TEST_F(HelpersTest, SceneManagerLayers) {
  w().RegisterTemplate("Prefabs/Panel", [](GameObject& root) { root.localPosition = {3, 0, 0}; });
  auto* manager = w().CreateObject("mgr")->AddComponent<MainSceneManager>();
  auto* top = w().CreateObject("Top");
  auto* middle = w().CreateObject("Middle");
  manager->goTopObj = top;
  manager->goMiddleObj = middle;
  auto* made = manager->InstantiateObj("Prefabs/Panel", SceneLayer::Top);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), top);
  EXPECT_EQ(made->localPosition, (Vec3{3, 0, 0}));
  GameObject* out = nullptr;
  manager->InstantiateObj("Prefabs/Panel", SceneLayer::Middle, out);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->parent(), middle);
  // A layer whose object was never set gives null, and so does a value outside the enum.
  EXPECT_EQ(manager->GetParrentObj(SceneLayer::Bottom), nullptr);
  EXPECT_EQ(manager->GetParrentObj(static_cast<SceneLayer>(7)), nullptr);
  // With no object for the layer the call changes nothing; in particular it does not detach the
  // object from its present parent.
  manager->SetObjParrent(out, static_cast<SceneLayer>(7));
  EXPECT_EQ(out->parent(), middle);
}

TEST_F(HelpersTest, MarkerRemovesItsObjectAtStart) {
  engine::Ref<GameObject> obj = w().CreateObject("child");
  obj->AddComponent<InitScene_Child>();
  EXPECT_TRUE(obj);
  // The marker acts on the first step, not when it is added, so the object is still there for the
  // rest of the frame that made it.
  w().Step();
  EXPECT_FALSE(obj);
}

// The sample targets are for trying out the message buttons: a tapped button of each argument
// kind writes its line.
TEST_F(HelpersTest, SamplesAnswerTheMessageButtons) {
  using ArgKind = BtnMngTypes::BtnArgKind;
  auto* obj = w().CreateObject("samples");
  obj->AddComponent<SM_Sample>();
  struct Case {
    const char* method;
    ArgKind kind;
    const char* line;
  };
  const Case cases[] = {
      {"Call_SampleMethod", ArgKind::None, "DEBUG [ SM_Sample > Call_SampleMethod ](Not Argumen)"},
      {"Call_SampleMethod_Int", ArgKind::Int, "DEBUG [ SM_Sample > Call_SampleMethod_Int ](int)5"},
      {"Call_SampleMethod_float", ArgKind::Float, "DEBUG [ SM_Sample > Call_SampleMethod_float ](float)1.5"},
      {"Call_SampleMethod_string", ArgKind::String, "DEBUG [ SM_Sample > Call_SampleMethod_string ](string)x"},
      {"Call_SampleMethod_bool", ArgKind::Bool, "DEBUG [ SM_Sample > Call_SampleMethod_bool ](bool)True"},
  };
  auto* button = w().CreateObject("Button");
  button->AddComponent<engine::BoxCollider>()->SetSize({100, 100});
  auto* mng = button->AddComponent<BtnMng>();
  mng->goTarget = obj;
  mng->Int_Argument = 5;
  mng->Float_Argument = 1.5f;
  mng->String_Argument = "x";
  mng->Bool_Argument = true;
  for (const auto& c : cases) {
    w().log().Clear();
    mng->strFuncName = c.method;
    mng->DataType = c.kind;
    ASSERT_TRUE(w().input().Tap(button)) << c.method;
    // Exactly one line per tap, so the button writes nothing to the log beside the sample's own
    // line.
    ASSERT_EQ(w().log().lines().size(), 1u) << c.method;
    EXPECT_EQ(w().log().lines()[0].text, c.line);
  }
}

// The other sample calls by name only "test", says "null" for a name it lacks and nothing for
// an empty one.
TEST_F(HelpersTest, SampleCallsByNameOnlyItsTest) {
  auto* one = w().CreateObject("samples")->AddComponent<SM_Sample1>();
  struct Case {
    const char* method;
    int nulls;
  };
  // "SceneLoad" is not answered with "null", yet no scene event follows, so that name is neither
  // reported as lacking nor carried out.
  for (auto c : {Case{"nothing", 1}, Case{"", 0}, Case{"test", 0}, Case{"SceneLoad", 0}}) {
    w().log().Clear();
    one->CallFunctionFromString(c.method, "a");
    EXPECT_EQ(w().log().Count("null"), c.nulls) << c.method;
    EXPECT_TRUE(w().events().Of("scene").empty()) << c.method;
  }
  // One more step, in case a scene change was merely put off to the next frame.
  w().Step();
  EXPECT_TRUE(w().events().Of("scene").empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;
using MyLib::MyMethod;

float HierarchyAlphaOf(GameObject* o) { return engine::HierarchyAlpha(o); }

class SceneMoveTest : public testkit::WorldTest {};

TEST_F(SceneMoveTest, MoveSceneFadesThenLoadsTheLoadingScene) {
  // Templates and the scene are registered before MoveScene, which puts its fade under "UI Root"
  // and later loads a scene by name.
  RegisterFoundationTemplates(w());
  w().RegisterScene("Load", [](engine::World& world) { world.CreateObject("Loading"); });
  auto* uiRoot = w().CreateObject("UI Root");
  auto* manager = w().CreateObject("mgr")->AddComponent<MainSceneManager>();
  manager->MoveScene("SceneGame", 1);
  EXPECT_TRUE(w().log().Contains("LoadSceneName => SceneGame"));
  // The wanted scene is only noted here. The one actually loaded is "Load", so the name has to
  // survive in GlobalData until that scene is running.
  EXPECT_EQ(GlobalData::strLoadScene, "SceneGame");
  ASSERT_EQ(uiRoot->childCount(), 1);
  auto* fade = uiRoot->child(0)->Find("Fade");
  ASSERT_NE(fade, nullptr);
  auto* tween = fade->GetComponent<engine::TweenAlpha>();
  ASSERT_NE(tween, nullptr);
  EXPECT_FLOAT_EQ(tween->duration, 1);
  // Just short of the one-second fade; the 0.1 seconds below carry it past the end. No scene may
  // load while the fade is still running.
  w().RunFor(0.95);
  EXPECT_TRUE(w().events().Of("scene").empty());
  EXPECT_LT(HierarchyAlphaOf(fade), 1.f);
  w().RunFor(0.1);
  ASSERT_EQ(w().events().Of("scene").size(), 1u);
  EXPECT_EQ(w().events().Of("scene")[0]["name"], "Load");
}

TEST_F(SceneMoveTest, OverlayTakesTheDepth) {
  RegisterFoundationTemplates(w());
  auto* manager = w().CreateObject("mgr")->AddComponent<MainSceneManager>();
  auto* middle = w().CreateObject("Middle");
  manager->goMiddleObj = middle;
  GameObject* overlay = nullptr;
  EXPECT_EQ(manager->popUpOverRay(500, overlay), overlay);
  ASSERT_NE(overlay, nullptr);
  // Middle is the only layer set on the manager, and the overlay is placed under it.
  EXPECT_EQ(overlay->parent(), middle);
  EXPECT_EQ(overlay->GetComponent<engine::Widget>()->depth, 500);
}

TEST_F(SceneMoveTest, TagTweenOperations) {
  // Both tweens start disabled, so nothing moves until a tag operation switches one on. Alpha runs
  // from 1 to 0 in one second.
  auto make = [&](const char* tag) {
    auto* o = w().CreateObject(tag);
    o->tag = tag;
    o->AddComponent<engine::Widget>();
    auto* alpha = o->AddComponent<engine::TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    alpha->duration = 1;
    alpha->SetEnabled(false);
    auto* move = o->AddComponent<engine::TweenPosition>();
    move->to = {10, 0, 0};
    move->SetEnabled(false);
    return o;
  };
  auto* a = make("A");
  // Leaves the alpha partway, so the value 1 below can only come from the reset, which rewinds
  // without starting the tween.
  a->GetComponent<engine::TweenAlpha>()->Sample(0.5f);
  MyMethod::resetTweenTag("A");
  EXPECT_FLOAT_EQ(a->GetComponent<engine::Widget>()->alpha(), 1);
  EXPECT_FALSE(a->GetComponent<engine::TweenAlpha>()->enabled());
  MyMethod::setTweenTag("A");
  EXPECT_TRUE(a->GetComponent<engine::TweenAlpha>()->enabled());
  // A little longer than the tween, so it has surely reached its end.
  w().RunFor(1.1);
  EXPECT_FLOAT_EQ(a->GetComponent<engine::Widget>()->alpha(), 0);
  // Runs the tween backwards, from 0 up to 1 again.
  MyMethod::resetReverseTweenTag("A");
  w().RunFor(1.1);
  EXPECT_FLOAT_EQ(a->GetComponent<engine::Widget>()->alpha(), 1);
  MyMethod::setPlayForwardTweenTag("A");
  EXPECT_EQ(a->GetComponent<engine::TweenAlpha>()->direction(), engine::Tweener::Direction::Forward);

  // The calls with P in their name act on the position tween and leave the alpha tween alone.
  MyMethod::setTweenPTag("A");
  EXPECT_TRUE(a->GetComponent<engine::TweenPosition>()->enabled());
  w().RunFor(0.5);
  MyMethod::stopTweenPTag("A");
  EXPECT_FALSE(a->GetComponent<engine::TweenPosition>()->enabled());
  // Stopping also puts the object back at its starting position, although half a second of
  // movement had passed.
  EXPECT_EQ(a->localPosition, (Vec3{0, 0, 0}));

  auto* old = a->GetComponent<engine::TweenAlpha>();
  MyMethod::setTweenLongTag("A");
  // The component has been replaced, so a pointer fetched earlier must not be used any more; it
  // has to be looked up again.
  auto* fresh = a->GetComponent<engine::TweenAlpha>();
  EXPECT_NE(fresh, old);
  EXPECT_FLOAT_EQ(fresh->duration, 5);
  EXPECT_TRUE(fresh->enabled());
  w().RunFor(5.1);
  EXPECT_FLOAT_EQ(a->GetComponent<engine::Widget>()->alpha(), 0);

  GameObject* obj = a;
  MyMethod::tweenAlphaOFFObj(obj, false);
  // The long fade left the alpha at 0, so full white shows that the call restores the colour as
  // well as hiding the object.
  EXPECT_EQ(a->GetComponent<engine::Widget>()->color(), engine::Color::FromBytes(255, 255, 255, 255));
  EXPECT_FALSE(a->activeSelf());
}

}  // namespace
}  // namespace game
