/*
 * Plays a gallery story from a table of rows. Start collects the widgets, loads the table and
 * calls the hook of conversation "0", after a start title if there is one. Opening a conversation
 * queues its rows in scripts, taps take them off one at a time, and once the queue is empty the
 * last row decides what follows. mCurrentData is the row last shown; new pictures are compared
 * with it, so they must be drawn before it is replaced. Endings darken the screen with one shared
 * overlay, and FadeBack clears it again.
 */
#include "screens/gallery/gallery_conversation_base.hpp"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/audio.hpp"
#include "engine/resources.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/stage_base.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/character_stand_animation.hpp"
#include "stage/views/character_window_animation.hpp"
#include "stage/views/ui_type_text.hpp"

namespace game {

using engine::GameObject;
using engine::TweenAlpha;

namespace {

// "a,b" gives two paths and an empty list gives none. An empty item between two commas is kept as
// an empty path.
std::vector<std::string> SplitPaths(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  for (std::string path; std::getline(in, path, ',');) out.push_back(path);
  return out;
}

// A tween that ends itself when it has played.
void DestroyWhenDone(TweenAlpha* tween) {
  if (!tween) return;
  engine::Ref<TweenAlpha> tw = tween;
  tween->AddOnFinished([tw] {
    if (auto* t = tw.get()) t->world().Destroy(t);
  });
}

}  // namespace

// These are the names that table cells can call through CallFunctionFromString. A derived player
// builds its own table on top of this one, and a hook registered here still reaches the derived
// override because the call is virtual.
const engine::MethodTable& GalleryConversatiobBase::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    using B = GalleryConversatiobBase;
    t.Add("Break01", &B::Break01)
        .Add("Break02", &B::Break02)
        .Add("Break03", &B::Break03)
        .Add("CustomFunc00", &B::CustomFunc00)
        .Add("CustomFunc01", &B::CustomFunc01)
        .Add("CustomFunc02", &B::CustomFunc02)
        .Add("CustomFunc03", &B::CustomFunc03)
        .Add("CustomFunc04", &B::CustomFunc04)
        .Add("CustomFunc05", &B::CustomFunc05)
        .Add("CustomFunc06", &B::CustomFunc06)
        .Add("CustomFunc07", &B::CustomFunc07)
        .Add("CustomFunc08", &B::CustomFunc08)
        .Add("CustomFunc09", &B::CustomFunc09)
        .Add("CustomFunc10", &B::CustomFunc10)
        .Add("CustomFunc11", &B::CustomFunc11)
        .Add("CustomFunc12", &B::CustomFunc12)
        .Add("CustomFunc13", &B::CustomFunc13)
        .Add("CustomFunc14", &B::CustomFunc14)
        .Add("CustomFunc15", &B::CustomFunc15)
        .Add("EndAfterStory", &B::EndAfterStory)
        .Add("ChangeConversation", &B::ChangeConversation)
        .Add("ShowNavigationBar", &B::ShowNavigationBar)
        .Add("HideAllBar", &B::HideAllBar)
        .Add("ShowConversationBar", &B::ShowConversationBar)
        .Add("OnButtonNextClicked", &B::OnButtonNextClicked)
        .Add("OnButtonSkipClicked", &B::OnButtonSkipClicked)
        .Add("EndRootAnimation", &B::EndRootAnimation)
        .Add("startQuake", &B::startQuake);
    return t;
  }();
  return table;
}

// ---- start-up

void GalleryConversatiobBase::Start() {
  // A second start would add another overlay and begin the story again from conversation "0".
  if (playerStarted_) {
    world().log().Info("gallery story: the player has started already");
    return;
  }
  playerStarted_ = true;
  // SetupValue comes first because the other steps use the references it fills. SetupView has to
  // come before SetupData, whose first hook may open a conversation that wants the overlay.
  SetupValue();
  SetupView();
  SetupData();
  SetupButtonEvent();
  SetupDelegate();
}

