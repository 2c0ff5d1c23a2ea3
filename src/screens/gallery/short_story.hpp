#pragma once
#include <string>

#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "content/content.hpp"
#include "engine/tween/tweens.hpp"
#include "screens/gallery/gallery_conversation_base.hpp"

namespace game {

// The hot-spring short story: a timed logo, jumps between conversations, two choices of two
// answers, a damage ending with its own game-over panel, and two ending panels.
class ShortStory : public GalleryConversatiobBase {
 public:
  static constexpr int kTable = 10000;

  engine::Ref<engine::GameObject> goLogo;
  engine::Ref<engine::GameObject> goChoice;
  engine::Ref<engine::TweenAlpha> taChoice1;
  engine::Ref<engine::TweenAlpha> taChoice2;
  engine::Ref<engine::GameObject> goGameOver;
  engine::Ref<engine::GameObject> goEDPanel;
  float fAlhpaTime = 2.5f;
  std::string index = "6";
  bool bChoice = false;

  // The hooks its table calls by name, each with what it does.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "conversation \"1\""},
      {"CustomFunc01", "conversation \"2\""},
      {"CustomFunc02", "conversation \"3\""},
      {"CustomFunc03", "conversation \"4\""},
      {"CustomFunc04", "conversation \"5\""},
      {"CustomFunc05", "\"6\"; bg18's way ahead hidden, its door shut"},
      {"CustomFunc06", "conversation \"7\""},
      {"CustomFunc07", "\"8\"; bg10's way back hidden"},
      {"CustomFunc08", "the first choice: two answers, \"9\" or \"10\""},
      {"CustomFunc09", "the damage ending: blood on the screen, then the game-over panel"},
      {"CustomFunc10", "the second choice: two answers, \"11\" or \"13\""},
      {"CustomFunc11", "the front image gone, \"12\""},
      {"CustomFunc12", "the first ending panel, Shiori's"},
      {"CustomFunc13", "the second ending panel"},
      {"EndAfterStory", "the story closes"},
  };
  void CustomFunc08() override;
  // The start-up hook: the logo first; the player starts when it has gone (or is skipped).
  void Start() override;
  void CustomFunc05() override;
  void CustomFunc12() override;
  void CustomFunc00() override;
  void CustomFunc01() override;
  void CustomFunc11() override;
  void CustomFunc04() override;
  void CustomFunc09() override;
  void CustomFunc10() override;
  void CustomFunc02() override;
  void CustomFunc06() override;
  void CustomFunc07() override;
  void CustomFunc03() override;
  void CustomFunc13() override;
  void EndAfterStory() override;

  void startLogoAlpha();
  engine::Routine scLogoAlpha();
  void skipLogoAlpha();
  engine::Routine selectChoice(int answer);
  engine::Routine Start_SS_Ending(int ending);
  engine::Routine End_SS_Ending();
  void endStory();
  void ShowEffectDamages();

  const engine::MethodTable& Methods() const override;

 private:
  void Jump(const std::string& target);
  void OpenChoice();
  void StartPlayer();
  // The room under the background with the tag, or none (with a log line).
  engine::GameObject* ShownRoom(const std::string& tag);
};

}  // namespace game
