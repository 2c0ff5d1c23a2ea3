/*
 * Builds the gallery's object trees in code: the gallery view, the profile picture, the two
 * stories, the story's game-over panel and the ending panel. RegisterGallery ties a builder to a
 * template path, and whoever instantiates that path gets a root filled by that builder. The
 * builders store references to the parts in fields of the controller component they add, while
 * other parts are found later by object name, so names such as "Icon_1", "Sprite" and
 * "Button_Close" are part of the contract. Both stories take the shared layout of BuildStoryView
 * first and then get their own component on the same root.
 */
#include "screens/gallery/gallery_templates.hpp"

#include <string>

#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"
#include "screens/gallery/after_story.hpp"
#include "screens/gallery/gallery_view_controller.hpp"
#include "screens/gallery/short_story.hpp"
#include "stage/scene_game.hpp"
#include "stage/stage_audio.hpp"
#include "stage/views/view_templates.hpp"

namespace game {

using engine::GameObject;
using engine::Sprite;

namespace {

constexpr const char* kAtlas = "Atlas_Gallery";
constexpr float kW = engine::kScreenWidth, kH = engine::kScreenHeight;

// Returns the component rather than the object, so callers can go on to colour it or reach its
// object. The position is local to the parent, with z kept at 0.
Sprite* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, int depth, float w,
                  float h, float x = 0, float y = 0) {
  Sprite* s = engine::AddSpriteChild(parent, name, kAtlas, sprite, depth, w, h);
  s->gameObject()->localPosition = {x, y, 0};
  return s;
}

// A sprite with a collider and no handler. The tap is bound by the caller, as for the profile
// icons, or later by code that holds or finds the object.
GameObject* AddButton(GameObject& parent, const std::string& name, const std::string& sprite, int depth, float w,
                      float h, float x, float y) {
  GameObject* b = AddSprite(parent, name, sprite, depth, w, h, x, y)->gameObject();
  b->AddComponent<engine::BoxCollider>();
  return b;
}

// Makes its own object, as there is no sprite to sit on. The text stays unset until a controller
// writes it.
engine::Label* AddLabel(GameObject& parent, const std::string& name, int depth, float w, float h, float x, float y) {
  GameObject* o = parent.world().CreateObject(name, &parent);
  o->localPosition = {x, y, 0};
  auto* label = o->AddComponent<engine::Label>();
  label->depth = depth;
  label->width = w;
  label->height = h;
  return label;
}

// Panel depths decide what lies over what across the templates: view 50, profile picture and
// stories 60, a story's top layer 70, ending 80, white fade 90, game over 101. Keep that order
// when adding a panel.
void AddPanel(GameObject& o, int depth) { o.AddComponent<engine::Panel>()->depth = depth; }

// The gallery view. The title, which opens it, binds its close button.
void BuildGalleryView(GameObject& root) {
  AddPanel(root, 50);
  // The gallery's music and the stories' sounds, besides those every stage knows.
  auto* audio = root.AddComponent<StageAudio>();
  // Assigned before the loops append, because an assignment after them would drop the gallery's
  // own entries.
  audio->items = StageCommonAudio();
  for (const char* music : {"bgm_gallery", "bgm_onsen", "bgm_gojitu"}) audio->items.emplace_back(music, 60.0);
  for (const char* sound : {"gishi", "katya", "mado"}) audio->items.emplace_back(sound, 1.0);
  auto* view = root.AddComponent<GalleryViewController>();
  Sprite* texture = AddSprite(root, "Texture", "gallery_bg", 0, kW, kH);
  texture->gameObject()->AddComponent<engine::BoxCollider>();  // nothing under the view is reached
  // The entries hang under this page, so switching goTexture off hides them together while the
  // root stays active for the story and the white fade.
  view->goTexture = texture->gameObject();
  GameObject& page = *texture->gameObject();
  view->oButtonClose = AddButton(root, "Button_Close", "gallery_close", 10, 120, 80, 240, 500);
  view->oButtonOnsen = AddButton(page, "Button_Onsen", "gallery_menu1", 5, 480, 160, 0, 300);
  view->uisOnsen = view->oButtonOnsen->GetComponent<Sprite>();
  // A plain group without picture or collider. It holds the ProfileOn and ProfileOff variants, of
  // which SetupButton shows one, and becomes the parent of an opened profile picture.
  GameObject* profiles = root.world().CreateObject("Button_Profile", &page);
  view->oButtonProfile = profiles;
  GameObject* on = root.world().CreateObject("ProfileOn", profiles);
  for (int n = 1; n <= 4; ++n) {
    // Centres the row of four: x is -225, -75, 75 and 225 for n = 1 to 4.
    GameObject* icon = AddButton(*on, "Icon_" + std::to_string(n), "profile_icon" + std::to_string(n), 5, 120, 120,
                                 -225 + 150 * (n - 1), 80);
    // Dark until setProfileIcon finds the profile unlocked and turns the icon white.
    icon->GetComponent<Sprite>()->SetColor(engine::Color::FromBytes(64, 64, 64, 255));
    // Bound by name, so "showProfile" has to stay in GalleryViewController::Methods; n travels
    // along as the argument.
    engine::UIEventListener::Get(icon)->onClick.Add(view, "showProfile", engine::Arg(n));
  }
  view->oProfileOn = on;
  // Made with AddSprite, not AddButton: the locked variant has no collider and takes no taps.
  view->oProfileOff = AddSprite(*profiles, "ProfileOff", "gallery_menu2_rock", 5, 480, 160, 0, 80)->gameObject();
  view->oButtonTrueEnd = AddButton(page, "Button_TrueEnd", "gallery_menu3_rock", 5, 480, 160, 0, -140);
  view->uisTrueEnd = view->oButtonTrueEnd->GetComponent<Sprite>();
  view->uilComplete = AddLabel(page, "Label_Complete", 6, 200, 60, 120, -360);
  // Over the stories, which play in panels of their own above the view.
  GameObject* fade = root.world().CreateObject("FadeWhite", &root);
  AddPanel(*fade, 90);
  auto* white = fade->AddComponent<engine::Texture>();
  white->width = kW;
  white->height = kH;
  fade->SetActive(false);
  view->goFadeWhite = fade;
}

void BuildProfileDetail(GameObject& root) {
  AddPanel(root, 60);
  // The close button under the picture, both clear of the advert banner at the bottom.
  AddButton(root, "Sprite", "profile1", 1, 560, 840, 0, 70);
  // With sizes centred on their positions, the picture covers y -350 to 490 and this button -450
  // to -370, which leaves 20 units between them.
  AddButton(root, "Button_Close", "gallery_close", 2, 120, 80, 240, -410);
  // Fades the picture in over 0.5 seconds. closeProfile plays the same tween backwards and
  // destroys the picture after 0.6 seconds, so a longer duration here needs a longer delay there.
  auto* fade = root.AddComponent<engine::TweenAlpha>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 0.5f;
}

}  // namespace

