/*
 * Runs a sliding puzzle of twelve moves that must be made in order, and builds the box it is
 * played on. A swipe comes to OnSwipe with the area it began on, is checked against the one table
 * row the stage's step count points to, and slides that row's part. When a slide ends,
 * playEndSound plays a sound or, after the last move, opens the box. The count lives on Stage4,
 * not here, so Awake and OnDestroy reset it.
 */
#include "content/stages/box_swipe.hpp"

#include <algorithm>
#include <string>

#include "content/stages/stage4.hpp"
#include "engine/audio.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "stage/views/swipe_ray_caster.hpp"
#include "stage/views/view_templates.hpp"

namespace game {

using engine::GameObject;
using D = engine::SwipeDirection;

// The row index is the step count. A row's directions and areas are alternatives, padded with a
// repeated direction or "". Targets are positions, not offsets: part 9 goes to x -25, then -52.5,
// and the later swipe to the right brings it back to -25. Moving "Under1" carries all its pieces
// along, while "Under1/Parts2" moves one.
const std::array<BoxStep, 12>& BoxSteps() {
  static const std::array<BoxStep, 12> steps = {{
      {{D::Right, D::UpRight}, {"Collider2", "", ""}, "Under1/Parts2", 33, 8.5f},
      {{D::Down, D::Down}, {"Collider1", "Collider2", "Collider3"}, "Under1", 0, -22},
      {{D::Right, D::UpRight}, {"Collider2", "", ""}, "Under1/Parts2", 72, 17.5f},
      {{D::Down, D::Down}, {"Collider1", "Collider2", "Collider3"}, "Under1", 0, -59.5f},
      {{D::Left, D::UpLeft}, {"Collider5", "", ""}, "Parts5", -40, 9.5f},
      {{D::Left, D::DownLeft}, {"Collider9", "", ""}, "Under2/Parts9", -25, -7},
      {{D::Down, D::Down}, {"Collider7", "Collider8", "Collider9"}, "Under2", 0, -30},
      {{D::Left, D::DownLeft}, {"Collider9", "", ""}, "Under2/Parts9", -52.5f, -13},
      {{D::Down, D::Down}, {"Collider7", "Collider8", "Collider9"}, "Under2", 0, -72},
      {{D::Right, D::UpRight}, {"Collider9", "", ""}, "Under2/Parts9", -25, -7},
      {{D::Down, D::Down}, {"Collider7", "Collider8", "Collider9"}, "Under2", 0, -107},
      {{D::Left, D::UpLeft}, {"Collider5", "", ""}, "Parts5", -250, 66},
  }};
  return steps;
}

// Both direction and area must fit: s = 0 with UpRight from "Collider2" gives the first row, but
// the same swipe at s = 1 gives null. After the twelfth move s is 12, past the table, and nothing
// matches.
const BoxStep* MatchBoxStep(int s, engine::SwipeDirection direction, std::string_view area) {
  const auto& steps = BoxSteps();
  // An empty area is turned away because the unused area slots hold "" and would match it.
  if (s < 0 || s >= static_cast<int>(steps.size()) || area.empty()) return nullptr;
  const BoxStep& step = steps[static_cast<size_t>(s)];
  bool way = std::find(step.directions.begin(), step.directions.end(), direction) != step.directions.end();
  bool from = std::find(step.areas.begin(), step.areas.end(), area) != step.areas.end();
  return way && from ? &step : nullptr;
}

// ---- the puzzle

void BoxSwipe::Awake() {
  GameObject* manager = world().FindWithTag("SceneManager");
  stage4Class = manager ? manager->GetComponent<Stage4>() : nullptr;
  if (auto* stage = stage4Class.get()) {
    stage->resetBoxStep();
  } else {
    world().log().Warning("BoxSwipe: the stage playing is not the fourth; the box takes no swipes");
  }
}

void BoxSwipe::OnDestroy() {
  // A box that goes away before the key is taken starts over; afterwards the count is kept.
  if (keyTaken) return;
  if (auto* stage = stage4Class.get()) stage->resetBoxStep();
}

void BoxSwipe::OnSwipe(engine::SwipeGesture gesture) {
  GameObject* start = gesture.target.get();
  Stage4* stage = stage4Class.get();
  if (!start || !stage || !stage->isBoxTalk) return;
  const BoxStep* step = MatchBoxStep(stage->getBoxStep(), gesture.direction, start->name);
  // A wrong swipe costs no progress: the count stays and the same row is still awaited.
  if (!step) {
    goMoveTarget.reset();
    return;
  }
  goMoveTarget = setMoveTarget(step->part);
  // Must run before addBoxStep, since it reads the count as this move's index; the last move has
  // to see 11, not 12.
  MoveToTargetPos(step->x, step->y);
  stage->addBoxStep();
  goMoveTarget.reset();
}

GameObject* BoxSwipe::setMoveTarget(std::string_view path) {
  GameObject* box = world().FindWithTag("KarakuriBox");
  GameObject* part = box ? box->Find(path) : nullptr;
  if (!part) world().log().Warning("BoxSwipe: no part " + std::string(path) + " in the box");
  return part;
}

void BoxSwipe::MoveToTargetPos(float x, float y) {
  world().audio().PlaySound("karakuri");
  Stage4* stage = stage4Class.get();
  int step = stage ? stage->getBoxStep() : -1;
  if (step == 11) fSpeed = 1.0f;
  GameObject* part = goMoveTarget.get();
  if (!part) return;
  // Keeps one record per part: a part moved again while still sliding drops its older record.
  // Records of destroyed parts go too.
  std::erase_if(moves_, [part](const Move& m) { return !m.part || m.part.get() == part; });
  moves_.push_back({part, step});
  // The end is reported by name, so this string must match the one registered in Methods.
  engine::tweening::MoveTo(part, {x, y, part->localPosition.z}, fSpeed, gameObject(), "playEndSound");
}

// The call does not say which move ended, and two parts may slide at once. If "Under2" (step 10)
// stops while "Parts5" (step 11) still slides, 10 is picked and "kakon1" plays; the next call
// picks 11, finds the count at 12 and opens the box.
void BoxSwipe::playEndSound() {
  // The move that has just ended is the oldest one whose part stands still.
  int step = -1;
  for (auto it = moves_.begin(); it != moves_.end(); ++it) {
    GameObject* part = it->part.get();
    auto* driver = part ? part->GetComponent<engine::tweening::Driver>() : nullptr;
    if (driver && driver->moving()) continue;
    step = it->step;
    moves_.erase(it);
    break;
  }
  Stage4* stage = stage4Class.get();
  // Only the twelfth move opens the box, however quickly it followed the eleventh.
  if (stage && step == 11 && stage->getBoxStep() >= 12) {
    world().audio().PlaySound("kaijyou");
    stage->ShowConversationAtIndex("11");
    stage->CallOverlay();
    return;
  }
  world().audio().PlaySound("kakon1");
}

const engine::MethodTable& BoxSwipe::Methods() const {
  // Built on the first call and shared by all instances; `this` serves only to reach the base
  // table.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->Component::Methods());
    t.Add<BoxSwipe, engine::SwipeGesture>("OnSwipe", &BoxSwipe::OnSwipe).Add("playEndSound", &BoxSwipe::playEndSound);
    return t;
  }();
  return table;
}

