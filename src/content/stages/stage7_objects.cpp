/*
 * Turns the pictures that stage 7 lays over its rooms into world templates, and enters the stage's
 * script, its sounds and its list of opened conversations into the shared registries. A template
 * here is a function that fills in a root object, so registering one draws nothing; the widgets
 * come into being when the template is built. The small helpers cover the common shape of one
 * texture at one place, and the longer templates add child sprites or tweens to it. Child sprites
 * registered inactive and tweens registered disabled wait for other code to switch them on.
 */
#include "content/stages/stage7_objects.hpp"

#include <string>

#include "content/stages/stage7.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "stage/script_set.hpp"

namespace game {

using engine::GameObject;

namespace stage7 {

namespace {

// Filled by position, so the order of the fields matters: {"stage7_arrow", 0, 330, 120, 120, 30,
// false} is a 120 by 120 texture at (0, 330), depth 30, without a collider. The picture is a bare
// pointer that the template's function keeps, so it has to be a string literal or live as long as
// the world does.
struct Look {
  const char* picture;  // "Stage7/" + picture
  float x, y, w, h;
  int depth;
  bool taps;
};

// A template whose root is a texture widget (the code sets its depth), at its place in the layer.
void Picture(GameObject& root, const Look& look) {
  auto* texture = root.AddComponent<engine::Texture>();
  texture->SetTexture(std::string("Stage7/") + look.picture);
  texture->width = look.w;
  texture->height = look.h;
  texture->depth = look.depth;
  root.localPosition = {look.x, look.y, 0};
  if (look.taps) root.AddComponent<engine::BoxCollider>();
}

// Adds a child sprite from the stage's own atlas and sets its active state at once. The sprite is
// returned so that a further part can be hung under it, as the stomach's leg is.
engine::Sprite* Part(GameObject& parent, const char* name, const char* sprite, int depth, float w, float h,
                     bool active) {
  engine::Sprite* part = engine::AddSpriteChild(parent, name, "Atlas_Stage7", sprite, depth, w, h);
  part->gameObject()->SetActive(active);
  return part;
}

// Fades the whole root from 0 to 1. With playing false the tween is only attached, and placing the
// object does not start it.
engine::TweenAlpha* OwnFade(GameObject& root, float seconds, bool playing) {
  auto* fade = root.AddComponent<engine::TweenAlpha>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = seconds;
  fade->SetEnabled(playing);
  return fade;
}

// The look is captured by value, because the temporary at the call is gone long before the
// template is built.
void Plain(engine::World& world, const char* path, Look look) {
  world.RegisterTemplate(path, [look](GameObject& root) { Picture(root, look); });
}

}  // namespace

void RegisterObjects(engine::World& world) {
  Plain(world, kArrow, {"stage7_arrow", 0, 330, 120, 120, 30, false});
  Plain(world, kTrueEndArrow, {"trueend_arrow", 0, 330, 120, 120, 30, false});
  Plain(world, kMasumi, {"stage7_masumi", 0, -60, 300, 640, 30, false});
  world.RegisterTemplate(kMasumiBound, [](GameObject& root) {
    Picture(root, {"stage7_masumi2", -170, -20, 220, 560, 14, true});
    // Depth 15 puts the rope over the figure's 14. It starts hidden, so the same object can show
    // her with and without it.
    Part(root, "Nawa", "bg25_nawa1", 15, 220, 300, false);
  });
  Plain(world, kDoor, {"door_bg25", 0, 60, 320, 640, 12, true});
  // Comes up out of the door, then grows.
  world.RegisterTemplate(kObokosamaEnd, [](GameObject& root) {
    auto* monster = root.AddComponent<engine::Sprite>();
    monster->atlas = "Atlas_Monster";
    monster->spriteName = "obokosama";
    monster->depth = 30;
    monster->width = 500;
    monster->height = 700;
    // Both tweens are added disabled, so placing the object starts neither. The code that enables
    // them also decides their order.
    auto* rise = root.AddComponent<engine::TweenPosition>();
    rise->from = {0, -500, 0};
    rise->to = {0, 60, 0};
    rise->duration = 1.5f;
    rise->SetEnabled(false);
    auto* grow = root.AddComponent<engine::TweenScale>();
    grow->from = {1, 1, 1};
    // The 500 by 700 sprite ends up looking 650 by 910; its width and height fields keep their
    // values.
    grow->to = {1.3f, 1.3f, 1};
    grow->duration = 1.0f;
    grow->SetEnabled(false);
  });
  // This picture and the next two share one place, size and depth, so one can take another's place
  // without a jump. Only this one has a collider and can be tapped.
  Plain(world, kUwabami, {"stage7_uwabami", 140, 80, 320, 600, 10, true});
  Plain(world, kTrueEndUwabami, {"trueend_uwabami", 140, 80, 320, 600, 10, false});
  Plain(world, kJouhatsu, {"stage7_jouhatsu", 140, 80, 320, 600, 10, false});
  world.RegisterTemplate(kMiko, [](GameObject& root) {
    Picture(root, {"stage7_miko", 0, 0, 360, 800, 40, false});
    OwnFade(root, 2.0f, false);
  });
  // Fades in as it is placed; DelMiko plays that back.
  world.RegisterTemplate(kYumihiki, [](GameObject& root) {
    Picture(root, {"stage7_yumihiki", 0, 0, 640, 1136, 10, false});
    OwnFade(root, 1.0f, true);
  });
  Plain(world, kKuchiyose, {"trueend_kuchiyose", 0, 0, 640, 1136, 10, false});
  Plain(world, kDeadPerson, {"stage7_deadperson", 0, -40, 320, 520, 14, true});
  world.RegisterTemplate(kObokosamaBg26, [](GameObject& root) {
    Picture(root, {"obokosama_bg26", 0, 120, 360, 520, 3, true});
    // One step above the monster's depth 3 and of the same size, so the glitter covers the whole
    // picture once it is switched on.
    Part(root, "KiraKira", "kirakira", 4, 360, 520, false);
  });
  // Closed and open are two sprites of equal size and depth, of which one starts active; switching
  // them means turning one off and the other on. The leg is a child of the open sprite and active
  // in itself, so it follows that sprite's state and needs no switch of its own until it is taken
  // away.
  world.RegisterTemplate(kIbukuro, [](GameObject& root) {
    Picture(root, {"stage7_ibukuro", 0, 40, 420, 420, 14, true});
    Part(root, "Sprite1", "ibukuro_close", 15, 420, 420, true);
    engine::Sprite* open = Part(root, "Sprite2", "ibukuro_open", 15, 420, 420, false);
    Part(*open->gameObject(), "Leg", "ibukuro_leg", 16, 160, 240, true);
  });
  // Full-screen scenes over the rooms.
  for (const char* path : {kSandou, kBg29})
    world.RegisterTemplate(path, [path](GameObject& root) {
      // The path is captured by value; a reference to the loop variable would be dead by the time
      // the template is built.
      auto* texture = root.AddComponent<engine::Texture>();
      std::string name = path;
      // The texture takes the last part of the template's path: "Prefabs/BG/bg_event_sandou" loads
      // "BG/bg_event_sandou". A path added to the loop therefore needs a texture of the same name.
      texture->SetTexture("BG/" + name.substr(name.rfind('/') + 1));
      texture->width = engine::kScreenWidth;
      texture->height = engine::kScreenHeight;
      texture->depth = 5;
    });
}

}  // namespace stage7

// Makes the stage known by its number: the script that is attached to a stage object, the audio
// template and the placed pictures.
void RegisterStage7(engine::World& world) {
  StageRegistry::Register(Stage7::kStage, [](GameObject& object) -> StageBase* { return object.AddComponent<Stage7>(); });
  std::vector<std::pair<std::string, double>> audio = {{"seni", 1.0},  {"hamaya", 1.5}, {"gishi", 1.0},
                                                        {"katya", 1.0}, {"giii", 1.0},   {"akanai", 1.0},
                                                        {"bgm_danger", 60.0}};
  // RegisterStageAudio keeps the first entry of a name, so where the endings repeat a sound listed
  // above, the number above wins.
  for (auto& item : Stage7EndingsAudio()) audio.push_back(item);
  RegisterStageAudio(world, Stage7::kStage, audio);
  stage7::RegisterObjects(world);
}

// Appends to the list without clearing it. An entry is the conversation table, the index in it and
// a note on where it is opened. An index can appear twice for one table when two places open it:
// "trueend" gets "2" from the dead person and again from the book's item view.
void Stage7Opened(std::vector<OpenedIndex>& out) {
  // Keys opened by room taps in whichever table is loaded: before the book and after it.
  for (const char* table : {"Stage7", "trueend"}) {
    out.push_back({table, "2", "Stage7 bg24 dead person, first tap"});
    out.push_back({table, "30", "Stage7 bg24 dead person, later taps"});
    out.push_back({table, "4", "Stage7.CustomFunc06 (the door)"});
  }
  // Opened from the "Stage7" table alone, before the book changes the table.
  const std::vector<std::pair<const char*, const char*>> stage = {
      {"1", "Stage7.CustomFunc00 before any key is kept"},
      {"3", "Stage7 bg25 door area, CustomFunc12"},
      {"5", "Stage7.CustomFunc22"},
  };
  for (const auto& [index, where] : stage) out.push_back({"Stage7", index, where});
  // Opened from the "trueend" table alone, once the book is taken. Index "4" is listed here for
  // Masumi as well as above for the door.
  const std::vector<std::pair<const char*, const char*>> route = {
      {"1", "Stage7 the book taken"},
      {"2", "item view of the book"},
      {"4", "Stage7 a tap on Masumi"},
      {"5", "Stage7 bg26 monster, first tap"},
      {"6", "Stage7.OnIbukuroClick"},
      {"7", "Stage7.OnIbukuroClick with the mirror piece"},
      {"9", "Stage7.getItemLeg, item view of the leg"},
      {"10", "Stage7.CustomFunc18, the leg's view closed"},
      {"11", "Stage7 bg26 monster with the leg"},
      {"12", "Stage7 serpent with the mirror piece"},
      {"13", "Stage7.CustomFunc20"},
      {"14", "Stage7.CustomFunc21"},
      {"16", "Stage7 serpent"},
      {"17", "Stage7.getItemPiece, item view of the mirror piece"},
      {"18", "Stage7.CustomFunc13, CustomFunc24"},
  };
  for (const auto& [index, where] : route) out.push_back({"trueend", index, where});
}

}  // namespace game