// The widgets come from the SceneGameController on the same object. If there is none, the
// references stay unset and the later steps skip what they cannot find.
void GalleryConversatiobBase::SetupValue() {
  auto* holder = gameObject()->GetComponent<SceneGameController>();
  mSceneGameController = holder;
  if (!holder) {
    world().log().Error("gallery story: no SceneGameController on " + gameObject()->name);
    return;
  }
  goCamera = holder->goCamera;
  // A holder without a camera falls back to the one tagged "MainCamera"; startQuake and SetInput
  // work on it.
  if (!goCamera)
    if (auto* cam = world().FindWithTag("MainCamera")) goCamera = cam->GetComponent<engine::UICamera>();
  goMiddleObj = holder->goMiddleObj;
  goUIRootObj = holder->goUIRootObj;
  goConversation = holder->goConversation;
  goNavigation = holder->goNavigation;
  oButtonSkip = holder->oButtonSkip;
  goImageFront = holder->goImageFront;
  oButtonSkipConversation = holder->oButtonSkipConversation;
  goTextureBG = holder->goTextureBG;
  if (auto* bar = holder->goItemBar.get()) goItemBarController = bar->GetComponent<ItemBarController>();
  lb_Typing = holder->lb_Typing;
  lb_name = holder->lb_name;
  if (auto* nav = goNavigation.get()) {
    goButtonLeft = nav->Find("Sprite_Left");
    goButtonRight = nav->Find("Sprite_Right");
  }
  if (auto* window = goConversation.get()) {
    mContainerStand = window->Find("Container_Stand");
    mContainerWindow = window->Find("Container_Window");
  }
}

void GalleryConversatiobBase::SetupView() {
  // The overlay is an ordinary picture made from the template that front images also use. It stays
  // transparent until an ending fades it in.
  mTextureFadeOut = AddChild(gameObject(), mTexturePrefabsRef);
  if (auto* fade = mTextureFadeOut.get()) {
    ui::SetAlpha(fade, 0);
    // Over the story's own window and pictures.
    if (auto* w = fade->GetComponent<engine::Widget>()) w->depth = 400;
  }
  // The window starts transparent and is faded in by ShowWindowThen.
  if (auto* window = goConversation.get()) ui::SetAlpha(window, 0);
}

// The name comes from mCurrentStage, so 9999 loads "Stage9999" and a derived player has to set the
// number before calling Start. "Common" holds the texts for ShowNoticeAtIndex.
void GalleryConversatiobBase::SetupData() {
  tableName_ = "Stage" + std::to_string(mCurrentStage);
  mListConversation = ConversationTable::FromRows(CsvLoader::LoadCSVToDictionary(tableName_));
  mListCommon = ConversationTable::FromRows(CsvLoader::LoadCSVToDictionary("Common"));
  const RowList* start = mListConversation.Find("0");
  if (!start || start->empty()) {
    world().log().Error(tableName_ + ": conversation \"0\" is missing; the story does not start");
    return;
  }
  // Conversation "0" is not played as text here: its first row only supplies the opening room and
  // the first hook.
  RowPtr row = start->front();
  mCurrentData = row;
  ShowRoom(Cell(*row, "Img_Background"));
  auto* holder = mSceneGameController.get();
  GameObject* title = holder && holder->StartAnimationPrefabsRef ? AddChild(MiddleLayer(), holder->StartAnimationPrefabsRef.path)
                                                                 : nullptr;
  // Without a title the first hook is called straight away.
  if (!title) {
    CallFunctionFromString(Cell(*row, "CallFunc"), "");
    return;
  }
  // The inline start title: the number slides in, the black fades out, then the first hook.
  GameObject* bg = title->Find("Sprite_Background");
  GameObject* line = title->Find("Sprite_Line");
  GameObject* number = title->Find("Sprite_StageNum");
  if (auto* s = number ? number->GetComponent<engine::Sprite>() : nullptr)
    s->spriteName = "stagetitle0" + std::to_string(mCurrentStage);
  // The background waits 0.75 seconds and then takes 1 second to become opaque.
  TweenAlpha* bgTween = bg ? TweenAlpha::Begin(bg, 1.0f, 1) : nullptr;
  if (bgTween) bgTween->delay = 0.75f;
  for (GameObject* o : {line, number}) {
    if (!o) continue;
    if (auto* move = o->GetComponent<engine::TweenPosition>()) {
      if (IsDebug) move->duration = 0.1f;
      move->PlayForward();
    }
    if (auto* fade = o->GetComponent<TweenAlpha>()) fade->PlayForward();
  }
  engine::Ref<GameObject> view = title;
  engine::Ref<TweenAlpha> bgRef = bgTween;
  // Both ways out of the title use this: the title is removed first, then the row's hook is
  // called.
  auto finish = [this, view, row] {
    if (auto* v = view.get()) world().Destroy(v);
    CallFunctionFromString(Cell(*row, "CallFunc"), "");
  };
  auto* move = number ? number->GetComponent<engine::TweenPosition>() : nullptr;
  // The title's end is timed by the number's slide and the background's fade. If either is missing
  // there is nothing to wait for, so the title ends at once.
  if (!move || !bgTween) {
    finish();
    return;
  }
  engine::Ref<GalleryConversatiobBase> self = ref<GalleryConversatiobBase>();
  // When the number has arrived, the background's own tween is played backwards in 0.5 seconds.
  // The earlier delay is cleared so that the fade starts at once, and finish is attached as its
  // only callback.
  move->AddOnFinished([self, bgRef, finish] {
    auto* t = bgRef.get();
    if (!self || !t) return;
    t->duration = 0.5f;
    t->delay = 0;
    t->ClearOnFinished();
    t->AddOnFinished(finish);
    t->PlayReverse();
  });
}

