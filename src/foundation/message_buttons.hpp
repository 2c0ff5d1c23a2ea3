#pragma once
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "foundation/extended_behavior.hpp"
#include "foundation/helpers.hpp"

namespace game {

// What the stage engine offers the notice triggers, with the stage's own signature so that the
// stage implements it by naming it as a base; it sits on the object tagged "SceneManager".
class INoticeHost {
 public:
  virtual ~INoticeHost() = default;
  virtual void ShowNoticeAtIndex(std::string index) = 0;
};

// A tap sends a message by name to a target found in one of seven ways, at once or after a wait.
// Taps while a message is on its way are ignored.
class BtnMng : public engine::Component {
 public:
  bool bWait = false;
  float fWaitSecond = 0.5f;
  BtnMngTypes::BtnTargetKind BtnTarget = BtnMngTypes::BtnTargetKind::SelectObject;
  std::string stFindPath;
  engine::Ref<engine::GameObject> goTarget;
  std::string strFuncName;
  BtnMngTypes::BtnArgKind DataType = BtnMngTypes::BtnArgKind::None;
  int Int_Argument = 0;
  float Float_Argument = 0;
  std::string String_Argument;
  bool Bool_Argument = false;
  std::vector<std::string> strArr_Argument;
  bool bBtnActCommonFlg = false;
  bool BtColorEnuble = false;
  bool BtScaleEnuble = false;

  // The tap.
  void OnClick();
  void setGameObject();
  void Call_SendMessage();
  engine::Routine scOnClick();
  void destoryObj(engine::GameObject* obj);
  void SendMessageDebugLog();

  const engine::MethodTable& Methods() const override;
};

// The older message button: its own target kinds and a text-array argument. Its busy flag is
// never set, so with a wait every tap sends.
class BtnMng_Df : public engine::Component {
 public:
  bool bWait = false;
  bool bGameMode = false;
  bool bAppMode = false;
  bool bBtnActCommonFlg = false;
  float fWaitSecond = 0.5f;
  MyLib::MyDT::EnumBtnTarget BtnTarget = MyLib::MyDT::EnumBtnTarget::AppManager;
  std::string strTOName;
  std::string strFuncName;
  std::vector<std::string> strArrArg;
  bool bIsHover = false;
  engine::Ref<engine::GameObject> goTarget;
  engine::Ref<engine::GameObject> test;

  void OnClick();
  engine::Routine scOnClick();

  const engine::MethodTable& Methods() const override;

 private:
  void Send();
};

// A tap opens a notice of the stage, at once or after a wait.
class ButtonShowNotify : public ExtendedBehavior {
 public:
  std::string oIndex;
  bool oIsWait = false;
  float oWaitSecond = 0.5f;

  void OnClick();
  void CallShowNotice();

  const engine::MethodTable& Methods() const override;
};

// Message targets that destroy the object they are given.
class DestoryObj : public engine::Component {
 public:
  void destoryObj(engine::GameObject* obj);
  const engine::MethodTable& Methods() const override;
};

class Destory_Fade : public engine::Component {
 public:
  void setDestory_Fade(engine::GameObject* obj);
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
