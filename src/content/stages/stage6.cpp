/*
 * Drives the sixth stage through three kinds of call: numbered hooks, methods called by name, and
 * the set-up of a room, which RoomCase passes to that room's own method. The hooks place, move and
 * hide the creature and the monster and open conversations. The flags isBG14Gone, isHide and
 * isDagosakuDead carry progress between rooms, so a room set up again matches what has happened.
 * Placed objects are held by references that are tested before use, because a hook can run before
 * its object was placed or after it has gone.
 */
#include "content/stages/stage6.hpp"

#include "content/rooms/bg10.hpp"
#include "content/rooms/bg11.hpp"
#include "content/rooms/bg18.hpp"
#include "content/rooms/bg25.hpp"
#include "engine/audio.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"
#include "foundation/game_const.hpp"
#include "stage/scene_game.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/script_set.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr Vec3 kMonsterScale{0.35f, 0.35f, 0};
constexpr Vec3 kMonsterAt{0, -120, 0};
constexpr float kShake = 0.02f;

void SetShown(const engine::Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

engine::TweenScale* ScaleTween(GameObject* monster) {
  return monster ? monster->GetComponent<engine::TweenScale>() : nullptr;
}

// A copy of the template under the layer, keeping the template's own scale and position.
GameObject* PlaceAsMade(std::string_view path, GameObject* layer) {
  GameObject* obj = MyLib::MyMethod::setInstantiate(path);
  if (!obj) return nullptr;
  Vec3 scale = obj->localScale, position = obj->localPosition;
  if (layer) MyLib::MyMethod::setParrent(obj, layer, scale, position);
  return obj;
}

}  // namespace

// ---- helpers

void Stage6::Arrows(bool on) {
  SetupVerticalArrow(0, on);
  SetupVerticalArrow(1, on);
}

GameObject* Stage6::Layer(bool middle) const {
  auto* holder = mSceneGameController.get();
  if (!holder) return nullptr;
  return middle ? holder->goMiddleObj.get() : holder->goTopObj.get();
}

GameObject* Stage6::Monster(const char* hook) {
  GameObject* monster = goObokosama.get();
  if (!monster) Missing(hook, "the monster");
  return monster;
}

// An effect that is already there is left as it is, hidden or shown, so a caller that cares must
// set that itself afterwards, as CustomFunc12 does.
void Stage6::PlaceEffectIfGone() {
  if (goObokosamaEffect) return;
  if (!PlaceObject(goObokosamaEffect, kObokosamaEffectTemplate, Layer(true)))
    Missing("placing", kObokosamaEffectTemplate);
}

void Stage6::Rumble(float seconds) {
  // Needs a positive time, so a monster without a TweenScale, which yields 0, gives no shake; the
  // cry below is still scheduled.
  if (auto* camera = goCamera.get(); camera && seconds > 0)
    engine::tweening::ShakePosition(camera->gameObject(), {kShake, 0, 0}, seconds);
  Invoke("ObokosasaSE", 1.5);
}

// ---- hooks

void Stage6::CustomFunc00() {
  Arrows(false);
  // Opens "1" until CustomFunc12, NextIndex or CustomFunc17 store "11", "12" or "13"; the other
  // hooks open their conversations without touching index.
  ShowConversationAtIndex(index);
}

void Stage6::CustomFunc01() {
  Arrows(true);
  HideAllBar();
}

void Stage6::CustomFunc02() {
  ShowNavigationBar();
  bRandomMeet = true;
}

void Stage6::CustomFunc03() {
  // The first call opens "3" and sets isHide, so the second opens "4". ClosetTapped sets the same
  // flag, so a hide made there also leads to "4" here.
  if (isHide) {
    ShowConversationAtIndex("4");
    return;
  }
  ShowConversationAtIndex("3");
  isHide = true;
}

void Stage6::CustomFunc04() {
  // c11 is filled by Scene01_bg11, so the doors change only while the room of its last set-up
  // exists; without it the navigation bar still comes back.
  if (bg11* room = c11.get()) {
    SetShown(room->goDoorClose, true);
    SetShown(room->goDoorOpen, false);
  } else {
    Missing("CustomFunc04", "bg11's closet (the room was not set up, or is gone)");
  }
  ShowNavigationBar();
}

void Stage6::CustomFunc05() {
  GameObject* creature = PlaceObject(goStage6_Oboko, kStage6ObokoTemplate, Layer(false));
  if (!creature) Missing("CustomFunc05", kStage6ObokoTemplate);
  // Cleared when the placing failed, so CustomFunc06 stops at its check and does not restyle an
  // older sprite.
  uisStage6_Oboko = creature ? creature->GetComponent<engine::Sprite>() : nullptr;
  world().audio().PlaySound(GameConst::sKutyakutya);
}

