/*
 * Plays a story from its logo to its close. After the logo, or a skip of it, StartPlayer hands
 * over to the base class's conversation player, whose table calls back through the CustomFunc
 * hooks to jump, open a choice or start an ending. The member index ties these together: Jump and
 * selectChoice write it, and selectChoice also reads it to tell which choice is open. The damage
 * ending and the ending panels wait for a tap, then close through EndAfterStory, which runs
 * OnClose.
 */
#include "screens/gallery/short_story.hpp"

#include "content/rooms/bg10.hpp"
#include "content/rooms/bg18.hpp"
#include "engine/audio.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"
#include "foundation/helpers.hpp"
#include "stage/stage_ui.hpp"

namespace game {

using engine::GameObject;
using engine::TweenAlpha;

const engine::MethodTable& ShortStory::Methods() const {
  // The hooks dispatch to this class through the base's entries; these are the story's own.
  static const engine::MethodTable table = [this] {
    // Built once, on the first call, and shared by all instances: the entries are member pointers,
    // so no object is kept. The base's table goes in as the parent.
    engine::MethodTable t(&this->GalleryConversatiobBase::Methods());
    t.Add("startLogoAlpha", &ShortStory::startLogoAlpha)
        .Add("scLogoAlpha", &ShortStory::scLogoAlpha)
        .Add("skipLogoAlpha", &ShortStory::skipLogoAlpha)
        .Add("selectChoice", &ShortStory::selectChoice)
        .Add("Start_SS_Ending", &ShortStory::Start_SS_Ending)
        .Add("End_SS_Ending", &ShortStory::End_SS_Ending)
        .Add("endStory", &ShortStory::endStory)
        .Add("ShowEffectDamages", &ShortStory::ShowEffectDamages);
    return t;
  }();
  return table;
}

// ---- the logo

void ShortStory::Start() {
  // Set before anything plays, as StartPlayer puts it in its event as "Stage10000". The base's
  // Start is not called here but held back until StartPlayer.
  mCurrentStage = kTable;
  Wait(0.5f, [this] { startLogoAlpha(); });
}

void ShortStory::startLogoAlpha() {
  // A skip during the first half second has started the story already.
  if (playerStarted()) return;
  // Started by name, the same one skipLogoAlpha passes to StopRoutine.
  StartRoutine("scLogoAlpha");
}

engine::Routine ShortStory::scLogoAlpha() {
  world().audio().PlaySound("subtitle");
  TweenAlpha::Begin(goLogo.get(), fAlhpaTime, 1);
  // Twice the fade time: at 2.5 s the logo fades in for 2.5 s and stands for 2.5 s more. The
  // second wait is as long, so the player starts about 10 s after the routine.
  co_await engine::WaitSeconds(2 * fAlhpaTime);
  TweenAlpha::Begin(goLogo.get(), fAlhpaTime, 0);
  world().audio().PlayMusic("bgm_onsen", 1.0f, 0, true);
  co_await engine::WaitSeconds(2 * fAlhpaTime);
  StartPlayer();
  co_await engine::WaitSeconds(1.5);
  // Only the component goes off. Its object stays active, since the rooms ShownRoom looks for are
  // below it.
  if (auto* bg = goTextureBG.get()) bg->SetEnabled(false);
}

void ShortStory::skipLogoAlpha() {
  // Once the story plays, the logo's tap has nothing left to skip.
  if (playerStarted()) {
    world().log().Info("ShortStory: the story has started; the skip does nothing");
    return;
  }
  world().audio().Stop("subtitle");
  world().audio().PlayMusic("bgm_onsen", 1.0f, 0, true);
  if (auto* logo = goLogo.get()) {
    if (auto* tween = logo->GetComponent<TweenAlpha>()) world().Destroy(tween);
  }
  // Must come before StartPlayer: left alive, the routine would reach its own StartPlayer and
  // start the story a second time. In the first half second there is no routine yet, and the check
  // in startLogoAlpha covers that case.
  StopRoutine("scLogoAlpha");
  if (auto* logo = goLogo.get()) world().Destroy(logo);
  goLogo.reset();
  StartPlayer();
  // The stopped routine no longer reaches its last step, so the same 1.5 s delay is made here.
  Wait(1.5f, [this] {
    if (auto* bg = goTextureBG.get()) bg->SetEnabled(false);
  });
}

void ShortStory::StartPlayer() {
  world().events().Emit("story_start", {{"table", "Stage" + std::to_string(mCurrentStage)}});
  GalleryConversatiobBase::Start();
}

// ---- jumps

void ShortStory::Jump(const std::string& target) {
  if (auto* label = lb_Typing.get()) label->text.clear();
  // Kept in step with the conversation shown, as selectChoice later compares it with "8".
  index = target;
  ShowConversationAtIndex(target);
}

// Searches only below the background's object and returns the first match. Null stands for no
// background as well as for no such room, so callers must check it.
GameObject* ShortStory::ShownRoom(const std::string& tag) {
  auto* bg = goTextureBG.get();
  auto found = bg ? TagSearchExtensions::FindChildrenByTag(bg->gameObject(), {tag}) : std::vector<GameObject*>{};
  if (found.empty()) {
    world().log().Warning("ShortStory: no room tagged " + tag + " is shown; it stays as it is");
    return nullptr;
  }
  return found.front();
}

void ShortStory::CustomFunc00() { Jump("1"); }
void ShortStory::CustomFunc01() { Jump("2"); }
void ShortStory::CustomFunc02() { Jump("3"); }
void ShortStory::CustomFunc03() { Jump("4"); }
void ShortStory::CustomFunc04() { Jump("5"); }

void ShortStory::CustomFunc05() {
  // The jump comes first, so a missing room or script loses only the changes to the room; the
  // conversation still goes on.
  Jump("6");
  GameObject* room = ShownRoom("bg18");
  auto* script = room ? room->GetComponent<bg18>() : nullptr;
  if (room && !script) world().log().Warning("ShortStory: the room tagged bg18 has no bg18 script");
  if (!script) return;
  if (auto* ahead = script->oButtonGoAhead.get()) ahead->SetActive(false);
  if (auto* door = script->oSpriteDoor.get()) door->spriteName = "bg18_tpbira1";
}

void ShortStory::CustomFunc06() { Jump("7"); }

void ShortStory::CustomFunc07() {
  // The "8" stored by this jump is what marks the first choice for selectChoice.
  Jump("8");
  GameObject* room = ShownRoom("bg10");
  auto* script = room ? room->GetComponent<bg10>() : nullptr;
  if (room && !script) world().log().Warning("ShortStory: the room tagged bg10 has no bg10 script");
  if (!script) return;
  if (auto* back = script->oButtonGoBack.get()) back->SetActive(false);
}

void ShortStory::CustomFunc11() {
  if (auto* front = goImageFront.get()) front->SetActive(false);
  Jump("12");
}

// ---- choices

void ShortStory::OpenChoice() {
  // Lets selectChoice take an answer again; the choice before left it true.
  bChoice = false;
  if (auto* b = oButtonSkipConversation.get()) b->SetActive(false);
  if (auto* b = oButtonSkip.get()) b->SetActive(false);
  ChangeConversation();
  if (auto* choice = goChoice.get()) choice->SetActive(true);
}

void ShortStory::CustomFunc08() { OpenChoice(); }

void ShortStory::CustomFunc10() {
  OpenChoice();
  // Both choices share one panel, so what the first left behind is undone here: the panel's tween
  // is rewound, and the answers are made opaque again and given new pictures.
  GameObject* choice = goChoice.get();
  if (!choice) return;
  if (auto* sprite = choice->GetComponent<engine::Sprite>()) sprite->SetAlpha(0);
  if (auto* tween = choice->GetComponent<TweenAlpha>()) {
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  const std::pair<const char*, const char*> answers[] = {{"Choice1", "answer03"}, {"Choice2", "answer04"}};
  for (const auto& [name, picture] : answers) {
    GameObject* answer = choice->Find(name);
    if (!answer) continue;
    ui::SetAlpha(answer, 1);
    if (GameObject* p = answer->Find("Sprite"))
      if (auto* s = p->GetComponent<engine::Sprite>()) s->spriteName = picture;
  }
}

namespace {
void Replay(TweenAlpha* tween) {
  if (!tween) return;
  tween->SetEnabled(true);
  tween->ResetToBeginning();
  tween->PlayForward();
}
}  // namespace

engine::Routine ShortStory::selectChoice(int answer) {
  if (bChoice) co_return;
  world().audio().PlaySound("button");
  // One duration serves both waits below; without the tween it is 0 and only the final half second
  // remains.
  float d = taChoice1 ? taChoice1->duration : 0.0f;
  // Set before the first wait, so a second tap while the answers fade returns at the check above.
  bChoice = true;
  world().events().Emit("choice", {{"answer", answer}});
  // With index at "8" the first choice is open; any other value means the second. Answer 2 thus
  // leads to "10" from "8" and to "13" otherwise. An answer other than 1 or 2 leaves index alone,
  // and the same conversation is shown again.
  if (answer == 1 || answer == 2) {
    if (answer == 1) {
      index = index == "8" ? "9" : "11";
    } else {
      index = index == "8" ? "10" : "13";
    }
    // The answer not taken goes first, the one taken follows.
    Replay(answer == 1 ? taChoice2.get() : taChoice1.get());
    co_await engine::WaitSeconds(d);
    Replay(answer == 1 ? taChoice1.get() : taChoice2.get());
  }
  co_await engine::WaitSeconds(d);
  if (auto* choice = goChoice.get()) choice->SetActive(false);
  co_await engine::WaitSeconds(0.5);
  ShowConversationAtIndex(index);
}

// ---- the damage ending

void ShortStory::CustomFunc09() {
  if (auto* b = oButtonSkipConversation.get()) b->SetActive(false);
  if (auto* b = oButtonSkip.get()) b->SetActive(false);
  ShowCharacterImage("3", "2", "9", "1", 0.5f);
  ChangeConversation();
  ShowEffectDamages();
}

void ShortStory::ShowEffectDamages() {
  GameObject* blood = AddChild(gameObject(), mTexturePrefabsRef);
  GameObject* speed = AddChild(gameObject(), mTexturePrefabsRef);
  if (auto* t = blood ? blood->GetComponent<engine::Texture>() : nullptr) {
    t->SetTexture(LoadTexture("BG/effect_blood"));
    t->depth = 304;
  }
  if (auto* t = speed ? speed->GetComponent<engine::Texture>() : nullptr) {
    t->SetTexture("BG/effect_speed");
    t->depth = 301;
  }
  // PingPong runs the fade back and forth, 0.2 s each way, until the object is destroyed below.
  if (auto* pulse = TweenAlpha::Begin(speed, 0.2f, 0)) pulse->style = engine::Tweener::Style::PingPong;
  // The callback runs three seconds later, so it holds Refs and checks each object again instead
  // of keeping raw pointers.
  engine::Ref<GameObject> bloodRef = blood, speedRef = speed;
  Wait(3.0f, [this, bloodRef, speedRef] {
    if (auto* b = bloodRef.get()) {
      TweenAlpha::Begin(b, 0.5f, 0);
      // The same 0.5 s as the fade, so the object goes once it is transparent.
      world().Destroy(b, 0.5);
    }
    if (auto* s = speedRef.get()) world().Destroy(s);
    if (auto* window = goConversation.get()) window->SetActive(false);
    // Comes before "gameover", which it would otherwise cut off too.
    world().audio().StopAll();
    world().audio().PlaySound("gameover");
    GameObject* panel = AddChild(gameObject(), "Prefabs/Gallery/GameOver");
    goGameOver = panel;
    if (!panel) {
      world().log().Error("ShortStory: no game-over panel template");
      return;
    }
    if (auto* p = panel->GetComponent<engine::Panel>()) p->depth = 101;
    AddEventListener(panel->Find("Button_End"), "button", [this] { endStory(); });
  });
}

// ---- the ending panels

void ShortStory::CustomFunc12() { StartRoutine("Start_SS_Ending", 1); }
void ShortStory::CustomFunc13() { StartRoutine("Start_SS_Ending", 2); }

engine::Routine ShortStory::Start_SS_Ending(int ending) {
  // One ending panel at a time: goEDPanel stays set until End_SS_Ending has closed it.
  if (goEDPanel) co_return;
  GameObject* middle = MiddleLayer();
  if (auto* window = goConversation.get()) window->SetActive(false);
  GameObject* panel = MyLib::MyMethod::setInstantiate("Prefabs/Gallery/EDPanel");
  if (!panel) {
    world().log().Error("ShortStory: no ending panel template");
    co_return;
  }
  goEDPanel = panel;
  GameObject* picture = panel->Find("Sprite");
  // Ending 1 puts in its own picture and logo; ending 2 keeps the template's.
  if (ending == 1) {
    if (auto* s = picture ? picture->GetComponent<engine::Sprite>() : nullptr) s->spriteName = "event_siori";
    if (GameObject* logo = panel->Find("Logo_ED"))
      if (auto* s = logo->GetComponent<engine::Sprite>()) s->spriteName = "event_siori_logo";
  }
  MyLib::MyMethod::setParrent(panel, middle, {1, 1, 1}, panel->localPosition);
  // Unlike the end of the logo, this turns off the whole object, and the rooms below it go with
  // it.
  if (auto* bg = goTextureBG.get()) bg->gameObject()->SetActive(false);
  world().events().Emit("ending_panel", {{"ending", ending}});
  engine::Ref<ShortStory> self = ref<ShortStory>();
  ui::ReplaceTap(picture, [self] {
    if (self) self->StartRoutine("End_SS_Ending");
  });
  co_await engine::WaitSeconds(5.0);
  if (auto* collider = picture ? picture->GetComponent<engine::BoxCollider>() : nullptr) collider->SetEnabled(true);
}

engine::Routine ShortStory::End_SS_Ending() {
  GameObject* panel = goEDPanel.get();
  if (!panel) co_return;
  GameObject* picture = panel->Find("Sprite");
  // Off before the wait, so taps during the fade do not run this routine again.
  if (auto* collider = picture ? picture->GetComponent<engine::BoxCollider>() : nullptr) collider->SetEnabled(false);
  float d = 0;
  if (auto* tween = panel->GetComponent<TweenAlpha>()) {
    d = tween->duration;
    tween->PlayReverse();
  }
  co_await engine::WaitSeconds(d);
  // Fetched again through the Ref, since the panel may have been destroyed during the wait.
  if (auto* p = goEDPanel.get()) world().Destroy(p);
  goEDPanel.reset();
  EndAfterStory();
}

// ---- the close

void ShortStory::EndAfterStory() {
  // The damage ending arrives here with goGameOver set, the ending panels with it empty, so each
  // part is checked before it is removed. OnClose runs last, when the panel and the rooms have
  // been dealt with.
  if (auto* over = goGameOver.get()) world().Destroy(over);
  goGameOver.reset();
  if (auto* bg = goTextureBG.get()) RemoveAllChild(bg->gameObject());
  if (OnClose) OnClose();
}

void ShortStory::endStory() { EndAfterStory(); }

}  // namespace game