// Only lays out the parts and hands them to the holder; no story component is added here, so the
// layout can also be built by itself.
void BuildStoryView(GameObject& root) {
  auto& w = root.world();
  AddPanel(root, 60);
  AddSprite(root, "Blocker", "story_bg", 0, kW, kH)->gameObject()->AddComponent<engine::BoxCollider>();
  auto* holder = root.AddComponent<SceneGameController>();
  holder->CharacterStandPrefabsRef = {kCharacterStandPrefab};
  holder->CharacterWindowPrefabsRef = {kCharacterWindowPrefab};
  holder->TexturePrefabsRef = {"Prefabs/BG/Texture"};
  holder->goUIRootObj = &root;

  GameObject* bg = w.CreateObject("BG", &root);
  auto* bgTexture = bg->AddComponent<engine::Texture>();
  bgTexture->width = kW;
  bgTexture->height = kH;
  bgTexture->depth = 1;
  holder->goTextureBG = bgTexture;
  holder->goMiddleObj = w.CreateObject("Middle", &root);
  GameObject* front = w.CreateObject("ImageFront", &root);
  front->SetActive(false);
  holder->goImageFront = front;
  GameObject* top = w.CreateObject("Top", &root);
  // A panel of its own puts this layer over the root's panel at 60, whatever widget depths are
  // used there, such as the window's 200.
  AddPanel(*top, 70);
  holder->goTopPanel = top->GetComponent<engine::Panel>();

  // Low on the screen but clear of the advert banner at the bottom.
  Sprite* window = AddSprite(root, "Conversation", "window_frame", 200, 600, 300, 0, -300);
  GameObject* conversation = window->gameObject();
  conversation->SetActive(false);
  holder->goConversation = conversation;
  for (const char* name : {"Container_Stand", "Container_Window"}) w.CreateObject(name, conversation)->SetActive(false);
  holder->lb_Typing = AddLabel(*conversation, "Label_Typing", 210, 540, 200, 0, -10);
  GameObject* plate = AddSprite(*conversation, "NamePlate", "name_plate", 205, 200, 50, -180, 160)->gameObject();
  holder->lb_name = AddLabel(*plate, "Label_Name", 206, 180, 40, 0, 0);
  plate->SetActive(false);
  // As large as the window, so a tap anywhere on the window counts as next. The skip button covers
  // y 150 to 210, just above the window's top edge at 150, and the two areas do not overlap.
  holder->oButtonSkip = AddButton(*conversation, "Button_Next", "button_next", 220, 600, 300, 0, 0);
  holder->oButtonSkipConversation = AddButton(*conversation, "Button_Skip", "button_skip", 230, 120, 60, 230, 180);
  holder->oButtonSkip->SetActive(false);
  holder->oButtonSkipConversation->SetActive(false);

  GameObject* nav = w.CreateObject("Navigation", &root);
  // The arrows cover y -450 to -350, inside the window's -450 to -150. The two bars share that
  // area, and both start hidden.
  nav->localPosition = {0, -400, 0};
  AddButton(*nav, "Sprite_Left", "arrow_left", 200, 100, 100, -250, 0);
  AddButton(*nav, "Sprite_Right", "arrow_right", 200, 100, 100, 250, 0);
  nav->SetActive(false);
  holder->goNavigation = nav;
  Sprite* roomName = AddSprite(root, "RoomName", "", 190, 200, 50, -200, 520);
  roomName->gameObject()->SetActive(false);
  holder->sp_RoomName = roomName;
}