void Stage6::CustomFunc06() {
  // Stopped before the check below, so the sound ends even if the creature is missing.
  world().audio().Stop(GameConst::sKutyakutya);
  GameObject* creature = goStage6_Oboko.get();
  engine::Sprite* sprite = uisStage6_Oboko.get();
  if (!creature || !sprite) return Missing("CustomFunc06", "the creature over bg12");
  // The rocking tween writes the position as it runs and would pull the creature away from the 0,
  // 0 set below.
  if (auto* wander = creature->GetComponent<engine::TweenPosition>()) wander->SetEnabled(false);
  sprite->spriteName = "bg12_dabosaku";
  sprite->width = 640;
  sprite->height = 1136;
  isDagosakuDead = true;
  creature->localPosition = {0, 0, 0};
  ui::ReplaceTap(creature, Opens("6"));
}

void Stage6::CustomFunc07() {
  // Lets the hook work when CustomFunc05 was passed over, since CustomFunc06 needs both the object
  // and its sprite.
  if (!goStage6_Oboko) CustomFunc05();
  CustomFunc06();
  ShowNavigationBar();
  bRandomMeet = true;
}

void Stage6::CustomFunc08() {
  Arrows(false);
  ShowConversationAtIndex("8");
}

void Stage6::CustomFunc09() {
  ShowConversationAtIndex("9");
  // A monster left from before would stay on screen for good once the field forgets it.
  DelPlaced(goObokosama);
  GameObject* monster = MyLib::MyMethod::setInstantiate(kObokosamaTemplate);
  if (!monster) return Missing("CustomFunc09", kObokosamaTemplate);
  auto* grow = ScaleTween(monster);
  // Held back until CustomFunc11 enables it, so the monster stays small in the distance.
  if (grow) grow->SetEnabled(false);
  MyLib::MyMethod::setParrent(monster, Layer(true), kMonsterScale, kMonsterAt);
  goObokosama = monster;
  // Taken after setParrent, so growth starts from the scale the monster has on the layer, not the
  // template's; z keeps the tween's own start.
  if (grow) grow->from = {monster->localScale.x, monster->localScale.y, grow->from.z};
}

void Stage6::CustomFunc10() { ShowConversationAtIndex("10"); }

void Stage6::CustomFunc11() {
  GameObject* monster = Monster("CustomFunc11");
  auto* grow = ScaleTween(monster);
  // The growth time also sets the length of the shake and of the rise, so the three run side by
  // side. Without a tween it is 0.
  float seconds = grow ? grow->duration : 0.f;
  if (grow) grow->SetEnabled(true);
  Rumble(seconds);
  // A new copy replaces any earlier effect, where PlaceEffectIfGone would keep the old one.
  DelPlaced(goObokosamaEffect);
  goObokosamaEffect = PlaceAsMade(kObokosamaEffectTemplate, Layer(true));
  if (!goObokosamaEffect) Missing("CustomFunc11", kObokosamaEffectTemplate);
  if (!monster) return;
  monster->localPosition = kMonsterAt;
  engine::tweening::MoveTo(monster, {kMonsterAt.x, 0, kMonsterAt.z}, seconds);
}

void Stage6::CustomFunc12() {
  if (auto* camera = goCamera.get()) engine::tweening::Stop(camera->gameObject());
  if (GameObject* monster = Monster("CustomFunc12")) monster->SetActive(false);
  // Placed, then hidden, so that CustomFunc13 has an effect to show again.
  PlaceEffectIfGone();
  SetShown(goObokosamaEffect, false);
  // The stage may go within the second, so the wait holds a reference and checks it before use;
  // index changes only when "11" opens.
  engine::Ref<Stage6> self = this;
  Wait(1.0f, [self] {
    if (!self) return;
    self->index = "11";
    self->ShowConversationAtIndex("11");
  });
}

void Stage6::CustomFunc13() {
  GameObject* monster = Monster("CustomFunc13");
  auto* grow = ScaleTween(monster);
  if (monster) monster->SetActive(true);
  if (grow) {
    grow->SetEnabled(true);
    grow->PlayForward();
  }
  Rumble(grow ? grow->duration : 0.f);
  SetShown(goObokosamaEffect, true);
}

void Stage6::CustomFunc14() {
  GameObject* monster = Monster("CustomFunc14");
  if (!monster) return;
  monster->localScale = {1.5f, 1.5f, 1.5f};
  monster->SetActive(true);
  // A growth still running would write its own scale over the 1.5.
  if (auto* grow = ScaleTween(monster)) grow->SetEnabled(false);
}

void Stage6::CustomFunc15() {
  GameObject* front = goImageFront.get();
  if (!front) return Missing("CustomFunc15", "the front-image layer");
  if (!PlaceObject(goGuageOverBlood, kGuageOverBloodTemplate, front)) Missing("CustomFunc15", kGuageOverBloodTemplate);
  front->SetActive(true);
}

