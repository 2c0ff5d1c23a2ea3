/*
 * Turns taps into messages: a button finds a target object, then has SendMessage call a method on
 * it by name, at once or from a routine after a wait. BtnMng holds bBtnActCommonFlg from the tap
 * until the message is sent, so OnClick, setGameObject and Call_SendMessage must run in that
 * order. ButtonShowNotify calls the stage through INoticeHost instead, and two small components
 * destroy the object a message hands them.
 */
#include "foundation/message_buttons.hpp"

#include <charconv>

#include "engine/world.hpp"

namespace game {

using engine::GameObject;
using Kind = BtnMngTypes::BtnTargetKind;
using ArgKind = BtnMngTypes::BtnArgKind;

namespace {

std::string FloatText(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes the shortest text that reads back as the same float and adds no terminator, so
  // the string ends at res.ptr: 0.5f gives "0.5".
  return std::string(buf, res.ptr);
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + texts[i];
  return out;
}

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "None";
    case ArgKind::Int: return "Int";
    case ArgKind::Float: return "Float";
    case ArgKind::String: return "String";
    case ArgKind::Bool: return "Bool";
    case ArgKind::Array: return "Array";
    case ArgKind::Self: return "Self";
  }
  return "";
}

// Works in the object's own world; null or an already destroyed object is ignored, so a repeated
// message does nothing.
void DestroyGiven(GameObject* obj) {
  if (obj && obj->alive()) obj->world().Destroy(obj);
}

}  // namespace

// ---- BtnMng

void BtnMng::OnClick() {
  if (bBtnActCommonFlg) return;
  // Raised before the lookup and lowered on each way out: below when there is no target or method
  // name, otherwise in Call_SendMessage, which runs later when there is a wait.
  bBtnActCommonFlg = true;
  setGameObject();
  if (!goTarget || strFuncName.empty()) {
    bBtnActCommonFlg = false;
    return;
  }
  if (bWait) {
    StartRoutine("scOnClick");
  } else {
    Call_SendMessage();
  }
}

void BtnMng::setGameObject() {
  auto& w = world();
  switch (BtnTarget) {
    // Keeps the target set beforehand; the other kinds look theirs up again at each tap and may
    // leave it empty, as Parrent does on a root object.
    case Kind::SelectObject: return;
    case Kind::FindObject: goTarget = w.Find(stFindPath); return;
    case Kind::ThisObject: goTarget = gameObject(); return;
    case Kind::Parrent: goTarget = gameObject()->parent(); return;
    case Kind::Tag_AppManager: goTarget = w.FindWithTag("AppManager"); return;
    case Kind::Tag_SceneManager: goTarget = w.FindWithTag("SceneManager"); return;
    case Kind::Tag_BgScript: goTarget = w.FindWithTag("BgScript"); return;
  }
}

void BtnMng::Call_SendMessage() {
  auto& w = world();
  GameObject* target = goTarget.get();
  switch (DataType) {
    case ArgKind::None: w.SendMessage(target, strFuncName); break;
    case ArgKind::Int: w.SendMessage(target, strFuncName, Int_Argument); break;
    case ArgKind::Float: w.SendMessage(target, strFuncName, Float_Argument); break;
    case ArgKind::String: w.SendMessage(target, strFuncName, String_Argument); break;
    case ArgKind::Bool: w.SendMessage(target, strFuncName, Bool_Argument); break;
    case ArgKind::Array: w.SendMessage(target, strFuncName, strArr_Argument); break;
    case ArgKind::Self: w.SendMessage(target, strFuncName, engine::Ref<GameObject>(gameObject())); break;
  }
  // Lowered after sending, so a tap raised on this button while SendMessage is running is ignored.
  bBtnActCommonFlg = false;
}

engine::Routine BtnMng::scOnClick() {
  co_await engine::WaitSeconds(fWaitSecond);
  // The target was found at the tap, but the method name and argument are read now, so changes
  // made during the wait go out with the message.
  Call_SendMessage();
}

void BtnMng::destoryObj(GameObject* obj) { DestroyGiven(obj); }

// Logs without sending. On an object "Btn" with method "Open" and the Int 3, the line reads "Btn
// Call_SendMessage( Open, (Int)3 ) ".
void BtnMng::SendMessageDebugLog() {
  const std::string& name = gameObject()->name;
  std::string line;
  switch (DataType) {
    case ArgKind::None: line = name + " Call_SendMessage( " + strFuncName + " ) "; break;
    case ArgKind::Self: line = name + " Call_SendMessage -- self"; break;
    default: {
      std::string arg;
      switch (DataType) {
        case ArgKind::Int: arg = std::to_string(Int_Argument); break;
        case ArgKind::Float: arg = FloatText(Float_Argument); break;
        case ArgKind::String: arg = String_Argument; break;
        case ArgKind::Bool: arg = Bool_Argument ? "True" : "False"; break;
        case ArgKind::Array: arg = Joined(strArr_Argument); break;
        default: break;
      }
      line = name + " Call_SendMessage( " + strFuncName + ", (" + ArgKindName(DataType) + ")" + arg + " ) ";
    }
  }
  world().log().Info(line);
}