void GalleryConversatiobBase::SetupButtonEvent() {
  engine::Ref<GalleryConversatiobBase> self = ref<GalleryConversatiobBase>();
  ui::ReplaceTap(goButtonLeft.get(), [self] {
    if (self) self->ButtonNavigationClicked(NavigationDirection::Left);
  });
  ui::ReplaceTap(goButtonRight.get(), [self] {
    if (self) self->ButtonNavigationClicked(NavigationDirection::Right);
  });
  // In spite of its name, oButtonSkip moves on by a single row. Skipping the rest of the
  // conversation is the job of oButtonSkipConversation below.
  AddEventListener(oButtonSkip.get(), "cancel", [this] { OnButtonNextClicked(); });
  ui::ReplaceTap(oButtonSkipConversation.get(), [self] {
    if (!self) return;
    self->world().audio().PlaySound("cancel");
    self->OnButtonSkipClicked();
  });
}

void GalleryConversatiobBase::SetupDelegate() {
  // A room change reported by the floor list updates only the name sprite; the room picture is
  // changed by ShowRoom.
  mCurrentFloor.ValueChangeDelegate = [this](const std::string& room) { SetupRoomName(room); };
}

GameObject* GalleryConversatiobBase::MiddleLayer() {
  // The story's own layer; never a scene-wide one, so nothing outlives the story.
  if (auto* middle = goMiddleObj.get()) return middle;
  return gameObject();
}

// ---- opening

void GalleryConversatiobBase::ShowConversationAtIndex(std::string index) {
  // An unknown or empty conversation is logged before anything is touched, so the current rows and
  // buttons stay as they were.
  const RowList* rows = mListConversation.Find(index);
  if (!rows || rows->empty()) {
    world().log().Error(tableName_ + " has no conversation \"" + index + "\"");
    return;
  }
  // Both buttons stay hidden until PlayFirstRow has drawn the first row, so neither can take rows
  // off the queue during the fade.
  if (auto* b = oButtonSkipConversation.get()) b->SetActive(false);
  if (auto* b = oButtonSkip.get()) b->SetActive(false);
  scripts.assign(rows->begin(), rows->end());
  ended_ = false;
  world().events().Emit("conversation", {{"table", tableName_}, {"index", index}});
  engine::Ref<GalleryConversatiobBase> self = ref<GalleryConversatiobBase>();
  // If an ending left the screen dark, the first row waits until the overlay has cleared. If there
  // is no tween to play back, FadeBack returns false and the row is shown right away.
  if (!FadeBack(FadeTime(1.0f), false, [self] {
        if (self) self->ShowFirstRow();
      }))
    ShowFirstRow();
}