void Stage6::CustomFunc16() {
  // The monster is only made inactive and stays in its field, so CustomFunc13 or CustomFunc14 can
  // bring it back; the effect is deleted.
  HideOboko();
  if (GameObject* front = goImageFront.get()) front->SetActive(false);
  DelPlaced(goObokosamaEffect);
}

void Stage6::CustomFunc17() {
  // A skip of the scene jumps over the row whose call takes the effect down: take it down here too.
  CustomFunc16();
  // Deleted after CustomFunc16, whose HideOboko looks the monster up and would report it as
  // missing.
  DelPlaced(goObokosama);
  index = "13";
  ShowConversationAtIndex("13");
}

void Stage6::NextIndex() {
  PlaceEffectIfGone();
  index = "12";
  ShowConversationAtIndex("12");
}

// ---- other operations

void Stage6::HideOboko() {
  if (auto* camera = goCamera.get()) engine::tweening::Stop(camera->gameObject());
  if (GameObject* monster = Monster("HideOboko")) monster->SetActive(false);
}

void Stage6::SetupBg18Door() {
  if (auto* bottom = mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr) {
    bottom->HideNavigationBar();
  } else {
    Missing("SetupBg18Door", "the bottom view");
  }
  // The move comes first: ShowRoom then shows the room mCurrentFloor stands on after it. A missing
  // bottom view is reported but does not stop the move.
  MoveToBg22();
  if (!mCurrentFloor.empty()) ShowRoom(mCurrentFloor.Current());
}

void Stage6::DelStage6_Oboko() {
  DelPlaced(goStage6_Oboko);
  uisStage6_Oboko.reset();
}

void Stage6::CleanUp() {
  DelStage6_Oboko();
  DelPlaced(goGuageOverBlood);
  DelPlaced(goObokosamaEffect);
  DelPlaced(goObokosama);
  c11.reset();
}

// ---- room cases

void Stage6::RoomCase(StageScene phase, const std::string& room, GameObject* obj) {
  if (phase != StageScene::Scene01) return;
  RunCase<Stage6>(*this,
                  {{"bg10", &Stage6::Scene01_bg10},
                   {"bg11", &Stage6::Scene01_bg11},
                   {"bg12", &Stage6::Scene01_bg12},
                   {"bg14", &Stage6::Scene01_bg14},
                   {"bg18", &Stage6::Scene01_bg18},
                   {"bg25", &Stage6::Scene01_bg25}},
                  room, obj);
}

void Stage6::Scene01_bg10(GameObject* obj) { OfferEDItem(ScriptOf<bg10>(obj, "bg10 ED item")); }

void Stage6::Scene01_bg11(GameObject* obj) {
  bg11* room = ScriptOf<bg11>(obj, "SetupRoomScene01 bg11");
  c11 = room;
  if (!room) return;
  engine::Ref<Stage6> self = this;
  room->SetupClosetTorriger([self] {
    if (self) self->ClosetTapped();
  });
  if (!isHide) return;
  // Hidden once already: the shut door no longer opens, and the closet answers with "4".
  if (GameObject* door = room->goDoorClose.get())
    if (auto* collider = door->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
  GameObject* inside = room->goClosetTorriger.get();
  if (!inside) return Missing("SetupRoomScene01 bg11", "the closet's tap area");
  inside->SetActive(true);
  engine::Ref<bg11> r = room;
  // Takes over from ClosetTapped, which does nothing once isHide is set. The room is held by
  // reference, as it may be gone when the tap comes.
  ui::ReplaceTap(inside, [self, r] {
    if (!self) return;
    self->ShowConversationAtIndex("4");
    if (bg11* closet = r.get()) {
      SetShown(closet->goDoorOpen, false);
      SetShown(closet->goDoorClose, true);
    }
  });
}

void Stage6::ClosetTapped() {
  // A tap counts only after bg14 has been visited, and only once: with isBG14Gone false nothing
  // happens, the first tap after the visit opens "3", and later ones return here.
  if (isHide || !isBG14Gone) return;
  ShowConversationAtIndex("3");
  isHide = true;
  bg11* room = c11.get();
  if (!room) return Missing("the closet", "bg11's script");
  ui::ReplaceTap(room->goDoorClose.get(), Opens("4"));
}

void Stage6::Scene01_bg12(GameObject*) {
  if (!isBG12Gone) {
    bRandomMeet = false;
    isBG12Gone = true;
    ShowConversationAtIndex("5");
    return;
  }
  if (isDagosakuDead) {
    // The creature is placed again, feeding, and stilled at once. CustomFunc06 needs the object
    // and sprite from CustomFunc05 and stops the sound that it started.
    CustomFunc05();
    CustomFunc06();
  }
}

void Stage6::Scene01_bg14(GameObject*) {
  if (!isBG14Gone) {
    SetupVerticalArrow(0, false);
    ShowConversationAtIndex("2");
    isBG14Gone = true;
    bRandomMeet = false;
  }
  // Arrow 0 is put off at each visit until isHide is set.
  if (!isHide) SetupVerticalArrow(0, false);
  if (isDagosakuDead) {
    bRandomMeet = false;
    SetupVerticalArrow(0, false);
    ShowConversationAtIndex("7");
  }
}

void Stage6::Scene01_bg18(GameObject* obj) {
  bg18* room = ScriptOf<bg18>(obj, "SetupRoomScene01 bg18");
  if (!room) return;
  engine::Ref<Stage6> self = this;
  auto door = [self] {
    if (self) self->SetupBg18Door();
  };
  room->SetupButtonGoAhead(door);
  // One handler: what the room and the call above put on the button would run it twice.
  ui::ReplaceTap(room->oButtonGoAhead.get(), door);
}

void Stage6::Scene01_bg25(GameObject* obj) { OfferProfileCard(ScriptOf<bg25>(obj, "bg25 profile card")); }

// ---- by name

const engine::MethodTable& Stage6::Methods() const {
  // Built on the first call and shared by every Stage6 after that, so nothing tied to one instance
  // may be put in it. Each name has to match the string its caller uses.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->StageFrame::Methods());
    t.Add("NextIndex", &Stage6::NextIndex)
        .Add("HideOboko", &Stage6::HideOboko)
        .Add("SetupBg18Door", &Stage6::SetupBg18Door)
        .Add("DelStage6_Oboko", &Stage6::DelStage6_Oboko);
    return t;
  }();
  return table;
}