namespace {

// The layout comes first so that the holder is already on the root when the story component is
// added. The story is returned for callers that have more fields to fill.
template <class Story>
Story* BuildStory(GameObject& root) {
  BuildStoryView(root);
  return root.AddComponent<Story>();
}

void BuildShortStory(GameObject& root) {
  auto* story = BuildStory<ShortStory>(root);
  Sprite* logo = AddSprite(root, "Logo", "ss_logo", 300, kW, kH);
  logo->SetAlpha(0);
  logo->gameObject()->AddComponent<engine::BoxCollider>();
  // Called by name on the story, so "skipLogoAlpha" has to be in its method table.
  engine::UIEventListener::Get(logo->gameObject())->onClick.Add(story, "skipLogoAlpha");
  story->goLogo = logo->gameObject();

  Sprite* choice = AddSprite(root, "Choice", "choice_bg", 240, 560, 300, 0, 0);
  auto* choiceFade = choice->gameObject()->AddComponent<engine::TweenAlpha>();
  choiceFade->from = 0;
  choiceFade->to = 1;
  choiceFade->duration = 0.5f;
  // Off for now, since an enabled tween plays by itself, as the profile picture's does. The same
  // goes for the answers' tweens below.
  choiceFade->SetEnabled(false);
  GameObject* group = choice->gameObject();
  const char* pictures[] = {"answer01", "answer02"};
  for (int n = 1; n <= 2; ++n) {
    GameObject* answer = root.world().CreateObject("Choice" + std::to_string(n), group);
    // The answers are 100 high at y 70 and -70, so they cover 20 to 120 and -120 to -20, inside
    // the 300 high background.
    answer->localPosition = {0, n == 1 ? 70.0f : -70.0f, 0};
    GameObject* picture = AddButton(*answer, "Sprite", pictures[n - 1], 245, 500, 100, 0, 0);
    engine::UIEventListener::Get(picture)->onClick.Add(story, "selectChoice", engine::Arg(n));
    // Sits on the answer's own object, above its picture, and dims it to 0.3. The story gets one
    // tween per answer and can fade either alone.
    auto* fade = answer->AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0.3f;
    fade->duration = 0.4f;
    fade->SetEnabled(false);
    (n == 1 ? story->taChoice1 : story->taChoice2) = fade;
  }
  group->SetActive(false);
  story->goChoice = group;
}

void BuildAfterStory(GameObject& root) { BuildStory<AfterStory>(root); }

void BuildStoryGameOver(GameObject& root) {
  // Above the white fade at 90, so the fade cannot cover it.
  AddPanel(root, 101);
  AddSprite(root, "Sprite", "ss_gameover", 0, kW, kH)->gameObject()->AddComponent<engine::BoxCollider>();
  AddButton(root, "Button_End", "button_gameover_end", 1, 240, 80, 0, -300);
}

void BuildEndingPanel(GameObject& root) {
  AddPanel(root, 80);
  GameObject* picture = AddButton(root, "Sprite", "event_onsen", 0, kW, kH, 0, 0);
  // Built as a button but with its collider off, so the picture takes no taps until some code
  // enables it.
  picture->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  AddSprite(root, "Logo_ED", "event_onsen_logo", 1, 400, 120, 0, -380);
  auto* fade = root.AddComponent<engine::TweenAlpha>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 1.0f;
}

}  // namespace

// Has to run before the gallery is opened. GalleryViewController spells the story and profile
// paths out as literals, so a changed path must be changed there too.
void RegisterGallery(engine::World& world) {
  world.RegisterTemplate(std::string(kGalleryViewTemplate), BuildGalleryView);
  world.RegisterTemplate("Prefabs/Gallery/ProfileDetail", BuildProfileDetail);
  world.RegisterTemplate(std::string(kShortStoryTemplate), BuildShortStory);
  world.RegisterTemplate(std::string(kAfterStoryTemplate), BuildAfterStory);
  world.RegisterTemplate("Prefabs/Gallery/GameOver", BuildStoryGameOver);
  world.RegisterTemplate("Prefabs/Gallery/EDPanel", BuildEndingPanel);
}

}  // namespace game
