#include "stage/scene_game.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "screens/screen_templates.hpp"
#include "stage/bars/bars_objects.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"
#include "stage/script_set.hpp"
#include "stage/stage_audio.hpp"
#include "stage/stage_base.hpp"
#include "stage/views/bottom_view_controller.hpp"
#include "stage/views/view_templates.hpp"

namespace game {

using engine::GameObject;
using engine::World;

namespace {

// The logical screen, centred on the UI root, y up.
constexpr float kScreenW = engine::kScreenWidth, kScreenH = engine::kScreenHeight;
constexpr float kTop = kScreenH / 2;

GameObject* Make(World& world, const std::string& name, GameObject* parent) {
  return world.CreateObject(name, parent);
}

engine::Sprite* AddSprite(GameObject* obj, const std::string& atlas, const std::string& sprite, int depth,
                          float w = 100, float h = 100) {
  auto* s = obj->AddComponent<engine::Sprite>();
  s->atlas = atlas;
  s->spriteName = sprite;
  s->depth = depth;
  s->width = w;
  s->height = h;
  return s;
}

void Place(GameObject* obj, float x, float y) { obj->localPosition = {x, y, obj->localPosition.z}; }

engine::Texture* FullScreenTexture(GameObject& root) {
  auto* t = root.AddComponent<engine::Texture>();
  t->width = kScreenW;
  t->height = kScreenH;
  return t;
}

// A tappable sprite whose taps send a message to the object tagged "SceneManager" by name.
GameObject* MessageButton(World& world, const std::string& name, GameObject* parent, GameObject* target,
                          const std::string& method) {
  GameObject* button = Make(world, name, parent);
  AddSprite(button, "Atlas_GameUI", name, 40);
  button->AddComponent<engine::BoxCollider>();
  if (target) engine::UIEventListener::Get(button)->onClick.Add(target, method);
  return button;
}

void RegisterStageTemplates(World& world) {
  // The plain full-screen texture: fade textures, front images, the red pulse. No collider, so a
  // transparent copy left behind never catches taps.
  world.RegisterTemplate(kTextureTemplate, [](GameObject& root) { FullScreenTexture(root); });
  world.RegisterTemplate(kTextureWhiteTemplate, [](GameObject& root) {
    FullScreenTexture(root)->SetTexture("BG/white");
  });
  // The gauge-over overlay blocks taps for its six seconds: over the room and what the stages lay
  // on it, as the window's blocker does.
  world.RegisterTemplate("PrefabsCommon/GuageOver", [](GameObject& root) {
    auto* texture = FullScreenTexture(root);
    texture->SetTexture("BG/guage_over");
    texture->depth = kRayBlockDepth;
    root.AddComponent<engine::BoxCollider>();
  });
  world.RegisterTemplate("Prefabs/GameScene/RandomObokosama", [](GameObject& root) {
    AddSprite(&root, "Atlas_Monster", "obokosama_random", 300, 400, 560);
  });
  world.RegisterTemplate("Prefabs/GameScene/DamageLogo", [](GameObject& root) {
    AddSprite(&root, "Atlas_Monster", "damage_logo", 301, 500, 200);
  });
  // The scripted monster: its own alpha and scale tweens, off until the engine turns them on. The
  // alpha tween outlasts half of the scale tween, so the screen is dark before the monster goes.
  world.RegisterTemplate(kObokosamaTemplate, [](GameObject& root) {
    AddSprite(&root, "Atlas_Monster", "obokosama", 300, 500, 700);
    auto* alpha = root.AddComponent<engine::TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    alpha->duration = 2.0f;
    alpha->SetEnabled(false);
    auto* scale = root.AddComponent<engine::TweenScale>();
    scale->from = {0.35f, 0.35f, 1};
    scale->to = {1, 1, 1};
    scale->duration = 2.0f;
    scale->SetEnabled(false);
  });
  world.RegisterTemplate(kObokosamaEffectTemplate, [](GameObject& root) {
    AddSprite(&root, "Atlas_Monster", "obokosama_effect", 299, kScreenW, kScreenH);
  });
  world.RegisterTemplate("PrefabsCommon/DlPleasePopUp", [](GameObject& root) {
    AddSprite(&root, "Atlas_GameUI", "dl_please", 400, 500, 300);
  });
  // The recovery pop-up fades out by itself once the engine enables its tween, and then goes.
  world.RegisterTemplate("PrefabsCommon/Recover", [](GameObject& root) {
    AddSprite(&root, "Atlas_GameUI", "recover", 400, 400, 200);
    auto* fade = root.AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 1.5f;
    fade->SetEnabled(false);
    engine::Ref<GameObject> self = &root;
    fade->AddOnFinished([self] {
      if (auto* o = self.get()) o->world().Destroy(o);
    });
  });
  // The message pop-up's default sprite is the ending-item confirmation. While it is up the room
  // behind takes no taps: a talk opened there would lose its window to the pop-up's end.
  world.RegisterTemplate("Prefabs/GameScene/KitanGet", [](GameObject& root) {
    AddSprite(&root, "Atlas_Message", "message_3", 350, 520, 320);
    MakeTapBlocker(*root.world().CreateObject("Blocker", &root));
  });
  world.RegisterTemplate("Prefabs/GameScene/KifudaZoom", [](GameObject& root) {
    AddSprite(&root, "Atlas_Kifuda", "kifuda_zoom_1", 340, 400, 560);
  });
  world.RegisterTemplate("Prefabs/GameScene/KitanZoom", [](GameObject& root) {
    AddSprite(&root, "Atlas_Kitan", "kitan_zoom", 340, 480, 480);
  });
  for (int stage = 0; stage <= 7; ++stage) {
    std::string path = ScriptSet::AudioTemplate(stage);
    world.RegisterTemplate(path, [](GameObject& root) { root.AddComponent<StageAudio>()->items = StageCommonAudio(); });
  }
}

void BuildSceneGame(World& world) {
  GameObject* uiRoot = engine::CreateUIRoot(world);
  GameObject* camera = uiRoot->Find("Camera");

  // The background holder comes first in scene order: the recovery finds it by the name
  // "Background", and other widgets may be called that too.
  GameObject* background = Make(world, "Background", uiRoot);
  auto* bgTexture = FullScreenTexture(*background);
  bgTexture->depth = 0;
  GameObject* front = Make(world, "ImageFront", uiRoot);
  front->SetActive(false);
  GameObject* bottomLayer = Make(world, "Bottom", uiRoot);
  GameObject* middleLayer = Make(world, "Middle", uiRoot);

  GameObject* sceneManager = world.CreateObject("SceneManager");
  sceneManager->tag = "SceneManager";

  auto bottom = BuildBottomView(uiRoot);

  GameObject* header = Make(world, "HeaderFotter", uiRoot);
  // Header along the top: room name, menu button; the gauge and the item bar under it.
  GameObject* top = Make(world, "Sprite_Top", header);
  AddSprite(top, "Atlas_GameUI", "header", 50, kScreenW, 100);
  Place(top, 0, kTop - 50);
  auto* topLabel = Make(world, "Label", top)->AddComponent<engine::Label>();
  topLabel->depth = 51;
  topLabel->width = 160;
  topLabel->height = 36;
  Place(topLabel->gameObject(), 60, 0);
  GameObject* roomName = Make(world, "Sprite_RoomName", header);
  auto* roomSprite = AddSprite(roomName, "Atlas_Header", "bg03", 52, 260, 64);
  Place(roomName, -170, kTop - 50);
  GameObject* menuButton = Make(world, "Button_Menu", header);
  AddSprite(menuButton, "Atlas_GameUI", "button_menu", 53, 90, 80);
  Place(menuButton, 262, kTop - 50);
  menuButton->AddComponent<engine::BoxCollider>();
  GameObject* gauge = Make(world, "ProgressBar", header);
  auto* bar = BuildGaugeBar(*gauge);
  Place(gauge, 20, kTop - 130);
  GameObject* itemBar = Make(world, "ItemBar", header);
  BuildItemBar(*itemBar);
  // The grid lays the slots out to the right from here.
  Place(itemBar, -265, kTop - 215);

  GameObject* adButton = MessageButton(world, "Button_Recover", uiRoot, sceneManager, "viewMovieAd");
  adButton->GetComponent<engine::Sprite>()->width = 160;
  adButton->GetComponent<engine::Sprite>()->height = 80;
  Place(adButton, 220, kTop - 320);
  adButton->SetActive(false);
  GameObject* debugButtons = Make(world, "DebugBtns", uiRoot);
  debugButtons->SetActive(false);
  GameObject* debugGameOver = MessageButton(world, "Button_DebugGameOver", debugButtons, sceneManager, "ShowDebugGameOver");
  Place(debugGameOver, -220, kTop - 320);
  Make(world, "Label_Oboko", debugGameOver)->AddComponent<engine::Label>()->text = "Debug\nFalse";

  GameObject* fogs = Make(world, "Fogs", uiRoot);
  BuildFog(*Make(world, "Fog_1", fogs), {-400, 200, 0}, {400, 200, 0});
  BuildFog(*Make(world, "Fog_2", fogs), {400, -200, 0}, {-400, -200, 0});

  // Debug read-outs, small, under the item bar.
  auto* currentIndex = Make(world, "Label_CurrentIndex", uiRoot)->AddComponent<engine::Label>();
  currentIndex->width = 120;
  currentIndex->height = 24;
  Place(currentIndex->gameObject(), -250, kTop - 280);
  auto* testTimer = Make(world, "Label_TestTimer", uiRoot)->AddComponent<engine::Label>();
  testTimer->width = 120;
  testTimer->height = 24;
  Place(testTimer->gameObject(), 250, kTop - 280);
  testTimer->gameObject()->SetActive(false);

  GameObject* topLayer = Make(world, "Top", uiRoot);
  GameObject* topPanel = Make(world, "TopPanel", uiRoot);
  auto* panel = topPanel->AddComponent<engine::Panel>();
  panel->depth = 10;

  auto* holder = sceneManager->AddComponent<SceneGameController>();
  holder->goCamera = camera ? camera->GetComponent<engine::UICamera>() : nullptr;
  holder->StartAnimationPrefabsRef = {std::string(kStartAnimationTemplate)};
  holder->CharacterStandPrefabsRef = {kCharacterStandPrefab};
  holder->CharacterWindowPrefabsRef = {kCharacterWindowPrefab};
  holder->GameOverPrefabsRef = {std::string(kGameOverTemplate)};
  holder->TexturePrefabsRef = {kTextureTemplate};
  holder->StageClearPrefabsRef = {std::string(kStageClearTemplate)};
  holder->MenuViewPrefabsRef = {std::string(kMenuViewTemplate)};
  holder->goTopObj = topLayer;
  holder->goMiddleObj = middleLayer;
  holder->goBottomObj = bottomLayer;
  holder->goUIRootObj = uiRoot;
  holder->goConversation = bottom.conversation;
  holder->goNavigation = bottom.navigation;
  holder->oButtonSkip = bottom.buttonSkip;
  holder->goImageFront = front;
  holder->oButtonSkipConversation = bottom.buttonSkipConversation;
  holder->goItemBar = itemBar;
  holder->goTopPanel = panel;
  holder->goFogs = fogs;
  holder->goHeaderFotter = header;
  holder->goADButton = adButton;
  holder->goDebugBtns = debugButtons;
  holder->OButtonMenu = menuButton;
  holder->goTextureBG = bgTexture;
  holder->lb_Typing = bottom.typing;
  holder->lb_name = bottom.name;
  holder->lb_TestTimer = testTimer;
  holder->lb_CurrentIndex = currentIndex;
  holder->sp_RoomName = roomSprite;
  holder->mProgressBar = bar;
  holder->goBottomView = bottom.controller;
  // Last: its wake attaches the stage script, which then finds the holder in place.
  sceneManager->AddComponent<ScriptSet>();
}

}  // namespace

// Sounds and music every stage's audio object carries.
std::vector<std::pair<std::string, double>> StageCommonAudio() {
  std::vector<std::pair<std::string, double>> items;
  for (const char* sound : {"subtitle", "cancel", "view", "doki", "kodou", "monster_surprise", "jyousyou",
                            "gameover", "kaifuku", "message", "item", "button", "itemselect", "kakon1", "start",
                            "clear"})
    items.emplace_back(sound, 0.4);
  for (const char* music : {"bgm_main", "bgm_shiniki", "roten"}) items.emplace_back(music, 60.0);
  return items;
}

void RegisterSceneGame(World& world) {
  RegisterViewTemplates(world);
  RegisterBarTemplates(world);
  RegisterScreenTemplates(world);
  RegisterStageTemplates(world);
  world.RegisterScene(kSceneGame, BuildSceneGame);
}

}  // namespace game