// Returns false without calling the callback when there is no overlay, or when it has no tween and
// addTween is false; the caller then has to carry on by itself. On true, the callback runs once
// the overlay is transparent.
bool GalleryConversatiobBase::FadeBack(float seconds, bool addTween, std::function<void()> then) {
  auto* fade = mTextureFadeOut.get();
  if (!fade) return false;
  auto* tween = fade->GetComponent<TweenAlpha>();
  if (!tween && !addTween) return false;
  if (!tween) {
    // Nothing to play back: a fade from where it stands to transparent.
    tween = fade->AddComponent<TweenAlpha>();
    // The tween runs from 0 up to the present alpha, so played in reverse an overlay at 0.6 goes
    // from 0.6 down to 0.
    tween->from = 0;
    tween->to = ui::Alpha(fade);
    tween->Sample(1);
  }
  tween->duration = seconds;
  // Callbacks left from the fade that darkened the screen must not run again when it is played
  // backwards.
  tween->ClearOnFinished();
  engine::Ref<GalleryConversatiobBase> self = ref<GalleryConversatiobBase>();
  engine::Ref<TweenAlpha> tw = tween;
  tween->AddOnFinished([self, tw, then] {
    if (!self) return;
    // An ending with effect "2" turned input off, and this is where it comes back.
    self->SetInput(true);
    // With the tween gone, the next conversation finds nothing to play back and opens without a
    // fade, unless another ending darkens the screen first.
    if (auto* t = tw.get()) self->world().Destroy(t);
    self->SweepTopPanel();
    if (then) then();
  });
  tween->PlayReverse();
  return true;
}

void GalleryConversatiobBase::ShowWindowThen(std::function<void()> show) {
  auto* window = goConversation.get();
  // A window already on screen needs no fade, so the callback runs before this method returns.
  if (!window || window->activeInHierarchy()) {
    show();
    return;
  }
  // This makes the window active, and hides the navigation bar, before the fade starts.
  ShowConversationBar();
  auto* tween = TweenAlpha::Begin(window, FadeTime(1.0f), 1);
  if (!tween) {
    show();
    return;
  }
  engine::Ref<GalleryConversatiobBase> self = ref<GalleryConversatiobBase>();
  engine::Ref<TweenAlpha> tw = tween;
  tween->ClearOnFinished();
  tween->AddOnFinished([self, tw, show] {
    if (!self) return;
    if (auto* t = tw.get()) self->world().Destroy(t);
    show();
  });
}

void GalleryConversatiobBase::ShowFirstRow() {
  if (scripts.empty()) return;
  RowPtr row = scripts.front();
  scripts.pop_front();
  // A window already up shows the row at once; otherwise it fades in from transparent first.
  if (auto* window = goConversation.get(); window && !window->activeInHierarchy()) ui::SetAlpha(window, 0);
  engine::Ref<GalleryConversatiobBase> self = ref<GalleryConversatiobBase>();
  ShowWindowThen([self, row] {
    if (self) self->PlayFirstRow(row);
  });
}

void GalleryConversatiobBase::PlayFirstRow(const RowPtr& row) {
  // A first row plays neither its music nor its sound.
  ShowTextTyping(Cell(*row, "Sentence"), Cell(*row, "WordsColor"));
  // A name of "0" or an empty one hides the name plate.
  ShowName(Cell(*row, "Name"));
  EmitRow(*row);
  ShowFrontImage(Cell(*row, "Img_Front"));
  ShowRowPortrait(*row);
  CallFunctionFromString(Cell(*row, "Next"), "");
  // Replaced only after the drawing above, which compares the new row with the previous one. Set
  // earlier, each row would look unchanged and its pictures would be left out.
  mCurrentData = row;
  if (auto* b = oButtonSkipConversation.get()) b->SetActive(true);
  if (auto* b = oButtonSkip.get()) b->SetActive(true);
}

// ---- taps

