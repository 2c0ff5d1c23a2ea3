/*
 * Taps buttons in a test world and compares what arrives with the expected text. Receiver
 * components append one line per message to the fixture's shared list, so a typical test fills in
 * the fields of a button component, taps its object and reads the list. Tests with a wait also run
 * the world's clock, because the message then leaves half a second after the tap. Where no
 * Receiver takes part, the outcome is read from the log, the sound events, the callbacks or
 * whether an object is still alive.
 */
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/message_buttons.hpp"
#include "support.hpp"

namespace game {
namespace {

using engine::GameObject;
using Kind = BtnMngTypes::BtnTargetKind;
using ArgKind = BtnMngTypes::BtnArgKind;

// Writes every message it gets into a shared list: "id Method(argument)".
class Receiver : public engine::Component {
 public:
  // Borrowed pointer to the fixture's list. While it is null, Put drops the message, so a Receiver
  // has to be wired up before it can be heard.
  std::vector<std::string>* out = nullptr;
  std::string id;

  // Every Hear handler writes the type of its argument into the line, so a test can tell which
  // overload a message reached, not just that one did.
  void HearNone() { Put("Hear()"); }
  void HearInt(int v) { Put("Hear(int " + std::to_string(v) + ")"); }
  void HearFloat(float v) { Put("Hear(float " + std::to_string(v) + ")"); }
  void HearText(std::string v) { Put("Hear(text " + v + ")"); }
  void HearBool(bool v) { Put(std::string("Hear(bool ") + (v ? "true" : "false") + ")"); }
  void HearArray(std::vector<std::string> v) {
    std::string joined;
    // The comma depends on the text joined so far, not on the position: {"a", "b"} gives "a,b",
    // while an empty first element leaves no trace, so {"", "b"} gives "b".
    for (auto& s : v) joined += (joined.empty() ? "" : ",") + s;
    Put("Hear(array " + joined + ")");
  }
  void HearObject(GameObject* o) { Put("Hear(object " + (o ? o->name : std::string("-")) + ")"); }
  void Button_Go_Clicked(std::string target) { Put("Button_Go_Clicked(" + target + ")"); }

  const engine::MethodTable& Methods() const override {
    // Built on the first call and then shared by all Receivers. The reference handed out stays
    // valid because the table is static.
    static const engine::MethodTable table = [] {
      engine::MethodTable t;
      // Seven handlers are entered under the one name "Hear", so the name alone does not pick a
      // handler; the argument sent with it has to.
      t.Add("Hear", &Receiver::HearNone).Add("Hear", &Receiver::HearInt).Add("Hear", &Receiver::HearFloat);
      t.Add("Hear", &Receiver::HearText).Add("Hear", &Receiver::HearBool).Add("Hear", &Receiver::HearArray);
      t.Add("Hear", &Receiver::HearObject).Add("Button_Go_Clicked", &Receiver::Button_Go_Clicked);
      return t;
    }();
    return table;
  }

 private:
  void Put(const std::string& what) {
    if (out) out->push_back(id + " " + what);
  }
};

class ButtonsTest : public testkit::WorldTest {
 protected:
  // Google Test builds a new fixture for each test, so the list starts empty every time. Within
  // one test it keeps growing until the test clears it.
  std::vector<std::string> heard;

