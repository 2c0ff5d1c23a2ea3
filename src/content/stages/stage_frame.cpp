/*
 * Runs what stages 1 to 7 have in common: the starting floor, walking between rooms, the set-up of
 * a room once it is shown, and the collectibles. Differences between stages sit in one table of
 * rules, looked up by StageNumber(), and in virtual hooks such as RoomCase that a stage overrides.
 * Navigation and go-to take the same path: move the floor's cursor or change the floor, show the
 * cursor's room, then call SetupRoom if the current phase allows it. The rest registers the mirror
 * shard and the audio templates, which gather sounds across stages that share one.
 */
#include "content/stages/stage_frame.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "foundation/game_const.hpp"
#include "stage/scene_game.hpp"
#include "stage/script_set.hpp"
#include "stage/stage_audio.hpp"

namespace game {

using engine::GameObject;

namespace {

// Packs phase numbers counted from 1 into bits counted from 0, to match StageScene, where Scene01
// is 0. Phases({3, 4, 5}) sets bits 2, 3 and 4, which is 28. A phase of 0 would give a negative
// shift.
constexpr unsigned Phases(std::initializer_list<int> phases) {
  unsigned bits = 0;
  for (int p : phases) bits |= 1u << (p - 1);
  return bits;
}

// Stage by stage: phases, Nav, Go, gauge step, secret floor, the hot-spring talk, the start, the
// collectibles.
const std::array<FrameRules, 7>& AllRules() {
  using G = GlobalData;
  // Values go by position in FrameRules, and row n has to be stage n + 1, since FrameRulesOf
  // indexes by stage number. Stage 3 reads: five phases, navigation sets rooms up in all of them,
  // go-to only from the third, and card 2 opens talk "28" with its tag on hook 16. Stages without
  // a card have hook -1, which matches no CustomFunc.
  static const std::array<FrameRules, 7> rules = {{
      {1, 3, Phases({1, 2, 3}), Phases({1, 2}), true, false, "8", &G::Map_Floor2, 0, 1, "bg15", 0, 1, "24", 15},
      {2, 1, Phases({1}), Phases({1}), true, false, "", &G::Map_Floor2, 1, -1, "", 1, 0, "", -1},
      {3, 5, Phases({1, 2, 3, 4, 5}), Phases({3, 4, 5}), true, false, "", &G::Map_Floor2, 0, 1, "", 2, 2, "28", 16},
      {4, 1, Phases({1}), Phases({1}), true, true, "", &G::Map_FloorSecet, 1, 1, "", 3, 3, "21", 17},
      {5, 1, Phases({1}), Phases({1}), true, true, "", &G::Map_FloorSecet, 4, -1, "", 4, 0, "", -1},
      {6, 1, Phases({1}), Phases({1}), true, true, "", &G::Map_FloorSecet, 0, -1, "", 5, 4, "14", 18},
      {7, 1, Phases({1}), Phases({1}), false, true, "", &G::Map_Floor2_Outsite, 0, -1, "", 6, 0, "", -1},
  }};
  return rules;
}

// Scene01 has the value 0, so phase 2 of the enum becomes "Scene03".
std::string PhaseName(StageScene phase) { return "Scene0" + std::to_string(static_cast<int>(phase) + 1); }

}  // namespace

const FrameRules* FrameRulesOf(int stage) {
  if (stage < 1 || stage > 7) return nullptr;
  return &AllRules()[static_cast<size_t>(stage - 1)];
}

// A stage number outside 1 to 7 gets the default rules, so callers need no null check. The
// reference points to static data and stays valid after the stage object is gone.
const FrameRules& StageFrame::rules() const {
  static const FrameRules none{};
  const FrameRules* r = FrameRulesOf(StageNumber());
  return r ? *r : none;
}

// Logs an error and returns null when the global data is absent; callers then leave the floor as
// it was.
GlobalData* StageFrame::Maps() {
  auto* data = GlobalData::Instance();
  if (!data) world().log().Error("Stage" + std::to_string(mCurrentStage) + ": no GlobalData, no floor maps");
  return data;
}

const engine::MethodTable& StageFrame::Methods() const {
  static const engine::MethodTable table = [this] {
    // Names StageBase::Methods outright, because a plain Methods() call is virtual and would come
    // back to this function or an override. The table is built once, on first use, and serves
    // every stage that shares the frame.
    engine::MethodTable t(&this->StageBase::Methods());
    t.Add("Button_Go_Clicked", &StageFrame::Button_Go_Clicked);
    return t;
  }();
  return table;
}

// ---- start and end

void StageFrame::Start() {
  // Set before the base start-up, so the stage number is already in place while that runs.
  mCurrentStage = StageNumber();
  StageBase::Start();
  const FrameRules& r = rules();
  mCurrentScene = StageScene::Scene01;
  // The floor comes first, since the cursor is a position on it. A startCursor of -1 leaves the
  // cursor where SetupFloor put it, and an empty header leaves the room name alone. StartSteps
  // runs even when no floor could be set up.
  if (auto* data = Maps(); data && r.startMap) {
    SetupFloor(data->*r.startMap, r.startIndex);
    if (r.startCursor >= 0) mCurrentFloor.CurrentIndex(r.startCursor);
    if (*r.startHeader) SetupRoomName(r.startHeader);
  }
  StartSteps();
}

void StageFrame::OnDestroy() {
  // The stage's own clean-up goes first, while the base part is still intact.
  CleanUp();
  StageBase::OnDestroy();
}

// ---- moving between rooms

void StageFrame::ButtonNavigationClicked(NavigationDirection dir) {
  if (mCurrentFloor.empty()) {
    world().log().Warning("navigation without a floor");
    return;
  }
  // Any direction other than Right counts as a step back.
  if (dir == NavigationDirection::Right) {
    mCurrentFloor.MoveNext();
  } else {
    mCurrentFloor.MovePrevious();
  }
  GameObject* room = ShowRoom(mCurrentFloor.Current());
  // The room is shown in every phase, but set up only in those the rules name. Without the set-up
  // no room case runs and no gauge step is spent.
  if (rules().Nav(mCurrentScene)) SetupRoom(mCurrentScene, room);
}

void StageFrame::Button_Go_Clicked(std::string text) {
  auto target = GotoTargetFromName(text);
  if (!target) {
    world().log().Warning("go-to: no target named \"" + text + "\"; nothing changes");
    return;
  }
  const FrameRules& r = rules();
  using T = GotoTarget;
  // Called before the hot-spring check, so a stage hears of the go-to even when a conversation
  // replaces the walk, as talk "8" does in stage 1.
  OnGoto(*target);
  if (*target == T::Goto_Onsen && *r.onsenTalk) {
    ShowConversationAtIndex(r.onsenTalk);
    return;
  }
  // Holds which map to use as a member pointer, so the global data is fetched once, after the
  // switch. A null map means that the floor does not change.
  struct Move {
    std::vector<std::string> GlobalData::*map;
    int index;
  };
  Move move{nullptr, 0};
  switch (*target) {
    case T::Goto_Floor2_Outside: move = {&GlobalData::Map_Floor2_Outsite, 0}; break;
    case T::Goto_Floor2_Inside: move = {&GlobalData::Map_Floor2, 0}; break;
    case T::Goto_Floor1_FromF2: move = {&GlobalData::Map_Ground, 1}; break;
    case T::Goto_Floor1_FromGarden: move = {&GlobalData::Map_Ground, 0}; break;
    case T::Goto_Garden: move = {&GlobalData::Map_Garden, 0}; break;
    case T::Goto_Onsen: move = {&GlobalData::Map_Onsen, 0}; break;
    // No floor change: the current room is shown again and, if the phase allows, set up again. The
    // two secret targets do the same in stages without a secret floor.
    case T::Goto_TopRoof: break;
    case T::Goto_Secret:
      if (r.secretFloor) move = {&GlobalData::Map_FloorSecet, 1};
      break;
    case T::Goto_Floor1_From_Secret:
      if (r.secretFloor) move = {&GlobalData::Map_Ground, 3};
      break;
  }
  // The bars change only along with a real move, so a stage without the secret floor keeps its
  // navigation bar.
  if (move.map) {
    if (auto* data = Maps()) SetupFloor(data->*move.map, move.index);
    if (*target == T::Goto_Secret) HideAllBar();
    if (*target == T::Goto_Floor1_From_Secret) ShowNavigationBar();
  }
  if (mCurrentFloor.empty()) {
    world().log().Warning("go-to " + text + " without a floor");
    return;
  }
  GameObject* room = ShowRoom(mCurrentFloor.Current());
  if (r.Go(mCurrentScene)) SetupRoom(mCurrentScene, room);
}

void StageFrame::SetupRoom(StageScene phase, GameObject* room) {
  // Phases count from 0 here and the rule is a count, so a stage with one phase accepts Scene01
  // and turns Scene02 away before anything is removed.
  if (static_cast<int>(phase) >= rules().phases) {
    world().log().Warning("Stage" + std::to_string(mCurrentStage) + " has no phase " + PhaseName(phase));
    return;
  }
  // Has to come before the room case, which may place new objects that would otherwise be removed
  // at once.
  RemovePlacedObjects();
  // The case is chosen by the floor cursor and not by the room object, so the cursor must already
  // stand on the room that is passed in.
  const std::string name = mCurrentFloor.Current();
  if (room) {
    RoomCase(phase, name, room);
  } else {
    Missing("SetupRoom" + PhaseName(phase), "the room " + name);
  }
  // Spent even when the room was missing and no case ran; stage 7 has this turned off.
  if (rules().gaugeStep) AddDamagePercent();
}

// ---- rooms and collectibles

GameObject* StageFrame::ShownRoom(std::string_view tag, std::string_view hook) {
  auto* bg = goTextureBG.get();
  // With no background the search result is empty, which ends in the same warning as a tag that is
  // not found. If several rooms carry the tag, the first one is used.
  auto found = bg ? TagSearchExtensions::FindChildrenByTag(bg->gameObject(), {std::string(tag)})
                  : std::vector<GameObject*>{};
  if (found.empty()) {
    Missing(hook, "the room " + std::string(tag));
    return nullptr;
  }
  return found.front();
}

void StageFrame::Missing(std::string_view hook, std::string_view what) {
  world().log().Warning("Stage" + std::to_string(mCurrentStage) + "." + std::string(hook) + ": " +
                        std::string(what) + " is not there; " + std::string(kSkippedPart));
}

// The callback keeps the bare pointer, so the index has to be a string literal or outlive the
// callback.
std::function<void()> StageFrame::Opens(const char* index) {
  engine::Ref<StageFrame> self = this;
  return [self, index] {
    if (self) self->ShowConversationAtIndex(index);
  };
}

void StageFrame::TakeProfileCard(const std::function<void()>& hideCard) {
  const FrameRules& r = rules();
  // The conversation, the hiding and the zoom do not depend on the save: without a PPManager the
  // card is still shown, but it is not recorded as taken.
  ShowConversationAtIndex(r.profileTalk);
  if (hideCard) hideCard();
  if (auto* pp = PPManager::instance()) pp->SetInt(GameConst::Gallery_Profile(r.profileCard), 1, 1);
  SetupProfileItem(r.profileCard);
}

void StageFrame::WoodenTagHook(int hook) {
  const FrameRules& r = rules();
  // Each of the CustomFunc15 to 18 hooks passes its own number, and one at most matches. In stage
  // 3 hook 16 shows tag 6, which is card 2 plus 4.
  if (hook != r.woodenTagHook) return;
  ShowWoodenTag(r.woodenTag());
}

void StageFrame::ShowWoodenTag(int n) {
  HideAllBar();
  if (GameObject* zoom = goEDItem.get()) {
    if (auto* fade = zoom->GetComponent<engine::TweenAlpha>()) {
      engine::Ref<GameObject> z = zoom;
      // Hung on the fade before it plays backwards, so the end cannot be missed. The Ref covers
      // the zoom being destroyed by something else in the meantime.
      fade->AddOnFinished([z] {
        if (auto* o = z.get()) o->world().Destroy(o);
      });
      fade->PlayReverse();
    } else {
      world().Destroy(zoom);
    }
  } else {
    Missing("ShowWoodenTag", "the card's zoom");
  }
  // Does not wait for the fade, and runs even when no zoom was found.
  ShowWoodenTagAtIndex(n);
}

GameObject* StageFrame::PlaceObject(engine::Ref<GameObject>& field, std::string_view path, GameObject* layer) {
  // While the field's object is alive it is returned as it stands, and path and layer are ignored.
  // Repeated calls thus give one object, not a stack of copies.
  if (GameObject* shown = field.get()) return shown;
  GameObject* obj = MyLib::MyMethod::setInstantiate(path);
  if (obj && layer) MyLib::MyMethod::setParrent(obj, layer);
  field = obj;
  return obj;
}

void StageFrame::DelPlaced(engine::Ref<GameObject>& field) {
  if (GameObject* obj = field.get()) world().Destroy(obj);
  // Cleared at once, so that the next PlaceObject builds a new object and does not hand back the
  // one being destroyed.
  field.reset();
}

engine::Sprite* PlacedSprite(GameObject& root, const char* atlas, const char* sprite, float x, float y, float w,
                             float h, int depth) {
  auto* picture = root.AddComponent<engine::Sprite>();
  picture->atlas = atlas;
  picture->spriteName = sprite;
  picture->depth = depth;
  picture->width = w;
  picture->height = h;
  root.localPosition = {x, y, 0};
  root.AddComponent<engine::BoxCollider>();
  return picture;
}

// Reads the same rules that the play code uses, so a changed talk index shows up here without a
// second edit. For stage 1 it adds "8" for the hot spring and "24" for the card.
void StageFrameOpened(std::vector<OpenedIndex>& out) {
  for (const FrameRules& r : AllRules()) {
    std::string table = "Stage" + std::to_string(r.stage);
    if (*r.onsenTalk) out.push_back({table, r.onsenTalk, "StageFrame.Button_Go_Clicked Goto_Onsen"});
    if (r.profileCard) out.push_back({table, r.profileTalk, "StageFrame.OfferProfileCard"});
  }
}

void RegisterStageFrame(engine::World& world) {
  // The house's own sounds, heard in the rooms of every stage that walks them.
  std::vector<std::pair<std::string, double>> house;
  for (const char* sound : {"fusuma", "mado", "tenjyo", "akanai", "seni", "kakejiku", "dotadota", "karakra", "busya",
                            "kaijyou", "gishi", "katya", "giii"})
    house.emplace_back(sound, 1.0);
  // Stage 4 has no call of its own here, as it shares stage 2's template and gets the house sounds
  // through it.
  for (int stage : {1, 2, 3}) RegisterStageAudio(world, stage, house);
  world.RegisterTemplate(kMirrorPieceTemplate, [](GameObject& root) {
    auto* shard = root.AddComponent<engine::Texture>();
    shard->SetTexture("Stage7/mirror_piece");
    shard->width = 100;
    shard->height = 100;
    shard->depth = 20;
    root.localPosition = {-160, -230, 0};
    root.AddComponent<engine::BoxCollider>();
  });
}

// Adds the sounds to those gathered for the stage's template, then registers that template again
// with the whole list. A stage without a template path is passed over. The order of the calls
// matters only for a name given twice: the first entry stays, with its number.
void RegisterStageAudio(engine::World& world, int stage, const std::vector<std::pair<std::string, double>>& own) {
  std::string path = ScriptSet::AudioTemplate(stage);
  if (path.empty()) return;
  // Stages that share a template (2 and 4, 5 and 6) each add their sounds to it: a later
  // registration alone would silence the other stage's own.
  static std::map<std::string, std::vector<std::pair<std::string, double>>> added;
  auto& sounds = added[path];
  for (const auto& item : own)
    if (std::none_of(sounds.begin(), sounds.end(), [&](const auto& s) { return s.first == item.first; }))
      sounds.push_back(item);
  // The common sounds come first and are not checked against the gathered ones. The list is copied
  // into the template's function, so a later call changes it only by registering again.
  auto items = StageCommonAudio();
  items.insert(items.end(), sounds.begin(), sounds.end());
  world.RegisterTemplate(path, [items](GameObject& root) { root.AddComponent<StageAudio>()->items = items; });
}

}  // namespace game