void GalleryConversatiobBase::OnButtonNextClicked() {
  // After the end, taps do nothing until ShowConversationAtIndex or ShowNoticeAtIndex clears the
  // flag.
  if (ended_) return;
  // A tap while the text is still typing only completes it. In a conversation of three rows the
  // first is drawn on opening, two further taps show the others and the next one ends it, not
  // counting taps that complete text.
  if (auto* label = lb_Typing.get(); label && TypeTextExtensions::IsSkippable(label)) {
    TypeTextExtensions::SkipTypeText(label);
    return;
  }
  if (!scripts.empty()) {
    NextConversation();
  } else {
    EndConversation();
  }
}

void GalleryConversatiobBase::OnButtonSkipClicked() {
  if (ended_) return;
  // The last row becomes current without being drawn, so skipping leads to the same CallFunc and
  // effect as tapping through. With an empty queue the current row is already the last one.
  if (!scripts.empty()) {
    mCurrentData = scripts.back();
    scripts.clear();
  }
  EndConversation();
}

void GalleryConversatiobBase::NextConversation() {
  if (scripts.empty()) return;
  RowPtr row = scripts.front();
  scripts.pop_front();
  // The picture and the portrait are compared with the previous row, so both come before
  // mCurrentData is replaced.
  ShowFrontImage(Cell(*row, "Img_Front"));
  ShowRowPortrait(*row);
  mCurrentData = row;
  PlayBGM(Cell(*row, "BGM"));
  PlaySE(Cell(*row, "SoundEffect"));
  ShowTextTyping(Cell(*row, "Sentence"), Cell(*row, "WordsColor"));
  ShowName(Cell(*row, "Name"));
  EmitRow(*row);
  CallFunctionFromString(Cell(*row, "Next"), "");
  // Here a shake comes whatever the row calls.
  if (Cell(*row, "AnimationEffect") == "1") startQuake();
}

// ---- the end

void GalleryConversatiobBase::EndConversation() {
  // The last row decides what follows. "ShowAndClose" and "EndAfterStory" are handled first,
  // whatever the effect. After them, effect "3" stops without calling anything, "2" darkens the
  // screen and makes the call afterwards, and the rest make the call at once, "1" with a shake.
  ended_ = true;
  RowPtr row = mCurrentData;
  if (!row) return;
  std::string call = Cell(*row, "CallFunc");
  world().events().Emit("end", {{"index", Cell(*row, "Index")}, {"call", call}});
  PlaySE(Cell(*row, "SoundEffect"));
  if (call == "ShowAndClose") {
    ShowNavigationBar();
    return;
  }
  if (call == "EndAfterStory") {
    Invoke("EndAfterStory", 0);
    return;
  }
  std::string effect = Cell(*row, "AnimationEffect");
  if (effect == "3") return;
  if (effect == "2") {
    // Input stays off while the screen darkens and is turned on again when a FadeBack ends.
    SetInput(false);
    HideAllBar();
    auto* fade = mTextureFadeOut.get();
    if (!fade) return;
    ui::SetAlpha(fade, 0);
    if (auto* tween = TweenAlpha::Begin(fade, TimerOf(*row), 1)) {
      // Old callbacks are dropped so that EndRootAnimation is the only one to run when the screen
      // is dark.
      tween->ClearOnFinished();
      tween->AddOnFinished(this, "EndRootAnimation");
    }
    return;
  }
  if (effect == "1") startQuake();
  CallFunctionFromString(call, Cell(*row, "Parameter"));
}

void GalleryConversatiobBase::EndRootAnimation() {
  // The tween stays on the overlay because FadeBack plays it backwards later. Only this callback
  // is removed, so that it does not run a second time then.
  if (auto* fade = mTextureFadeOut.get())
    if (auto* tween = fade->GetComponent<TweenAlpha>()) tween->RemoveOnFinished(this, "EndRootAnimation");
  RowPtr row = mCurrentData;
  if (!row) return;
  std::string room = Cell(*row, "Img_Background");
  // The room is swapped while the overlay covers it. An empty cell keeps the room that is there.
  if (!room.empty()) ShowRoom(room);
  CallFunctionFromString(Cell(*row, "CallFunc"), Cell(*row, "Parameter"));
}

