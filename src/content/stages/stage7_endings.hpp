#pragma once
#include <string>
#include <utility>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage_frame.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"

namespace game {

// The two ends of the last night, run by name from its tables: the normal end (the table
// "Stage7") and the true end (the table "trueend"), each with its view over the game screen, its
// logos on fixed timings, its "first time" record and message, and the tap back to the title.
// Stage7 derives from it and extends Methods() with its own names.
class Stage7Endings : public StageFrame {
 public:
  static constexpr const char* kNormalEndTemplate = "Prefabs/ED/NormalEnd";
  static constexpr const char* kTrueEndTemplate = "Prefabs/ED/TrueEnd";

  std::string index = "1";      // the conversation CustomFunc00 reopens
  bool isTrueEndRoute = false;  // the table is "trueend"
  engine::Ref<engine::GameObject> goStage7_NormalEnd;
  engine::Ref<engine::GameObject> goStage7_TrueEnd;
  engine::Ref<engine::GameObject> goMakerLogo;
  engine::Ref<engine::GameObject> goTrueEndLogo;
  engine::Ref<engine::GameObject> goWhite;
  bool isEDLastStart = false;  // the last conversation of the true end has begun

  // The end scenes' methods, reached by name from the tables and the end views, each with what
  // it does; they are declared below in the same order.
  static constexpr HookNote kHooks[] = {
      {"SetupNormalBG", "the normal-end view early, without its logo"},
      {"SetupNormalEnd", "record, view, logo, first-time message, tap to the title"},
      {"ShowLogo", "the true end: view, music, logos, tap to the white"},
      {"StartEDLast", "from the white's fade-in: the last conversation, once"},
      {"ShowTrueEndMasumi", "the white fades; the first last picture"},
      {"ShowAllLast", "the last picture; its tap records or leaves"},
      {"ShowTrueEndMsg", "records the true end with its message, or leaves"},
      {"ReurnTitle", "back to the title, once however often tapped"},
      {"DelNormalEnd", "both end views go"},
      {"DebugTrueEnd", "the true-end route at \"13\", without the book"},
  };
  void SetupNormalBG();
  void SetupNormalEnd();
  void ShowLogo();
  void StartEDLast();
  void ShowTrueEndMasumi();
  void ShowAllLast();
  void ShowTrueEndMsg();
  void ReurnTitle();
  void DelNormalEnd();
  void DebugTrueEnd();

  const engine::MethodTable& Methods() const override;

 protected:
  // The scene's middle layer; none, with a line naming the hook, without it.
  engine::GameObject* MiddleLayer(const char* hook);
  // The UI camera's taps on or off.
  void Input(bool on);

 private:
  // The named child of an end view; none, with a line naming the hook, when it is not there.
  engine::GameObject* ViewPart(const engine::Ref<engine::GameObject>& view, const char* name, const char* hook);
  // Joins the target's tap handlers: `tapped` while the stage lives.
  void OnTapOf(engine::GameObject* target, void (Stage7Endings::*tapped)());

  void NormalEndLogoIn();
  void CloseNormalEndMsg();
  void NormalEndLeave();
  void MakerLogo();
  void TrueEndLogo();
  void TakeTrueEndTap();
  void TrueEndLogoTapped();
  void TakeLastTap();
  void LastPictureTapped();

  bool normalFirst_ = false;  // "Normal_End" was 0 when the normal end began
  bool toTitle_ = false;      // the way to the title has started
};

// The end views' templates.
void RegisterStage7Endings(engine::World& world);
// What the end scenes play beside the stage's common sounds: for stage 7's audio template.
std::vector<std::pair<std::string, double>> Stage7EndingsAudio();
// The conversations the end scenes open.
void Stage7EndingsOpened(std::vector<OpenedIndex>& out);

}  // namespace game
