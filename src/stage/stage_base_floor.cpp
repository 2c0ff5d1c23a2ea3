/*
 * Moves the stage between floors and rooms. A floor is a list of room names copied into
 * mCurrentFloor with a cursor, and a room is a prefab placed under goTextureBG while its name is
 * kept in sNowBg. That name then decides the music, whether the navigation bar may show and which
 * arrows can be switched, so it has to be written before those methods run.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/audio.hpp"
#include "engine/world.hpp"
#include "foundation/global_data.hpp"
#include "stage/stage_base.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;

namespace {

constexpr std::array<std::string_view, 11> kNoNavigationBar = {
    "bg06", "bg10", "bg21", "bg22", "bg23", "bg24", "bg25", "bg26", "bg27", "bg28", "bgBlack"};
constexpr std::array<std::string_view, 10> kNoVerticalArrows = {
    "bg04", "bg07", "bg11", "bg12", "bg13", "bg15", "bg17", "bg18", "bg19", "bg20"};

bool In(std::string_view room, const auto& list) {
  return std::find(list.begin(), list.end(), room) != list.end();
}

bool Shiniki(std::string_view room) { return room == "bg26" || room == "bg27" || room == "bg28"; }

}  // namespace

void StageBase::SetupFloor(const std::vector<std::string>& map, int index) {
  auto* data = GlobalData::Instance();
  auto* bottom = BottomView();
  // By identity: a list with the same rooms is another floor as far as the bar goes.
  if (data && &map == &data->Map_Onsen) {
    if (bottom) bottom->HideAll();
  } else if (data && &map == &data->Map_Ground) {
    if (bottom) bottom->ShowNavigationBar();
  }
  // The flag mutes one call only: with bSEPlay false the sound is skipped, and the next line arms
  // it again for the following floor.
  if (bSEPlay) world().audio().PlaySound("view");
  bSEPlay = true;
  std::vector<std::string> rooms = map;  // the map may be our own cursor's list
  // When map is the cursor's own list, this empties map as well, so from here on only the copy is
  // read.
  mCurrentFloor.clear();
  mCurrentFloor.insert(mCurrentFloor.end(), rooms.begin(), rooms.end());
  world().events().Emit("floor", {{"map", rooms}, {"index", index}});
  mCurrentFloor.CurrentIndex(index);
}

// The name is stored first because playStageBGM picks its track from sNowBg. Without a background
// object the name and music still change, but nothing is placed, no event goes out and null is
// returned.
GameObject* StageBase::ShowRoom(std::string room) {
  sNowBg = room;
  playStageBGM();
  auto* bg = goTextureBG.get();
  if (!bg) return nullptr;
  RemoveAllChild(bg->gameObject());
  GameObject* shown = AddChild(bg->gameObject(), "Prefabs/BG/" + room);
  world().events().Emit("room", {{"name", room}});
  return shown;
}

// Unlike ShowRoom, this leaves the music alone, sends the event even when there is no background
// object, and updates the room name sprite.
void StageBase::ApplyBackground(const std::string& room) {
  sNowBg = room;
  if (auto* bg = goTextureBG.get()) {
    RemoveAllChild(bg->gameObject());
    AddChild(bg->gameObject(), "Prefabs/BG/" + room);
  }
  world().events().Emit("room", {{"name", room}});
  SetupRoomName(room);
}

// Some rooms share a name sprite: bg04 and bg05 show bg03, and bg23 shows bg22.
void StageBase::SetupRoomName(std::string room) {
  std::string name = room;
  if (room == "bg04" || room == "bg05") name = "bg03";
  if (room == "bg23") name = "bg22";
  if (name.empty() || !mSceneGameController) return;
  auto* sprite = mSceneGameController->sp_RoomName.get();
  if (!sprite) return;
  sprite->gameObject()->SetActive(true);
  ui::SetSprite(sprite, name);
}

void StageBase::ShowNavigationBar() {
  HideFrontImage();
  auto* bottom = BottomView();
  engine::Ref<BottomViewController> view = bottom;
  auto show = [view] {
    if (auto* b = view.get()) b->ShowNavigationBar();
  };
  if (!mTextureFadeOut) {
    show();
    return;
  }
  if (!ReverseFade(FadeTime(1.0f), show)) {
    // A fade texture that has lost its tween cannot fade: finish at once.
    SetInput(true);
    show();
  }
}

void StageBase::ShowNavigationBarH(GameObject* sceneManager) {
  auto* holder = sceneManager ? sceneManager->GetComponent<SceneGameController>() : nullptr;
  if (!holder) return;
  // The report resolves the live stage, whose own holder this is; a stranger's holder only gets
  // its bar switched.
  if (holder == mSceneGameController.get()) {
    ShowNavigationBar();
  } else if (auto* bottom = holder->goBottomView.get()) {
    bottom->ShowNavigationBar();
  }
}

void StageBase::HideAllBar() {
  if (auto* bottom = BottomView()) bottom->HideAll();
}

bool StageBase::isNavigationShow() const { return !In(sNowBg, kNoNavigationBar); }

// Reads the room from the scene instead of sNowBg. The last child of Background wins, and with no
// child the name stays empty, which is not in the list, so the answer is true.
bool StageBase::isNavigationShowH() const {
  std::string name;
  if (auto* background = world().Find("Background"))
    for (auto* child : background->children()) name = child->name;
  // Strips the seven characters of the suffix, so "bg10(Clone)" becomes "bg10" and can match the
  // list.
  for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  return !In(name, kNoNavigationBar);
}

void StageBase::SetupVerticalArrow(int number, bool show) {
  if (In(sNowBg, kNoVerticalArrows)) return;
  if (sNowBg == "bg14" && number != 0) return;
  auto* bg = goTextureBG.get();
  if (!bg) return;
  // For bg05 and number 1 this gives "bg05(Clone)/Go_Navigation01". A room without that arrow is
  // left as it is.
  std::string path = sNowBg + "(Clone)/" + (number == 0 ? "Go_Navigation" : "Go_Navigation01");
  if (auto* arrow = bg->gameObject()->Find(path)) arrow->SetActive(show);
}

void StageBase::MoveToBg22() {
  if (auto* data = GlobalData::Instance()) SetupFloor(data->Map_FloorSecet, 1);
}

void StageBase::playStageBGM() {
  if (!bBGMChangeFlg) return;
  auto& audio = world().audio();
  // isSpecialBGM keeps a track running between rooms that share it: bg26 starts bgm_shiniki, bg27
  // changes nothing, and a later bg05 returns to bgm_main.
  if (!isSpecialBGM && Shiniki(sNowBg)) {
    audio.StopAll();
    audio.PlayMusic("bgm_shiniki", 1.0f);
    isSpecialBGM = true;
  } else if (sNowBg == "bg10") {
    audio.StopAll();
    audio.PlayMusic("roten", 1.0f);
    isSpecialBGM = true;
  } else if (isSpecialBGM && !Shiniki(sNowBg)) {
    audio.StopAll();
    audio.PlayMusic("bgm_main", 1.0f);
    isSpecialBGM = false;
  }
}

void StageBase::ShowDetailOfItem(std::string index) {
  // An index without rows returns here, before the open window or queue is touched.
  const RowList* rows = StageRows(index);
  if (!rows) return;
  auto* bottom = BottomView();
  ShowName("0");
  ClearWindow(bottom);
  OpenQueue(*rows, index);
  ended_ = false;
  if (bottom)
    if (auto* view = bottom->goConversation.get()) view->SetActive(true);
  // The first row leaves the queue and is shown at once; the rest stay in scripts.
  RowPtr row = scripts.front();
  scripts.pop_front();
  if (auto* label = lb_Typing.get()) ui::SetText(label, "");
  ShowTextTyping(Cell(*row, "Sentence"), Cell(*row, "WordsColor"));
  EmitRow(*row, "0");
  mCurrentData = row;
  if (bottom) {
    bottom->SetButtonSkip(true);
    if (auto* next = bottom->oButtonSkip.get()) next->SetActive(true);
  }
}

}  // namespace game