void GalleryConversatiobBase::CallFunctionFromString(std::string name, std::string parameter) {
  // A call with a parameter is carried out only for ShowConversationAtIndex: that name with "5"
  // opens conversation "5", while other names with a parameter do nothing. Without a parameter the
  // name has to be in the method table.
  if (name.empty()) return;
  if (!parameter.empty()) {
    if (name == "ShowConversationAtIndex") ShowConversationAtIndex(parameter);
    return;
  }
  // Looking the name up first lets a misspelt cell be logged together with its table.
  if (!Methods().Find(name, engine::ArgKind::None)) {
    world().log().Error(tableName_ + ": the story has no method \"" + name + "\"");
    return;
  }
  Invoke(name, 0);
}

// ---- the row's parts

std::string GalleryConversatiobBase::Cell(const Row& row, Column column) const {
  return std::string(row.Get(column));
}

void GalleryConversatiobBase::EmitRow(const Row& row) {
  // "0" is the code for no name plate, so the event carries an empty name for it.
  std::string plate = Cell(row, "Name");
  world().events().Emit("row", {{"index", Cell(row, "Index")},
                                {"name", plate == "0" ? std::string() : NamePlateText(plate)},
                                {"sentence", Cell(row, "Sentence")}});
}

void GalleryConversatiobBase::ShowTextTyping(const std::string& text, const std::string& colorCode) {
  auto* label = lb_Typing.get();
  if (!label) return;
  TypeTextExtensions::ClearAndTypeText(label, text, IsDebug ? DebugTextSpeed : defaultSpeed, colorCode, {});
  ui::SetOutline(label);
}

void GalleryConversatiobBase::ShowName(const std::string& code) {
  auto* label = lb_name.get();
  if (!label) return;
  // The plate is the label's parent object, so hiding it takes its frame and the text away
  // together.
  GameObject* plate = label->gameObject()->parent();
  if (code == "0" || code.empty()) {
    if (plate) plate->SetActive(false);
    return;
  }
  if (plate) plate->SetActive(true);
  ui::SetText(label, NamePlateText(code));
}

void GalleryConversatiobBase::ShowFrontImage(const std::string& list) {
  auto* layer = goImageFront.get();
  if (!layer) return;
  if (list.empty()) {
    HideFrontImage();
    return;
  }
  // mCurrentData must still be the previous row here, as it tells which pictures were showing.
  std::string prevList = mCurrentData ? Cell(*mCurrentData, "Img_Front") : std::string();
  // The same list is left alone only while the layer is active; after HideFrontImage it is built
  // again.
  if (prevList == list && layer->activeSelf()) return;
  RemoveAllChild(layer);
  layer->SetActive(true);
  std::vector<std::string> before = SplitPaths(prevList);
  for (const auto& path : SplitPaths(list)) {
    GameObject* picture = AddChild(layer, mTexturePrefabsRef);
    if (!picture) continue;
    if (auto* texture = picture->GetComponent<engine::Texture>()) texture->SetTexture(LoadTexture(path));
    // A picture that was already in the previous list is put back without a fade. Going from "a,b"
    // to "b,c", only c fades in, over half a second.
    if (std::find(before.begin(), before.end(), path) != before.end()) continue;
    ui::SetAlpha(picture, 0);
    DestroyWhenDone(TweenAlpha::Begin(picture, 0.5f, 1));
  }
}

void GalleryConversatiobBase::HideFrontImage() {
  auto* layer = goImageFront.get();
  if (!layer || !layer->activeSelf()) return;
  layer->SetActive(false);
  RemoveAllChild(layer);
}

void GalleryConversatiobBase::RemoveCharacterImage() {
  // Both containers are emptied, since the next portrait may use the other one.
  for (GameObject* c : {mContainerStand.get(), mContainerWindow.get()}) {
    if (!c) continue;
    c->SetActive(false);
    RemoveAllChild(c);
  }
}

void GalleryConversatiobBase::ShowRowPortrait(const Row& row) {
  ShowCharacterImage(Cell(row, "Character"), Cell(row, "Img_Body"), Cell(row, "Img_Pose"), Cell(row, "Img_Face"),
                     0.5f);
}