  // The Receiver's id is the object's name, so each line in the list begins with the name of the
  // object that was reached.
  GameObject* Target(const std::string& name, GameObject* parent = nullptr, const std::string& tag = {}) {
    auto* o = w().CreateObject(name, parent);
    o->tag = tag;
    auto* r = o->AddComponent<Receiver>();
    r->out = &heard;
    r->id = name;
    return o;
  }
  // The collider gives the tap an area of 100 by 100 to hit; the button component itself is added
  // by the test.
  GameObject* Tappable(const std::string& name, GameObject* parent = nullptr) {
    auto* o = parent ? w().CreateObject(name, parent) : w().CreateObject(name);
    o->AddComponent<engine::BoxCollider>()->SetSize({100, 100});
    return o;
  }
  bool Tap(GameObject* o) { return w().input().Tap(o); }
};

// Each way of finding a target leads to an object with a different name, so the first word of the
// heard line shows which lookup was used.
TEST_F(ButtonsTest, BtnMngFindsItsTargetEachWay) {
  auto* holder = Target("Holder");
  // Found sits under Holder, which lets the bare name and the path "Holder/Found" both lead to it.
  Target("Found", holder);
  auto* selected = Target("Selected");
  Target("Managers", nullptr, "AppManager");
  Target("Stage", nullptr, "SceneManager");
  Target("Room", nullptr, "BgScript");
  struct Case {
    Kind kind;
    std::string findPath;
    std::string expected;  // empty: no message
  };
  const std::vector<Case> cases = {
      {Kind::SelectObject, "", "Selected Hear()"},
      {Kind::FindObject, "Found", "Found Hear()"},
      {Kind::FindObject, "Holder/Found", "Found Hear()"},
      {Kind::FindObject, "Nobody", ""},
      {Kind::ThisObject, "", "Button Hear()"},
      {Kind::Parrent, "", "Holder Hear()"},
      {Kind::Tag_AppManager, "", "Managers Hear()"},
      {Kind::Tag_SceneManager, "", "Stage Hear()"},
      {Kind::Tag_BgScript, "", "Room Hear()"},
  };
  for (const auto& c : cases) {
    heard.clear();
    // The button is a child of Holder so that Kind::Parrent has a parent with a Receiver to reach.
    auto* button = Tappable("Button", holder);
    // The button carries a Receiver of its own; without it Kind::ThisObject would have nobody to
    // answer.
    auto* r = button->AddComponent<Receiver>();
    r->out = &heard;
    r->id = "Button";
    auto* mng = button->AddComponent<BtnMng>();
    mng->BtnTarget = c.kind;
    mng->stFindPath = c.findPath;
    // Set for every kind, not just SelectObject. The other cases thereby also show that goTarget
    // is ignored when another lookup is chosen.
    mng->goTarget = selected;
    mng->strFuncName = "Hear";
    // The tap counts as handled even in the "Nobody" case, where no target is found and nothing is
    // sent.
    EXPECT_TRUE(Tap(button));
    std::vector<std::string> expected;
    if (!c.expected.empty()) expected.push_back(c.expected);
    EXPECT_EQ(heard, expected) << static_cast<int>(c.kind) << " " << c.findPath;
    EXPECT_FALSE(mng->bBtnActCommonFlg);  // never locked out
    // The button goes before the next case creates another with the same name, so two of them
    // never compete for a tap.
    w().Destroy(button);
    w().Step();
  }
}

// All argument fields are filled at once and stay filled, so DataType alone decides which of them
// travels with the message.
TEST_F(ButtonsTest, BtnMngPassesTheChosenArgument) {
  auto* target = Target("T");
  struct Case {
    ArgKind kind;
    std::string expected;
  };
  // The float line reads 1.500000 because std::to_string writes six decimals. Self passes the
  // button's own object, hence the name "Button".
  const std::vector<Case> cases = {
      {ArgKind::None, "T Hear()"},
      {ArgKind::Int, "T Hear(int 5)"},
      {ArgKind::Float, "T Hear(float 1.500000)"},
      {ArgKind::String, "T Hear(text Goto_Garden)"},
      {ArgKind::Bool, "T Hear(bool true)"},
      {ArgKind::Array, "T Hear(array SceneGame,SceneTitle)"},
      {ArgKind::Self, "T Hear(object Button)"},
  };
  auto* button = Tappable("Button");
  auto* mng = button->AddComponent<BtnMng>();
  mng->goTarget = target;
  mng->strFuncName = "Hear";
  mng->Int_Argument = 5;
  mng->Float_Argument = 1.5f;
  mng->String_Argument = "Goto_Garden";
  mng->Bool_Argument = true;
  mng->strArr_Argument = {"SceneGame", "SceneTitle"};
  for (const auto& c : cases) {
    heard.clear();
    mng->DataType = c.kind;
    Tap(button);
    EXPECT_EQ(heard, (std::vector<std::string>{c.expected})) << static_cast<int>(c.kind);
  }
}

TEST_F(ButtonsTest, BtnMngWithAWaitSendsOnceForTwoQuickTaps) {
  Target("Stage", nullptr, "SceneManager");
  auto* button = Tappable("Go");
  auto* mng = button->AddComponent<BtnMng>();
  mng->bWait = true;
  mng->BtnTarget = Kind::Tag_SceneManager;
  mng->strFuncName = "Button_Go_Clicked";
  mng->DataType = ArgKind::String;
  mng->String_Argument = "Goto_Garden";
  // Read before the tap, so the delays below are measured from the moment of the tap.
  double tapped = w().time();
  Tap(button);
  // One step puts the two taps in different frames; the second still falls well inside the wait.
  w().Step();
  Tap(button);
  // Together with the step above this must stay under 0.5 seconds, or the message would already
  // have left when the empty list is checked.
  w().RunFor(0.45);
  EXPECT_TRUE(heard.empty());
  while (heard.empty() && w().time() < tapped + 1) w().Step();
  // The loop above gives up one second after the tap, so a message that never comes fails here
  // instead of hanging the test.
  EXPECT_EQ(heard, (std::vector<std::string>{"Stage Button_Go_Clicked(Goto_Garden)"}));
  // The small tolerance absorbs rounding in a clock that is summed up frame by frame.
  EXPECT_GE(w().time() - tapped, 0.5 - 1e-9);
  // The world moves in whole frames, so the send can fall a little after 0.5 seconds; up to two
  // frames are allowed.
  EXPECT_LT(w().time() - tapped, 0.5 + 2 * w().deltaTime());
  w().RunFor(1);
  // A further second brings nothing more, so the second tap was swallowed and not merely delayed.
  EXPECT_EQ(heard.size(), 1u);
  Tap(button);  // handled again after the send
  w().RunFor(0.6);
  EXPECT_EQ(heard.size(), 2u);
}

// Routines keep running on a hidden object, so a button hidden during its wait still sends and
// is not left locked.
TEST_F(ButtonsTest, BtnMngHiddenDuringTheWaitStillSends) {
  auto* target = Target("T");
  auto* button = Tappable("Button");
  auto* mng = button->AddComponent<BtnMng>();
  mng->bWait = true;
  mng->goTarget = target;
  mng->strFuncName = "Hear";
  Tap(button);
  // Hidden right after the tap, before any time has passed, so the whole wait runs on an inactive
  // object.
  button->SetActive(false);
  w().RunFor(0.6);
  EXPECT_EQ(heard, (std::vector<std::string>{"T Hear()"}));
  EXPECT_FALSE(mng->bBtnActCommonFlg);
}

// Two ways to send nothing: an empty method name is silent, while a named method that the target
// cannot take is logged once. Neither leaves the button locked.
TEST_F(ButtonsTest, BtnMngWithoutReceiverOrName) {
  auto* target = w().CreateObject("Deaf");
  auto* button = Tappable("Button");
  auto* mng = button->AddComponent<BtnMng>();
  mng->goTarget = target;
  Tap(button);  // no method named: nothing at all
  EXPECT_TRUE(w().log().lines().empty());
  mng->strFuncName = "Hear";
  Tap(button);
  EXPECT_EQ(w().log().Count("has no receiver"), 1);
  EXPECT_FALSE(mng->bBtnActCommonFlg);
}

TEST_F(ButtonsTest, SelfArgumentDestroysTheButton) {
  auto* bin = w().CreateObject("Bin");
  bin->AddComponent<DestoryObj>();
  // Held through a Ref because the tap destroys the object. The Ref then tests as false, where a
  // raw pointer would give no sign of it.
  engine::Ref<GameObject> button = Tappable("Button");
  auto* mng = button->AddComponent<BtnMng>();
  mng->goTarget = bin;
  mng->strFuncName = "destoryObj";
  mng->DataType = ArgKind::Self;
  // The button sends itself as the argument of "destoryObj", so it is destroyed by the message its
  // own tap sent. The target bin must survive.
  Tap(button.get());
  EXPECT_FALSE(button);
  EXPECT_TRUE(bin->alive());

  auto* fader = w().CreateObject("Fader");
  fader->AddComponent<Destory_Fade>();
  auto* victim = w().CreateObject("Victim");
  // Sent directly, with no button between. The victim is dead as soon as the call returns, without
  // a step of the world.
  EXPECT_TRUE(w().SendMessage(fader, "setDestory_Fade", engine::Ref<GameObject>(victim)));
  EXPECT_FALSE(victim->alive());
  auto* other = w().CreateObject("Other");
  auto* holder = Tappable("Holder");
  holder->AddComponent<BtnMng>();
  // Holder has no DestoryObj component, so it is BtnMng itself that answers "destoryObj" here.
  EXPECT_TRUE(w().SendMessage(holder, "destoryObj", engine::Ref<GameObject>(other)));
  EXPECT_FALSE(other->alive());
}

TEST_F(ButtonsTest, DisabledButtonGetsNoTap) {
  auto* target = Target("T");
  auto* button = Tappable("Button");
  auto* mng = button->AddComponent<BtnMng>();
  mng->goTarget = target;
  mng->strFuncName = "Hear";
  // Disables just the component; the object stays active and keeps its collider.
  mng->SetEnabled(false);
  Tap(button);
  EXPECT_TRUE(heard.empty());
}

// Calls the debug method directly, with no tap and no target. Lines are compared as whole strings,
// so the trailing space in the first two belongs to the expected text.
TEST_F(ButtonsTest, DebugLineNamesTheMessage) {
  auto* button = Tappable("Button");
  auto* mng = button->AddComponent<BtnMng>();
  mng->strFuncName = "Hear";
  struct Case {
    ArgKind kind;
    const char* line;
  };
  mng->Int_Argument = 3;
  for (auto c : {Case{ArgKind::None, "Button Call_SendMessage( Hear ) "},
                 Case{ArgKind::Int, "Button Call_SendMessage( Hear, (Int)3 ) "},
                 Case{ArgKind::Self, "Button Call_SendMessage -- self"}}) {
    // Cleared for each case, since the check expects exactly one line.
    w().log().Clear();
    mng->DataType = c.kind;
    mng->SendMessageDebugLog();
    ASSERT_EQ(w().log().lines().size(), 1u);
    EXPECT_EQ(w().log().lines()[0].text, c.line);
  }
}

// Takes one button through a series of settings, so the order of the blocks matters: each starts
// from the fields the previous one left behind.
TEST_F(ButtonsTest, OlderButton) {
  auto* managers = Target("Managers", nullptr, "AppManager");
  (void)managers;
  auto* button = Tappable("Old");
  auto* df = button->AddComponent<BtnMng_Df>();
  df->BtnTarget = MyLib::MyDT::EnumBtnTarget::AppManager;
  Tap(button);  // no method: ignored
  EXPECT_TRUE(heard.empty());
  df->strFuncName = "Hear";
  Tap(button);
  EXPECT_EQ(heard, (std::vector<std::string>{"Managers Hear()"}));
  // Each text is a line of its own, exactly as written.
  auto hasLine = [&](std::string_view text) {
    for (const auto& line : w().log().lines())
      if (line.text == text) return true;
    return false;
  };
  for (const char* line : {"strFuncName: Hear", "goTarget: Managers"}) EXPECT_TRUE(hasLine(line)) << line;
  // A filled strArrArg changes the message from no argument to the array, and the log wording from
  // "name: value" to "name => value". The log is not cleared in between, but the two wordings
  // cannot be confused.
  df->strArrArg = {"a", "b"};
  Tap(button);
  EXPECT_EQ(heard.back(), "Managers Hear(array a,b)");
  for (const char* line : {"strFuncName => Hear", "strArrArg => a, b"}) EXPECT_TRUE(hasLine(line)) << line;

  // Its busy flag is never set: with a wait, two quick taps send twice.
  heard.clear();
  // Emptying the array brings back the message without an argument, as the two expected lines
  // show.
  df->strArrArg.clear();
  df->bWait = true;
  Tap(button);
  w().Step();
  Tap(button);
  w().RunFor(0.6);
  EXPECT_EQ(heard, (std::vector<std::string>{"Managers Hear()", "Managers Hear()"}));

  Target("Named");
  df->bWait = false;
  // With Other the target is looked up by the name in strTOName. A name that no object has, as in
  // the last tap, sends nothing.
  df->BtnTarget = MyLib::MyDT::EnumBtnTarget::Other;
  df->strTOName = "Named";
  heard.clear();
  Tap(button);
  df->strTOName = "Nobody";
  Tap(button);
  EXPECT_EQ(heard, (std::vector<std::string>{"Named Hear()"}));
}

// An empty method name adds no component at all; a real one adds BtnMng_Df and copies each setting
// into it.
TEST_F(ButtonsTest, SetBmConfiguresTheOlderButton) {
  GameObject* obj = w().CreateObject("o");
  MyLib::MyMethod::setBm(obj, "", MyLib::MyDT::EnumBtnTarget::Self, {}, false);
  EXPECT_EQ(obj->GetComponent<BtnMng_Df>(), nullptr);
  MyLib::MyMethod::setBm(obj, "Hear", MyLib::MyDT::EnumBtnTarget::Self, {"x"}, true);
  auto* df = obj->GetComponent<BtnMng_Df>();
  ASSERT_NE(df, nullptr);
  EXPECT_EQ(df->strFuncName, "Hear");
  EXPECT_EQ(df->BtnTarget, MyLib::MyDT::EnumBtnTarget::Self);
  EXPECT_EQ(df->strArrArg, (std::vector<std::string>{"x"}));
  EXPECT_TRUE(df->bWait);
}

// Keeps the world time beside each index so that a test can measure how long a notice was held
// back.
class NoticeStage : public engine::Component, public INoticeHost {
 public:
  std::vector<std::pair<double, std::string>> shown;
  void ShowNoticeAtIndex(std::string index) override { shown.push_back({world().time(), index}); }
};

// Goes through the conditions in turn: a blank index is logged, a missing stage is passed over
// silently, and only with both in place is the notice shown.
TEST_F(ButtonsTest, ShowNotify) {
  auto* trigger = Tappable("Trigger");
  auto* notify = trigger->AddComponent<ButtonShowNotify>();
  Tap(trigger);
  EXPECT_TRUE(w().log().Contains("oIndex is blank !!!!!!"));

  notify->oIndex = "55";
  Tap(trigger);  // no stage object: nothing
  auto* stageObj = w().CreateObject("SceneManager");
  stageObj->tag = "SceneManager";
  auto* stage = stageObj->AddComponent<NoticeStage>();
  Tap(trigger);
  ASSERT_EQ(stage->shown.size(), 1u);
  EXPECT_EQ(stage->shown[0].second, "55");

  notify->oIsWait = true;
  double tapped = w().time();
  Tap(trigger);
  // Still one entry straight after the tap, so with oIsWait the notice is not shown at once.
  EXPECT_EQ(stage->shown.size(), 1u);
  w().RunFor(0.6);
  ASSERT_EQ(stage->shown.size(), 2u);
  EXPECT_GE(stage->shown[1].first - tapped, 0.5 - 1e-9);
  EXPECT_LT(stage->shown[1].first - tapped, 0.5 + 2 * w().deltaTime());
}

// Listeners on one object add up and run in the order they were added. An empty sound name plays
// nothing but still calls back, so three callbacks go with two sound events.
TEST_F(ButtonsTest, AddEventListenerPlaysThenCalls) {
  w().audio().RegisterItem("button", 0.2);
  w().audio().RegisterItem("cancel", 0.2);
  auto* behaviour = w().CreateObject("view")->AddComponent<ExtendedBehavior>();
  auto* target = Tappable("Target");
  std::vector<std::string> order;
  behaviour->AddEventListener(target, "button", [&] { order.push_back("first"); });
  behaviour->AddEventListener(target, "cancel", [&] { order.push_back("second"); });
  behaviour->AddEventListener(target, "", [&] { order.push_back("silent"); });
  Tap(target);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "silent"}));
  auto sounds = w().events().Of("sound");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0]["name"], "button");
  EXPECT_EQ(sounds[1]["name"], "cancel");
  Tap(target);  // no guard against repeated taps
  // The second tap runs the same three listeners again: 3 + 3 = 6.
  EXPECT_EQ(order.size(), 6u);
}

}  // namespace
}  // namespace game