// ---- templates and registration

void RegisterStage6(engine::World& world) {
  StageRegistry::Register(Stage6::kStage, [](GameObject& object) -> StageBase* { return object.AddComponent<Stage6>(); });
  std::vector<std::pair<std::string, double>> sounds = {{GameConst::sKutyakutya, 4.0}};
  for (const char* sound : {"fusuma", "giii", "gishi", "katya", "kaijyou", "akanai"}) sounds.emplace_back(sound, 1.0);
  RegisterStageAudio(world, Stage6::kStage, sounds);
  // The creature hunched over its meal, rocking as it feeds; a tap on it is the stage's to bind.
  world.RegisterTemplate(kStage6ObokoTemplate, [](GameObject& root) {
    PlacedSprite(root, "Atlas_Stage6", "bg12_oboko", 40, -260, 360, 300, 15);
    auto* rock = root.AddComponent<engine::TweenPosition>();
    // Read after PlacedSprite has set the root up, so the rocking starts at the sprite's own
    // place; from y -260 to -248 it moves 12 units in 0.6 s and then back.
    rock->from = root.localPosition;
    rock->to = {40, -248, 0};
    rock->duration = 0.6f;
    rock->style = engine::Tweener::Style::PingPong;
  });
  // Blood running down the screen from its edges; it takes no taps.
  world.RegisterTemplate(kGuageOverBloodTemplate, [](GameObject& root) {
    auto* texture = root.AddComponent<engine::Texture>();
    texture->width = engine::kScreenWidth;
    texture->height = engine::kScreenHeight;
    texture->depth = 2;
    texture->SetTexture("BG/effect_blood");
  });
}

void Stage6Opened(std::vector<OpenedIndex>& out) {
  // Kept by hand: a key has a row for each situation that opens it, so "3" and "4" appear twice. A
  // new call that opens a conversation needs its row here.
  const std::vector<std::pair<const char*, const char*>> stage = {
      {"1", "Stage6.CustomFunc00"},
      {"2", "Stage6.SetupRoomScene01 bg14"},
      {"3", "Stage6.CustomFunc03"},
      {"3", "Stage6 closet of bg11"},
      {"4", "Stage6.CustomFunc03 when hidden"},
      {"4", "Stage6 bg11 after hiding"},
      {"5", "Stage6.SetupRoomScene01 bg12"},
      {"6", "Stage6.CustomFunc06 the creature's tap"},
      {"7", "Stage6.SetupRoomScene01 bg14 after the change"},
      {"8", "Stage6.CustomFunc08"},
      {"9", "Stage6.CustomFunc09"},
      {"10", "Stage6.CustomFunc10"},
      {"11", "Stage6.CustomFunc12"},
      {"12", "Stage6.NextIndex"},
      {"13", "Stage6.CustomFunc17"},
  };
  for (const auto& [index, where] : stage) out.push_back({"Stage6", index, where});
}

}  // namespace game