void GalleryConversatiobBase::ShowCharacterImage(std::string character, std::string body, std::string pose,
                                                 std::string face, float fadeSeconds) {
  if (character.empty()) {
    RemoveCharacterImage();
    return;
  }
  const Row* prev = mCurrentData.get();
  // The portrait is kept only if all four values match the previous row; a change in any one of
  // them builds it again.
  if (prev && Cell(*prev, "Character") == character && Cell(*prev, "Img_Body") == body &&
      Cell(*prev, "Img_Pose") == pose && Cell(*prev, "Img_Face") == face)
    return;
  RemoveCharacterImage();
  auto* holder = mSceneGameController.get();
  GameObject* container = nullptr;
  // Face "2" puts a face in the window container and "1" puts a body in the stand container. Any
  // other value shows no portrait, and the old one has already been removed above.
  if (face == "2") {
    container = mContainerWindow.get();
    GameObject* picture = holder && container ? AddChild(container, holder->CharacterWindowPrefabsRef.path) : nullptr;
    if (auto* anim = picture ? picture->GetComponent<CharacterWindowAnimation>() : nullptr)
      anim->SetupFace(character, pose);
  } else if (face == "1") {
    container = mContainerStand.get();
    GameObject* picture = holder && container ? AddChild(container, holder->CharacterStandPrefabsRef.path) : nullptr;
    if (auto* anim = picture ? picture->GetComponent<CharacterStandAnimation>() : nullptr)
      anim->SetupBody(character, pose, body);
  }
  if (!container) return;
  container->SetActive(true);
  world().events().Emit("portrait", {{"character", character}, {"face", face}, {"pose", pose}});
  // A new pose or face of the same character appears without a fade; only a change of character
  // fades in.
  if (prev && Cell(*prev, "Character") == character) return;
  ui::SetAlpha(container, 0);
  DestroyWhenDone(TweenAlpha::Begin(container, fadeSeconds, 1));
}

// Types the current row's text again with the name plate hidden. It takes nothing off the queue
// and emits no row event.
void GalleryConversatiobBase::ChangeConversation() {
  RowPtr row = mCurrentData;
  if (!row) return;
  ShowFrontImage(Cell(*row, "Img_Front"));
  ShowRowPortrait(*row);
  ShowTextTyping(Cell(*row, "Sentence"), Cell(*row, "WordsColor"));
  ShowName("0");
}

// ---- music and sound

void GalleryConversatiobBase::PlayBGM(const std::string& name) {
  // An empty cell lets the current music go on, "2" stops it and starts nothing, and any other
  // value replaces it. NextConversation calls this before PlaySE, so the stop comes ahead of the
  // row's own sound.
  if (name.empty()) return;
  auto& audio = world().audio();
  audio.StopAll();
  if (name != "2") audio.PlayMusic(name, 1.0f);
}

void GalleryConversatiobBase::PlaySE(const std::string& name) {
  if (!name.empty()) world().audio().PlaySound(name);
}

// ---- bars and the screen

void GalleryConversatiobBase::ShowNavigationBar() {
  HideFrontImage();
  auto finish = [this] {
    if (auto* w = goConversation.get()) w->SetActive(false);
    if (auto* n = goNavigation.get()) n->SetActive(true);
  };
  // Because addTween is set, FadeBack returns false only when there is no overlay; the bars are
  // then switched at once instead of after the fade.
  if (!FadeBack(FadeTime(1.0f), true, finish)) finish();
}

void GalleryConversatiobBase::FadeInScreenAnimation(std::function<void()> callback) {
  FadeBack(1.0f, true, std::move(callback));
}

void GalleryConversatiobBase::HideAllBar() {
  if (auto* w = goConversation.get()) w->SetActive(false);
  if (auto* n = goNavigation.get()) n->SetActive(false);
}

void GalleryConversatiobBase::ShowConversationBar() {
  if (auto* w = goConversation.get()) w->SetActive(true);
  if (auto* n = goNavigation.get()) n->SetActive(false);
}