// ---- the box view

namespace {

struct PartLook {
  const char* path;  // the part, then its swipe area under it
  float x, y, w, h;  // the area's place in the part and its size
  int depth;
};

// Over the room's own pictures, under the item view's buttons: the lower drawer (parts 8 to 10)
// under the upper one (1 to 3), whose middle piece slides over its neighbour, the long piece 5 on
// top.
constexpr int kBoxDepth = 60;
constexpr PartLook kParts[] = {
    {"Under2/Parts8/Collider8", -130, -120, 100, 90, kBoxDepth + 1},
    {"Under2/Parts9/Collider9", 0, -120, 100, 90, kBoxDepth + 1},
    {"Under2/Parts10/Collider10", 130, -120, 100, 90, kBoxDepth + 1},
    {"Under1/Parts1/Collider1", -130, 130, 100, 90, kBoxDepth + 2},
    {"Under1/Parts2/Collider2", 0, 130, 100, 90, kBoxDepth + 3},
    {"Under1/Parts3/Collider3", 130, 130, 100, 90, kBoxDepth + 2},
    {"Parts5/Collider5", 0, 10, 300, 70, kBoxDepth + 4},
};

// Finds or creates each name along the path, so "Under2/Parts9/Collider9" reuses the "Under2" made
// for part 8 and the drawer stays one object.
GameObject* ChildPath(GameObject& root, std::string_view path) {
  GameObject* at = &root;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string name(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    GameObject* next = at->Find(name);
    at = next ? next : root.world().CreateObject(name, at);
  }
  return at;
}

void BuildKarakuriBox(GameObject& root) {
  // setMoveTarget finds the box by this tag, then the part by its path below it.
  root.tag = "KarakuriBox";
  auto* body = root.AddComponent<engine::Sprite>();
  body->atlas = "Atlas_Stage4";
  body->spriteName = "karakuri_box";
  body->depth = kBoxDepth;
  body->width = body->height = 480;
  // Keeps taps off the room under the box; the item view switches it on.
  root.AddComponent<engine::BoxCollider>()->SetEnabled(false);
  root.AddComponent<engine::SwipeRecognizer>();
  root.AddComponent<BoxSwipe>();
  for (const PartLook& look : kParts) {
    GameObject* area = ChildPath(root, look.path);
    area->localPosition = {look.x, look.y, 0};
    auto* picture = area->AddComponent<engine::Sprite>();
    picture->atlas = "Atlas_Stage4";
    // Named after the part, not the area: "Under2/Parts9/Collider9" shows "karakuri_Parts9".
    picture->spriteName = "karakuri_" + area->parent()->name;
    picture->depth = look.depth;
    picture->width = look.w;
    picture->height = look.h;
    area->AddComponent<engine::BoxCollider>();
    area->AddComponent<SwipeRayCaster>();
  }
}

}  // namespace

void RegisterKarakuriBox(engine::World& world) { world.RegisterTemplate(kKarakuriBoxPrefab, BuildKarakuriBox); }

}  // namespace game
