/*
 * Plays conversations and notices as a queue of table rows: opening one fills the queue, a tap
 * takes the next row off it, and a tap on an empty queue ends it. The row last shown is kept as
 * the current row, which the picture methods compare with the next one and which the end reads to
 * decide what follows. Input is switched off while fades and shakes run and back on in their
 * callbacks. The end either performs a built-in action or calls the method named in the row,
 * directly or once a fade has finished.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/world.hpp"
#include "foundation/helpers.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/scene_game.hpp"
#include "stage/stage_base.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"
#include "stage/views/ui_type_text.hpp"

namespace game {

using engine::GameObject;
using engine::TweenAlpha;

namespace {

const char* const kPlates[] = {"真澄", "雅", "打墓作"};

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty string.
// ShowFrontImage therefore tests for an empty list before it splits.
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

bool Has(const Row& row, Column column) { return row.Has(column); }

// Writes a cell the row already has; a row never gains a column this way.
void Blank(Row& row, Column column) {
  if (row.Has(column)) row.Set(column, "");
}

}  // namespace

// An unknown or empty code gets the last name, not an empty plate. "0" would get it too, so
// ShowName and EmitRow deal with "0" before they call this.
std::string NamePlateText(const std::string& code) {
  if (code == "1") return kPlates[0];
  if (code == "2") return kPlates[1];
  if (code == "3") return kPlates[2];
  return "栞";
}

// ---- opening

void StageBase::OpenQueue(const RowList& rows, const std::string& index) {
  // Assigning drops whatever an earlier conversation left behind. A skipped conversation, for one,
  // ends with its rows still queued.
  scripts.assign(rows.begin(), rows.end());
  if (mSceneGameController)
    if (auto* label = mSceneGameController->lb_CurrentIndex.get()) ui::SetText(label, index);
}

void StageBase::ClearWindow(BottomViewController* bottom) {
  if (!bottom) return;
  bottom->RemoveCharacterImage();
  bottom->SetButtonSkip(false);
  if (auto* next = bottom->oButtonSkip.get()) next->SetActive(false);
}

// An entry with no rows counts as missing, so a caller that gets a list may take scripts.front()
// straight after OpenQueue.
const RowList* StageBase::StageRows(const std::string& index) {
  const RowList* rows = mListConversation.Find(index);
  if (rows && !rows->empty()) return rows;
  world().log().Error(tableName_ + " has no conversation \"" + index + "\"");
  return nullptr;
}

void StageBase::ShowConversationAtIndex(std::string index) {
  // Look the index up before anything changes: a missing one leaves screen and input alone.
  const RowList* rows = StageRows(index);
  if (!rows) return;
  auto* bottom = BottomView();
  ShowName("0");
  ClearWindow(bottom);
  // Input stays off until the fade back ends or, when there is no fade, until the first row is on
  // screen.
  SetInput(false);
  OpenQueue(*rows, index);
  ended_ = false;
  world().events().Emit("conversation", {{"table", tableName_}, {"index", index}});
  // ReverseFade takes over the callback only when it returns true. Otherwise the first row is
  // shown here, so exactly one of the two paths opens it.
  if (!ReverseFade(FadeTime(1.0f), [this] { ShowConversationAtIndex_AfterAnimation(); }))
    ShowConversationAtIndex_AfterAnimation();
}

void StageBase::ShowConversationAtIndex_AfterAnimation() {
  // Time may have passed in a fade since the queue was filled, and GetItemValue works on the same
  // queue, so it can be empty by now.
  if (scripts.empty()) return;
  RowPtr row = scripts.front();
  scripts.pop_front();
  if (auto* label = lb_Typing.get()) ui::SetText(label, "");
  if (Cell(*row, "AnimationEffect") == "1") startQuake();
  auto* bottom = BottomView();
  // The bottom view may run this after its own fade, hence the guard on the stage's life. The
  // captured pointer keeps the row usable although it has left the queue.
  auto show = Guarded([this, row] {
    PlayBGM(Cell(*row, "BGM"));
    // In a one-row conversation this row is also the one EndConversation reads. With the two cells
    // blanked, the end does not play the sound a second time and goes to playStageBGM instead of
    // this track.
    Blank(*row, "BGM");
    PlaySE(Cell(*row, "SoundEffect"));
    Blank(*row, "SoundEffect");
    ShowTextTyping(Cell(*row, "Sentence"), Cell(*row, "WordsColor"));
    std::string plate = Cell(*row, "Name");
    ShowName(plate);
    EmitRow(*row, plate);
    ShowFrontImage(Cell(*row, "Img_Front"));
    ShowCharacterImage(Cell(*row, "Character"), Cell(*row, "Img_Body"), Cell(*row, "Img_Pose"),
                       Cell(*row, "Img_Face"));
    CallCell(*row, "Next", "");
    // Set only after the picture calls: they compare the new cells with the current row, and a row
    // compared with itself would count as unchanged and draw nothing.
    mCurrentData = row;
    // Fetched again rather than captured, because the view found before the fade could be gone by
    // the time this runs.
    if (auto* b = BottomView()) {
      b->SetButtonSkip(true);
      if (auto* next = b->oButtonSkip.get()) next->SetActive(true);
    }
    SetInput(true);
  });
  if (bottom) {
    bottom->ShowConversationViewWithFadeIn(show);
  } else {
    show();
  }
}

// ---- taps

void StageBase::OnButtonNextClicked() {
  // The end runs once: taps after it wait for the next opening.
  if (ended_) return;
  // A tap during typing only completes the sentence. A three-row conversation thus ends on the
  // third tap that finds the text complete: the opening took row one, two taps take the others,
  // and the next finds the queue empty.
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

void StageBase::NextConversation() {
  // Reachable by name, so possibly with nothing queued.
  if (scripts.empty()) {
    world().log().Warning("NextConversation: no row is queued");
    return;
  }
  RowPtr row = scripts.front();
  scripts.pop_front();
  PlayBGM(Cell(*row, "BGM"));
  PlaySE(Cell(*row, "SoundEffect"));
  ShowFrontImage(Cell(*row, "Img_Front"));
  ShowCharacterImage(Cell(*row, "Character"), Cell(*row, "Img_Body"), Cell(*row, "Img_Pose"),
                     Cell(*row, "Img_Face"));
  ShowTextTyping(Cell(*row, "Sentence"), Cell(*row, "WordsColor"));
  std::string plate = Cell(*row, "Name");
  ShowName(plate);
  EmitRow(*row, plate);
  CallCell(*row, "Next", "");
  mCurrentData = row;
  // A row with a CallFunc does not start its effect here. EndConversation reads the effect when
  // such a row is the last, so that a fade can finish before the function is called.
  if (!Cell(*row, "CallFunc").empty()) return;
  std::string effect = Cell(*row, "AnimationEffect");
  if (effect == "1") {
    startQuake();
  } else if (effect == "2") {
    StartFadeEffect(*row, false);
  }
}

void StageBase::OnButtonSkipClicked() {
  if (ended_) return;
  // The end must act on the conversation's last row, not on the one on screen. With rows 2 to 5
  // queued, row 5 becomes current and its CallFunc decides what follows, while the Next cells of
  // rows 2 to 4 are not called. An empty queue means the last row is already current.
  if (!scripts.empty()) mCurrentData = scripts.back();
  HideFrontImage();
  EndConversation();
}

// ---- the end

void StageBase::EndConversation() {
  // Marked as ended before any hook runs: a hook or end function may open a new conversation,
  // which sets this back to false, and a later assignment would close that one again.
  ended_ = true;
  endFrame_ = world().frame();
  endCall_.clear();
  EndConversationOpt();
  // Read after EndConversationOpt, so a hook that clears or replaces the current row is respected.
  // The local pointer also keeps the row valid when a branch below resets mCurrentData.
  RowPtr row = mCurrentData;
  world().log().Info("EndConversation");
  world().log().Info("EndConversation StackTrace " + (row ? Cell(*row, "Index") : std::string("(no row)")));
  world().audio().PlaySound("cancel");
  auto* bottom = BottomView();
  auto closeOrNavigate = [this, bottom] {
    if (isNavigationShow()) {
      ShowNavigationBar();
    } else {
      HideFrontImage();
      if (bottom) bottom->HideAll();
    }
  };
  if (!row) {
    world().events().Emit("end", {{"index", ""}, {"call", ""}});
    closeOrNavigate();
    return;
  }
  std::string call = Cell(*row, "CallFunc");
  world().events().Emit("end", {{"index", Cell(*row, "Index")}, {"call", call}});
  if (call == "ShowAndClose") {
    closeOrNavigate();
    // The column's presence is tested, not its value; ShowNoticeAtIndex adds it to the rows it
    // opens. Forgetting the row means the next conversation's pictures are not compared with a
    // notice.
    if (Has(*row, "isCommom")) mCurrentData.reset();
    if (auto* zoom = goEDItem.get()) world().Destroy(zoom);
    goEDItem.reset();
    return;
  }
  if (call == "HideAll") {
    HideFrontImage();
    if (bottom) bottom->HideAll();
    return;
  }
  if (call == "StageClear") {
    world().log().Info("StageClear");
    SetupStageClear();
    return;
  }
  if (call == "GetEDItem") {
    GetEDItem();
    return;
  }
  // Unlike the actions above, this one does not return: music, sound, effect and the end call
  // still follow.
  if (call == "ShowAllLast") HideAllBar();

  std::string bgm = Cell(*row, "BGM");
  if (!bgm.empty()) {
    // A track that is already playing is left running, so ending a conversation does not restart
    // its music from the beginning.
    if (!world().audio().IsPlaying(bgm)) PlayBGM(bgm);
  } else {
    playStageBGM();
  }
  PlaySE(Cell(*row, "SoundEffect"));
  std::string effect = Cell(*row, "AnimationEffect");
  if (effect == "1") {
    startQuake();
  } else if (effect == "2") {
    // Both fades return without calling the row's function, because EndRootAnimation calls it when
    // the tween finishes. Going on to the last line as well would call it twice.
    StartFadeEffect(*row, false);
    return;
  } else if (effect == "3") {
    StartFadeEffect(*row, true);
    return;
  }
  CallEndHook(*row);
}

// An error from FadeSeconds is only logged; the seconds it returned are used all the same.
float StageBase::TimerOf(const Row& row) {
  if (IsDebug) return DebugFadeTimer;
  std::string text = Cell(row, "Timer");
  std::string error;
  float seconds = FadeSeconds(row, text, error);
  if (!error.empty()) world().log().Error(error);
  return seconds;
}

// The plain fade always builds a new texture under the top panel, whereas the white one reuses a
// fade texture that is still up and makes its own only if there is none. Either way it is kept in
// mTextureFadeOut, where ReverseFade later looks for the tween to play back.
void StageBase::StartFadeEffect(const Row& row, bool white) {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  GameObject* texture = nullptr;
  if (!white) {
    SetInput(false);
    HideAllBar();
    texture = NewFadeTexture(holder->goTopPanel ? holder->goTopPanel->gameObject() : nullptr, 0);
    mTextureFadeOut = texture;
  } else {
    texture = mTextureFadeOut.get();
    if (!texture) {
      texture = MyLib::MyMethod::setInstantiate(kTextureWhiteTemplate);
      if (texture) {
        MyLib::MyMethod::setParrent(texture, holder->goTopObj.get());
        ui::SetAlpha(texture, 0);
      }
      mTextureFadeOut = texture;
    }
  }
  // Worked out before the texture check, so a faulty Timer cell is logged even when no fade can be
  // shown.
  float seconds = TimerOf(row);
  if (!texture) return;
  if (auto* tween = TweenAlpha::Begin(texture, seconds, 1)) {
    // Registered by name, not as a lambda, so that EndRootAnimation can remove this same entry.
    tween->AddOnFinished(this, "EndRootAnimation");
    rowFade_ = tween;
  }
}

void StageBase::EndRootAnimation() {
  // Removed first, so that the tween finishing again cannot run the row's cells a second time.
  if (auto* texture = mTextureFadeOut.get())
    if (auto* tween = texture->GetComponent<TweenAlpha>()) tween->RemoveOnFinished(this, "EndRootAnimation");
  RowPtr row = mCurrentData;
  // A "Next" cell may have forgotten the row (ClearData) before the fade ended.
  if (!row) {
    world().log().Warning("EndRootAnimation without a current row");
    return;
  }
  std::string room = Cell(*row, "Img_Background");
  // After a fade the texture is at full alpha, so the background changes behind it. The row's
  // function comes next and finds the new background in place.
  if (!room.empty()) ApplyBackground(room);
  CallEndHook(*row);
}

void StageBase::CallEndHook(const Row& row) {
  endCall_ = Cell(row, "CallFunc");
  CallCell(row, "CallFunc", Cell(row, "Parameter"));
}

void StageBase::CallCell(const Row& row, Column column, std::string parameter) {
  std::string name = Cell(row, column);
  if (column == "Next" && name == "End") return;  // the portrait marker names no method
  // A built-in end action may also have a method of its name; without one it is no error.
  bool builtIn = name == "ShowAllLast";
  // Only calls without a parameter are looked up here. CallFunc "ShowConversationAtIndex" with
  // Parameter "12" skips the check and opens conversation 12, while an unknown name with no
  // parameter is logged and dropped.
  if (!name.empty() && parameter.empty() && !builtIn && !Methods().Find(name, engine::ArgKind::None)) {
    world().log().Error((Has(row, "isCommom") ? std::string("Common") : tableName_) + " \"" + Cell(row, "Index") +
                        "\" " + std::string(column.name()) + " \"" + name + "\": the stage has no method of that name");
    return;
  }
  CallFunctionFromString(std::move(name), std::move(parameter));
}

// With a parameter, ShowConversationAtIndex is the one name acted on; other names are ignored.
// Without one, the name goes to Invoke with no delay.
void StageBase::CallFunctionFromString(std::string name, std::string parameter) {
  if (name.empty()) return;
  if (parameter.empty()) {
    Invoke(name, 0);
  } else if (name == "ShowConversationAtIndex") {
    ShowConversationAtIndex(parameter);
  }
}

// ---- the row's parts

void StageBase::ShowTextTyping(const std::string& text, const std::string& colorCode) {
  auto* label = lb_Typing.get();
  if (!label) return;
  TypeTextExtensions::ClearAndTypeText(label, text, IsDebug ? DebugFadeTimer : defaultSpeed, colorCode, {});
  ui::SetOutline(label);
}

void StageBase::ShowName(const std::string& code) {
  auto* label = lb_name.get();
  if (!label) return;
  // The plate is the label's parent, so hiding it takes the background along with the text. The
  // old text stays in the label until another code replaces it.
  GameObject* plate = label->gameObject()->parent();
  if (code == "0") {
    if (plate) plate->SetActive(false);
    return;
  }
  if (plate) plate->SetActive(true);
  ui::SetText(label, NamePlateText(code));
}

// Code "0" is reported as an empty name, matching the hidden plate; NamePlateText would otherwise
// supply its fallback.
void StageBase::EmitRow(const Row& row, const std::string& plate) {
  world().events().Emit("row", {{"index", Cell(row, "Index")},
                                {"name", plate == "0" ? std::string() : NamePlateText(plate)},
                                {"sentence", Cell(row, "Sentence")}});
}

// Shows a comma-separated list of pictures and fades in only those the current row did not have.
// Going from "a,b" to "b,c", all children are rebuilt, b appears at once and c fades in over half
// a second. An unchanged list returns early and leaves the layer untouched.
void StageBase::ShowFrontImage(std::string list) {
  auto* layer = goImageFront.get();
  if (!layer) return;
  if (list.empty()) {
    if (layer->activeSelf()) {
      HideFrontImage();
      world().events().Emit("front", {{"paths", nlohmann::json::array()}});
    }
    return;
  }
  RowPtr prev = mCurrentData;
  std::string prevList;
  if (prev) {
    if (prev->Has("Img_Front")) {
      if (prev->Get("Img_Front") == list) return;
      prevList = prev->Get("Img_Front");
    }
  }
  RemoveAllChild(layer);
  layer->SetActive(true);
  std::vector<std::string> before = prevList.empty() ? std::vector<std::string>{} : SplitComma(prevList);
  auto paths = SplitComma(list);
  auto* holder = mSceneGameController.get();
  for (const auto& path : paths) {
    GameObject* picture = holder ? AddChild(layer, holder->TexturePrefabsRef.path) : nullptr;
    if (!picture) continue;
    if (auto* texture = picture->GetComponent<engine::Texture>()) texture->SetTexture(path);
    if (std::find(before.begin(), before.end(), path) != before.end()) continue;
    ui::SetAlpha(picture, 0);
    if (auto* tween = TweenAlpha::Begin(picture, 0.5f, 1)) {
      // The picture may be removed before its fade ends, so the callback holds a Ref and checks it
      // before destroying the tween.
      engine::Ref<TweenAlpha> tw = tween;
      tween->AddOnFinished([tw] {
        if (auto* t = tw.get()) t->world().Destroy(t);
      });
    }
  }
  world().events().Emit("front", {{"paths", paths}});
}

// An inactive layer counts as already empty. No "front" event is sent from here; ShowFrontImage
// sends it when a row's empty list clears the layer.
void StageBase::HideFrontImage() {
  auto* layer = goImageFront.get();
  if (!layer || !layer->activeSelf()) return;
  layer->SetActive(false);
  RemoveAllChild(layer);
}

void StageBase::ShowCharacterImage(std::string character, std::string body, std::string pose, std::string face) {
  auto* bottom = BottomView();
  if (character.empty()) {
    if (bottom) bottom->RemoveCharacterImage();
    return;
  }
  RowPtr prev = mCurrentData;
  if (prev) {
    static constexpr Column kCompared[] = {"Character", "Img_Body", "Img_Pose", "Img_Face", "Next"};
    // The comparison below reads all five columns. A previous row that lacks one ends the call
    // with the portrait unchanged.
    for (Column column : kCompared)
      if (!Has(*prev, column)) return;
    const Row& p = *prev;
    // An identical portrait is left alone unless the previous row's Next cell is "End", which
    // forces it to be set up again.
    if (p.Get("Character") == character && p.Get("Img_Body") == body && p.Get("Img_Pose") == pose &&
        p.Get("Img_Face") == face && p.Get("Next") != "End")
      return;
  }
  if (!bottom) return;
  bottom->RemoveCharacterImage();
  // Tells the view whether the person changes or only the look: the same character in another pose
  // passes false. A face other than "1" or "2" leaves no portrait, since the old one has just been
  // removed.
  bool newCharacter = !prev || character != prev->Get("Character");
  if (face == "2") {
    bottom->SetupWindowImage(newCharacter, character, pose);
  } else if (face == "1") {
    bottom->SetupStandImage(newCharacter, character, pose, body);
  }
}

// ---- music and sound

void StageBase::PlayBGM(std::string name) {
  if (name.empty()) return;
  // The name "2" means silence and is obeyed even while music changes are locked. It leaves
  // sNowBGM alone, so the last real track stays on record.
  if (!bBGMChangeFlg && name != "2") return;
  auto& audio = world().audio();
  if (name == "2") {
    audio.StopAll();
    return;
  }
  sNowBGM = name;
  audio.StopAll();
  audio.PlayMusic(name, 1.0f);
}

void StageBase::PlaySE(std::string name) {
  if (name.empty()) return;
  auto& audio = world().audio();
  // A sound that is still playing is not started again, so repeated cells do not stack it.
  if (!audio.IsPlaying(name)) audio.PlaySound(name);
}

// ---- screen effects

void StageBase::startQuake() {
  SetInput(false);
  if (auto* cam = goCamera.get()) engine::tweening::ShakePosition(cam->gameObject(), {0.02f, 0, 0}, 0.5f);
  // The wait matches the length of the shake, and input returns even when there is no camera to
  // shake.
  Wait(0.5f, [this] { SetInput(true); });
}

bool StageBase::ReverseFade(float seconds, std::function<void()> then) {
  auto* texture = mTextureFadeOut.get();
  auto* tween = texture ? texture->GetComponent<TweenAlpha>() : nullptr;
  if (!tween) return false;
  tween->duration = seconds;
  engine::Ref<TweenAlpha> tw = tween;
  // Our fade-backs own the finished list: earlier entries must not fire on the way back.
  tween->ClearOnFinished();
  tween->AddOnFinished(Guarded([this, tw, then] {
    // Input comes back before the continuation runs, because that may block it again: a first row
    // with a quake does so, and switching input on afterwards would undo it.
    SetInput(true);
    // With the tween gone, a later ReverseFade returns false and its caller goes on without a
    // fade.
    if (auto* t = tw.get()) world().Destroy(t);
    SweepTopPanel();
    if (then) then();
  }));
  tween->PlayReverse();
  return true;
}

// The callback runs only if a fade texture is up; without one the call does nothing.
void StageBase::FadeInScreenAnimation(std::function<void()> callback) {
  if (!mTextureFadeOut) return;
  if (!ReverseFade(1.0f, callback)) {
    // Up but without a tween: nothing to fade, so finish at once.
    SetInput(true);
    if (callback) callback();
  }
}

// Fades out, runs outCallback while the screen is covered, then plays the same tween back and runs
// inCallback. Input stays off from the start until the way back has ended.
void StageBase::FadeOutInScreenAnimation(std::function<void()> outCallback, std::function<void()> inCallback) {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  SetInput(false);
  HideAllBar();
  GameObject* texture = NewFadeTexture(holder->goTopPanel ? holder->goTopPanel->gameObject() : nullptr, 0);
  mTextureFadeOut = texture;
  auto* tween = texture ? TweenAlpha::Begin(texture, FadeTime(0.5f), 1) : nullptr;
  if (!tween) return;
  engine::Ref<TweenAlpha> tw = tween;
  tween->AddOnFinished(Guarded([this, tw, outCallback, inCallback] {
    if (outCallback) outCallback();
    // Looked up only after outCallback, which may have destroyed the tween; in that case the way
    // back is not played.
    auto* t = tw.get();
    if (!t) return;
    // This callback is still on the list and would run again at the end of the reverse play, so
    // the list is emptied before the second one is added.
    t->ClearOnFinished();
    t->duration = FadeTime(0.5f);
    t->AddOnFinished(Guarded([this, tw, inCallback] {
      SetInput(true);
      if (auto* t2 = tw.get()) world().Destroy(t2);
      SweepTopPanel();
      if (inCallback) inCallback();
    }));
    t->PlayReverse();
  }));
}

GameObject* StageBase::NewFadeTexture(GameObject* parent, float alpha) {
  auto* holder = mSceneGameController.get();
  if (!holder || !parent) return nullptr;
  GameObject* texture = AddChild(parent, holder->TexturePrefabsRef.path);
  if (texture) ui::SetAlpha(texture, alpha);
  return texture;
}

// ---- notices and item texts

void StageBase::ShowNoticeAtIndex(std::string index) {
  const RowList* rows = mListCommon.Find(index);
  if (!rows || rows->empty()) {
    world().log().Error("Common has no notice \"" + index + "\"");
    return;
  }
  auto* bottom = BottomView();
  ShowName("0");
  if (auto* bar = goItemBarController.get()) bar->DeSelectAllItem();
  ClearWindow(bottom);
  SetInput(false);
  OpenQueue(*rows, index);
  // The mark lets EndConversation recognise a notice and lets CallCell name the right table in its
  // log line.
  for (auto& row : scripts)
    if (!Has(*row, "isCommom")) row->Set("isCommom", "1");
  ended_ = false;
  world().events().Emit("notice", {{"index", index}});
  RowPtr row = scripts.front();
  scripts.pop_front();
  mCurrentData = row;
  if (auto* label = lb_Typing.get()) ui::SetText(label, "");
  auto show = Guarded([this, row] {
    ShowTextTyping(Cell(*row, "Sentence"), Cell(*row, "WordsColor"));
    std::string plate = Cell(*row, "Name");
    ShowName(plate);
    EmitRow(*row, plate);
    if (auto* b = BottomView())
      if (auto* next = b->oButtonSkip.get()) next->SetActive(true);
    SetInput(true);
  });
  if (bottom) {
    bottom->ShowConversationViewWithFadeIn(show);
  } else {
    show();
  }
}

// Returns one cell of the entry's first row. It reads through the shared queue, so rows still
// waiting there are replaced. A missing entry or column is logged and gives an empty string, the
// same result as an empty cell.
std::string StageBase::GetItemValue(std::string index, std::string column) {
  const RowList* rows = StageRows(index);
  if (!rows) return {};
  OpenQueue(*rows, index);
  RowPtr row = scripts.front();
  scripts.pop_front();
  auto cell = row->Find(column);
  if (!cell) world().log().Warning("row lacks the column " + column);
  return std::string(cell.value_or(""));
}

// With no current row, the next pictures are drawn without a comparison, and an end reached in
// this state only closes the window or shows the navigation bar.
void StageBase::ClearData() { mCurrentData.reset(); }

void StageBase::changeSkipSprite(std::string sprite) {
  auto* bottom = BottomView();
  auto* button = bottom ? bottom->oButtonSkip.get() : nullptr;
  if (auto* s = button ? button->GetComponent<engine::Sprite>() : nullptr) ui::SetSprite(s, sprite);
}

}  // namespace game