void GalleryConversatiobBase::SweepTopPanel() {
  // Only the story's own top panel: without one there is nothing of ours to clear.
  auto* panel = mSceneGameController ? mSceneGameController->goTopPanel.get() : nullptr;
  if (!panel) return;
  for (auto* child : panel->gameObject()->children()) world().Destroy(child);
}

void GalleryConversatiobBase::startQuake() {
  // Input is off for the half second of the shake. The wait below has the same length as the
  // shake, so the two numbers should be changed together.
  SetInput(false);
  if (auto* cam = goCamera.get()) engine::tweening::ShakePosition(cam->gameObject(), {0.02f, 0, 0}, 0.5f);
  world().events().Emit("quake", {});
  Wait(0.5f, [this] { SetInput(true); });
}

void GalleryConversatiobBase::SetInput(bool on) {
  // Input is switched by enabling or disabling the UI camera, so without a camera this does
  // nothing.
  if (auto* cam = goCamera.get()) cam->SetEnabled(on);
}

float GalleryConversatiobBase::TimerOf(const Row& row) const {
  // With IsDebug set, the row's own Timer is ignored. Otherwise an error from reading it is logged
  // and the returned seconds are still used.
  if (IsDebug) return DebugFadeTimer;
  std::string text = Cell(row, "Timer");
  std::string error;
  float seconds = FadeSeconds(row, text, error);
  if (!error.empty()) world().log().Error(error);
  return seconds;
}

// ---- notices

void GalleryConversatiobBase::ShowNoticeAtIndex(std::string index) {
  const RowList* rows = mListCommon.Find(index);
  if (!rows || rows->empty()) {
    world().log().Error("Common has no notice \"" + index + "\"");
    return;
  }
  // A notice replaces whatever is queued and shares scripts, ended_ and mCurrentData with the
  // conversations, so taps step through it and end it in the same way.
  scripts.assign(rows->begin(), rows->end());
  ended_ = false;
  RowPtr row = scripts.front();
  scripts.pop_front();
  // This can be set before the row is shown because a notice draws no pictures or portrait that
  // would be compared with the previous row.
  mCurrentData = row;
  auto show = [this, row] {
    ShowTextTyping(Cell(*row, "Sentence"), Cell(*row, "WordsColor"));
    ShowName(Cell(*row, "Name"));
    EmitRow(*row);
    if (auto* b = oButtonSkip.get()) b->SetActive(true);
  };
  ShowWindowThen(show);
}

// ---- floors and rooms

void GalleryConversatiobBase::SetupFloor(const std::vector<std::string>& map, int index) {
  // The rooms are assigned before the index, which refers to a position among them.
  mCurrentFloor.assign(map.begin(), map.end());
  mCurrentFloor.CurrentIndex(index);
}

GameObject* GalleryConversatiobBase::ShowRoom(std::string room) {
  auto* bg = goTextureBG.get();
  if (!bg) {
    world().log().Warning("gallery story: no background to show " + room + " on");
    return nullptr;
  }
  // The old room is cleared first so that rooms do not pile up on the background. "bg18", for
  // example, is loaded from "Prefabs/BG/bg18".
  RemoveAllChild(bg->gameObject());
  GameObject* shown = AddChild(bg->gameObject(), "Prefabs/BG/" + room);
  world().events().Emit("room", {{"name", room}});
  SetupRoomName(room);
  return shown;
}

void GalleryConversatiobBase::SetupRoomName(std::string room) {
  // The rooms bg04 and bg05 share the name picture of bg03.
  std::string name = (room == "bg04" || room == "bg05") ? "bg03" : room;
  auto* sprite = mSceneGameController ? mSceneGameController->sp_RoomName.get() : nullptr;
  // An empty room name leaves the name sprite as it was.
  if (name.empty() || !sprite) return;
  sprite->gameObject()->SetActive(true);
  ui::SetSprite(sprite, name);
}

std::shared_ptr<const engine::TextureAsset> GalleryConversatiobBase::LoadTexture(std::string_view path) const {
  return world().resources().LoadTexture(path);
}

}  // namespace game
