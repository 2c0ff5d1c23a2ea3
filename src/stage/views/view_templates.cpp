#include "stage/views/view_templates.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "foundation/widgets.hpp"
#include "stage/views/board_game_controller.hpp"
#include "stage/views/character_stand_animation.hpp"
#include "stage/views/character_window_animation.hpp"
#include "stage/views/swipe_ray_caster.hpp"

namespace game {

using engine::GameObject;

namespace {

engine::Sprite* AddSprite(GameObject* parent, const std::string& name, const std::string& atlas,
                          const std::string& sprite, int depth, float w = 100, float h = 100) {
  return engine::AddSpriteChild(*parent, name, atlas, sprite, depth, w, h);
}

void Place(GameObject* obj, float x, float y) { obj->localPosition = {x, y, obj->localPosition.z}; }

GameObject* AddButton(GameObject* parent, const std::string& name, int depth, float w, float h, float x, float y) {
  auto* s = AddSprite(parent, name, "Atlas_GameUI", name, depth, w, h);
  s->gameObject()->AddComponent<engine::BoxCollider>();
  Place(s->gameObject(), x, y);
  return s->gameObject();
}

// Where the conversation window sits: low on the 640x1136 screen, its next button included, but
// clear of the bottom 100 pixels, where the advert banner shows.
constexpr float kWindowY = -330;

// Body, eyes and face of a picture; the eyes blink through the frames of the current atlas.
template <class Picture>
void BuildPicture(GameObject& root, const std::string& atlas, const std::string& base, const std::string& eyes,
                  const std::string& face, const std::string& eyePrefix) {
  auto* picture = root.AddComponent<Picture>();
  picture->oSprite_Base = AddSprite(&root, "Sprite_Base", atlas, base, 20);
  auto* eye = AddSprite(&root, "Sprite_Eyes", atlas, eyes, 22);
  auto* blink = eye->gameObject()->AddComponent<engine::SpriteAnimation>();
  blink->namePrefix = eyePrefix;
  blink->loop = false;
  blink->framesPerSecond = 12;
  picture->oSprite_Eyes = eye;
  picture->oSprite_Face = AddSprite(&root, "Sprite_Face", atlas, face, 21);
}

void BuildBoard(GameObject& root) {
  auto& world = root.world();
  auto* panel = root.AddComponent<engine::Widget>();
  panel->SetAlpha(0);  // fades in when shown
  panel->width = 600;
  panel->height = 600;
  auto* board = root.AddComponent<BoardGameController>();
  auto* hit = AddSprite(&root, "Board", "Atlas_Stage3", "board", 1);
  hit->gameObject()->AddComponent<engine::BoxCollider>();
  engine::Ref<MyButton>* slots[] = {&board->oGo01, &board->oGo02, &board->oGo03, &board->oGo04,
                                         &board->oGo05, &board->oGo06, &board->oGo07, &board->oGo08};
  for (int i = 0; i < 8; ++i) {
    auto* go = world.CreateObject("Go0" + std::to_string(i + 1), &root);
    go->localPosition = {static_cast<float>((i % 4) * 120 - 180), static_cast<float>(i < 4 ? 60 : -60), 0};
    auto* toggle = go->AddComponent<MyButton>();
    for (const char* element : {"Element0", "Element1"}) {
      auto* s = AddSprite(go, element, "Atlas_Stage3", std::string("board_") + element, 2);
      s->gameObject()->AddComponent<engine::BoxCollider>();
      toggle->arrayObject.push_back(s->gameObject());
    }
    toggle->oActiveIndex = 0;  // all down: never the solution
    *slots[i] = toggle;
  }
}

void BuildKarakuriBox(GameObject& root) {
  auto& world = root.world();
  root.tag = "KarakuriBox";
  auto* body = root.AddComponent<engine::Sprite>();
  body->atlas = "Atlas_Stage4";
  body->spriteName = "karakuri_box";
  body->depth = 10;
  // Blocks taps through the box when it has no overlay; switched on from the item bar.
  root.AddComponent<engine::BoxCollider>()->SetEnabled(false);
  for (const char* path : kKarakuriBoxColliders) {
    GameObject* at = &root;
    std::string_view rest = path;
    while (!rest.empty()) {
      auto slash = rest.find('/');
      std::string part(rest.substr(0, slash));
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
      GameObject* next = at->Find(part);
      if (!next) {
        next = world.CreateObject(part, at);
        if (rest.empty()) {
          next->AddComponent<engine::BoxCollider>();
          next->AddComponent<SwipeRayCaster>();
        } else if (part.rfind("Parts", 0) == 0) {
          auto* s = next->AddComponent<engine::Sprite>();
          s->atlas = "Atlas_Stage4";
          s->spriteName = "karakuri_" + part;
          s->depth = 11;
        }
      }
      at = next;
    }
  }
}

}  // namespace

void MakeTapBlocker(GameObject& object) {
  auto* area = object.AddComponent<engine::Widget>();
  area->width = engine::kScreenWidth;
  area->height = engine::kScreenHeight;
  area->depth = kRayBlockDepth;
  object.AddComponent<engine::BoxCollider>();
}

void RegisterViewTemplates(engine::World& world) {
  world.RegisterTemplate(kCharacterStandPrefab, [](GameObject& root) {
    BuildPicture<CharacterStandAnimation>(root, "Character/C01/Stand/Atlas_StandC01", "chara_body_1", "chara_eye_1",
                                          "chara_face_1", "chara_eye_");
  });
  world.RegisterTemplate(kCharacterWindowPrefab, [](GameObject& root) {
    BuildPicture<CharacterWindowAnimation>(root, "Character/C01/Face/Atlas_Character01", "w_chara", "w_chara_eye_1",
                                           "w_chara_face_1", "w_chara_eye_");
  });
  world.RegisterTemplate(kItemTexturePrefab, [](GameObject& root) {
    auto* t = root.AddComponent<engine::Texture>();
    t->width = 480;
    t->height = 480;
  });
  world.RegisterTemplate(kBoardGameViewPrefab, BuildBoard);
  world.RegisterTemplate(kRayBlockPrefab, MakeTapBlocker);
  world.RegisterTemplate(kKarakuriBoxPrefab, BuildKarakuriBox);
}

BottomViewObjects BuildBottomView(GameObject* parent, const BottomViewOptions& options) {
  BottomViewObjects out;
  if (!parent || !parent->alive()) return out;
  auto& world = parent->world();
  auto make = [&world](const std::string& name, GameObject* under) { return world.CreateObject(name, under); };

  out.root = make("BottomView", parent);
  // A bare screen-sized widget: what room buttons anchor to so they keep their place against the bar.
  auto* area = out.root->AddComponent<engine::Widget>();
  area->width = engine::kScreenWidth;
  area->height = engine::kScreenHeight;
  auto* view = out.root->AddComponent<BottomViewController>();
  out.controller = view;

  // Conversation view: it starts hidden, so that its first showing fades in.
  out.conversation = make("Conversation", out.root);
  out.conversation->SetActive(false);
  out.conversation->AddComponent<engine::Widget>();
  // The standing picture in the middle of the room, the face window over the text window's left.
  const float containers[][2] = {{0, -40}, {-200, kWindowY + 230}};
  int at = 0;
  for (const char* name : {"Container_Stand", "Container_Window"}) {
    auto* c = make(name, out.conversation);
    c->AddComponent<engine::Widget>();
    Place(c, containers[at][0], containers[at][1]);
    ++at;
    c->SetActive(false);
  }
  Place(AddSprite(out.conversation, "Sprite_Window", "Atlas_GameUI", "text_window", 30, 610, 250)->gameObject(), 0,
        kWindowY);
  auto* typing = make("Label_Typing", out.conversation)->AddComponent<engine::Label>();
  typing->depth = 32;
  // Four lines, above the next button in the window's lower right corner.
  typing->width = 550;
  typing->height = 150;
  Place(typing->gameObject(), 0, kWindowY + 5);
  out.typing = typing;
  auto* plate = AddSprite(out.conversation, "NamePlate", "Atlas_GameUI", "name_plate", 31, 220, 50)->gameObject();
  Place(plate, -180, kWindowY + 145);
  auto* name = make("Label_Name", plate)->AddComponent<engine::Label>();
  name->depth = 33;
  name->width = 200;
  name->height = 36;
  out.name = name;
  out.buttonSkip = AddButton(out.conversation, "Button_Next", 34, 100, 56, 240, kWindowY - 98);
  out.buttonSkipConversation = AddButton(out.conversation, "Button_SkipConversation", 34, 190, 50, 200, kWindowY + 145);

  // The arrows at the left and right edges, half-way up.
  out.navigation = make("Navigation", out.root);
  out.navigation->SetActive(false);
  AddButton(out.navigation, "Sprite_Left", 30, 96, 160, -268, 0);
  AddButton(out.navigation, "Sprite_Right", 30, 96, 160, 268, 0);

  // A zoomed item: its picture in the middle, the close button over its top right corner and the
  // text under it.
  out.itemView = make("ItemView", out.root);
  out.itemView->SetActive(false);
  make("Container", out.itemView);
  out.buttonZoomout = AddButton(out.itemView, "Button_Zoomout", 120, 90, 90, 230, 270);
  auto* frame = AddSprite(out.itemView, "DetailFrame", "Atlas_GameUI", "detail_frame", 110, 600, 200)->gameObject();
  Place(frame, 0, kWindowY);
  frame->SetActive(false);
  auto* detail = make("Label_ItemDetail", frame)->AddComponent<engine::Label>();
  detail->depth = 111;
  detail->width = 550;
  detail->height = 160;
  out.itemDetail = detail;

  view->goConversation = out.conversation;
  view->goNavigation = out.navigation;
  view->goItemView = out.itemView;
  view->TexturePrefabsRef = {options.texturePrefab};
  view->CharacterStandPrefabsRef = {kCharacterStandPrefab};
  view->CharacterWindowPrefabsRef = {kCharacterWindowPrefab};
  view->oBoardGameViewPrefabsRef = {kBoardGameViewPrefab};
  view->oButtonSkip = out.buttonSkip;
  view->oButtonZoomout = out.buttonZoomout;
  view->oButtonSkipConversation = out.buttonSkipConversation;
  view->oLabelItemDetail = detail;

  // While a talk is open, nothing behind the window takes taps: the blocker is the window's
  // child, so it is never up without it, and the controller shows it for the talk. Its fields
  // are set before it wakes and makes the blocker.
  {
    engine::World::Construction hold(world);
    auto* block = out.root->AddComponent<RayBlock>();
    block->ParentUIRoot = out.conversation;
    block->InstRayBlock = {kRayBlockPrefab};
  }
  return out;
}

}  // namespace game