const engine::MethodTable& BtnMng::Methods() const {
  // Built at the first call and shared by the instances. The qualified Component::Methods() avoids
  // virtual dispatch, which would re-enter this function while the table is still being built.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("OnClick", &BtnMng::OnClick);
    t.Add("setGameObject", &BtnMng::setGameObject);
    t.Add("Call_SendMessage", &BtnMng::Call_SendMessage);
    // OnClick starts the routine by this text, so the two must stay the same.
    t.Add("scOnClick", &BtnMng::scOnClick);
    t.Add("destoryObj", &BtnMng::destoryObj);
    t.Add("SendMessageDebugLog", &BtnMng::SendMessageDebugLog);
    return t;
  }();
  return table;
}

// ---- BtnMng_Df

void BtnMng_Df::OnClick() {
  using T = MyLib::MyDT::EnumBtnTarget;
  if (bBtnActCommonFlg || strFuncName.empty()) return;
  auto& w = world();
  // Unlike in BtnMng, no kind keeps a target set beforehand: goTarget is replaced at each tap that
  // gets this far.
  switch (BtnTarget) {
    case T::AppManager: goTarget = w.FindWithTag("AppManager"); break;
    case T::SceneManager: goTarget = w.FindWithTag("SceneManager"); break;
    case T::SocialManager: goTarget = w.FindWithTag("SocialManager"); break;
    case T::Other: goTarget = w.Find(strTOName); break;
    case T::Self: goTarget = gameObject(); break;
    case T::Parrent: goTarget = gameObject()->parent(); break;
    case T::BgScript: goTarget = w.FindWithTag("BgScript"); break;
  }
  if (!goTarget) return;
  if (bWait) {
    StartRoutine("scOnClick");
  } else {
    if (strArrArg.empty()) {
      w.log().Info("strFuncName: " + strFuncName);
      w.log().Info("goTarget: " + goTarget->name);
    } else {
      w.log().Info("strFuncName => " + strFuncName);
      w.log().Info("strArrArg => " + Joined(strArrArg));
    }
    Send();
  }
  bBtnActCommonFlg = false;
}

void BtnMng_Df::Send() {
  // An empty list is sent as no argument at all, so a receiver gets either nothing or a list with
  // something in it.
  if (strArrArg.empty()) {
    world().SendMessage(goTarget.get(), strFuncName);
  } else {
    world().SendMessage(goTarget.get(), strFuncName, strArrArg);
  }
}

engine::Routine BtnMng_Df::scOnClick() {
  co_await engine::WaitSeconds(fWaitSecond);
  Send();
}

const engine::MethodTable& BtnMng_Df::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("OnClick", &BtnMng_Df::OnClick);
    t.Add("scOnClick", &BtnMng_Df::scOnClick);
    return t;
  }();
  return table;
}

// ---- ButtonShowNotify

void ButtonShowNotify::OnClick() {
  if (!oIsWait) {
    CallShowNotice();
    return;
  }
  // oIndex is read when the wait ends, not at the tap.
  Wait(oWaitSecond, [this] { CallShowNotice(); });
}

void ButtonShowNotify::CallShowNotice() {
  if (oIndex.empty()) {
    world().log().Error("oIndex is blank !!!!!!");
    return;
  }
  auto* stage = world().FindWithTag("SceneManager");
  if (!stage) return;
  // Found by interface, so the stage's own type needn't be known here. A missing stage object ends
  // quietly above; a stage without a host is logged.
  auto* host = stage->GetComponent<INoticeHost>();
  if (!host) {
    world().log().Warning("notice " + oIndex + ": nothing on \"SceneManager\" shows notices");
    return;
  }
  host->ShowNoticeAtIndex(oIndex);
}

const engine::MethodTable& ButtonShowNotify::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("OnClick", &ButtonShowNotify::OnClick);
    t.Add("CallShowNotice", &ButtonShowNotify::CallShowNotice);
    return t;
  }();
  return table;
}

// ---- destroy targets

void DestoryObj::destoryObj(GameObject* obj) { DestroyGiven(obj); }

const engine::MethodTable& DestoryObj::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("destoryObj", &DestoryObj::destoryObj);
    return t;
  }();
  return table;
}

// The same act as destoryObj, under another message name.
void Destory_Fade::setDestory_Fade(GameObject* obj) { DestroyGiven(obj); }

const engine::MethodTable& Destory_Fade::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("setDestory_Fade", &Destory_Fade::setDestory_Fade);
    return t;
  }();
  return table;
}

}  // namespace game
