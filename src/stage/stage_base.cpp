#include "stage/stage_base.hpp"

#include "engine/audio.hpp"
#include "engine/resources.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/views/bottom_view_controller.hpp"
#include "screens/start_animation_controller.hpp"

namespace game {

using engine::GameObject;

const engine::MethodTable& StageBase::Methods() const {
  // The hooks and every argument-free engine operation: tables, timers and messages may name any
  // of them. Start-up steps are deliberately absent: data cannot reach them.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("Break01", &StageBase::Break01)
        .Add("Break02", &StageBase::Break02)
        .Add("Break03", &StageBase::Break03)
        .Add("CustomFunc00", &StageBase::CustomFunc00)
        .Add("CustomFunc01", &StageBase::CustomFunc01)
        .Add("CustomFunc02", &StageBase::CustomFunc02)
        .Add("CustomFunc03", &StageBase::CustomFunc03)
        .Add("CustomFunc04", &StageBase::CustomFunc04)
        .Add("CustomFunc05", &StageBase::CustomFunc05)
        .Add("CustomFunc06", &StageBase::CustomFunc06)
        .Add("CustomFunc07", &StageBase::CustomFunc07)
        .Add("CustomFunc08", &StageBase::CustomFunc08)
        .Add("CustomFunc09", &StageBase::CustomFunc09)
        .Add("CustomFunc10", &StageBase::CustomFunc10)
        .Add("CustomFunc11", &StageBase::CustomFunc11)
        .Add("CustomFunc12", &StageBase::CustomFunc12)
        .Add("CustomFunc13", &StageBase::CustomFunc13)
        .Add("CustomFunc14", &StageBase::CustomFunc14)
        .Add("CustomFunc15", &StageBase::CustomFunc15)
        .Add("CustomFunc16", &StageBase::CustomFunc16)
        .Add("CustomFunc17", &StageBase::CustomFunc17)
        .Add("CustomFunc18", &StageBase::CustomFunc18)
        .Add("CustomFunc19", &StageBase::CustomFunc19)
        .Add("CustomFunc20", &StageBase::CustomFunc20)
        .Add("CustomFunc22", &StageBase::CustomFunc22)
        .Add("CustomFunc23", &StageBase::CustomFunc23)
        .Add("CustomFunc24", &StageBase::CustomFunc24)
        .Add("EndConversationOpt", &StageBase::EndConversationOpt)
        // stage set-up
        .Add("SetupTrueEndCSV", &StageBase::SetupTrueEndCSV)
        // conversations
        .Add("ShowConversationAtIndex_AfterAnimation", &StageBase::ShowConversationAtIndex_AfterAnimation)
        .Add("NextConversation", &StageBase::NextConversation)
        .Add("OnButtonNextClicked", &StageBase::OnButtonNextClicked)
        .Add("OnButtonSkipClicked", &StageBase::OnButtonSkipClicked)
        .Add("EndConversation", &StageBase::EndConversation)
        .Add("EndRootAnimation", &StageBase::EndRootAnimation)
        .Add("playStageBGM", &StageBase::playStageBGM)
        .Add("startQuake", &StageBase::startQuake)
        .Add("ClearData", &StageBase::ClearData)
        // floors, rooms, navigation
        .Add("ShowNavigationBar", &StageBase::ShowNavigationBar)
        .Add("HideAllBar", &StageBase::HideAllBar)
        .Add("MoveToBg22", &StageBase::MoveToBg22)
        // gauge, monsters, game over, recovery
        .Add("AddDamagePercent", &StageBase::AddDamagePercent)
        .Add("ChkGuage", &StageBase::ChkGuage)
        .Add("GuageAttention", &StageBase::GuageAttention)
        .Add("JudgeADButton", &StageBase::JudgeADButton)
        .Add("RandomMeetObokosama", &StageBase::RandomMeetObokosama)
        .Add("CallRandomObokosama", &StageBase::CallRandomObokosama)
        .Add("ShowObokosama", &StageBase::ShowObokosama)
        .Add("ObokosasaSE", &StageBase::ObokosasaSE)
        .Add("PlayKodou", &StageBase::PlayKodou)
        .Add("CheckKodouAndEffectRed", &StageBase::CheckKodouAndEffectRed)
        .Add("ShowBeforeGameOver", &StageBase::ShowBeforeGameOver)
        .Add("BranchGameOver", &StageBase::BranchGameOver)
        .Add("ShowGameOverView", &StageBase::ShowGameOverView)
        .Add("MoveToTitleSceneTitle", &StageBase::MoveToTitleSceneTitle)
        .Add("viewMovieAd", &StageBase::viewMovieAd)
        .Add("sc_DLPlease", &StageBase::sc_DLPlease)
        .Add("ShowMovieRecover", &StageBase::ShowMovieRecover)
        .Add("viewMovieAdDoneH", &StageBase::viewMovieAdDoneH)
        .Add("viewMovieAdDone", &StageBase::viewMovieAdDone)
        .Add("DelRecoverPopUp", &StageBase::DelRecoverPopUp)
        // a tester's button sends itself along
        .Add("ShowDebugGameOver", &StageBase::ShowDebugGameOver)
        // pop-ups, ending items, stage clear, menu
        .Add("SetupEDItem", &StageBase::SetupEDItem)
        .Add("GetEDItem", &StageBase::GetEDItem)
        .Add("SetupStageClear", &StageBase::SetupStageClear)
        .Add("SetupMenu", &StageBase::SetupMenu);
    return t;
  }();
  return table;
}

// ---- start-up

void StageBase::Start() {
  auto* app = AppManager::instance();
  if (app && app->iChallengeStgNum() < 0) app->iChallengeStgNum(mCurrentStage);
  SetupValue();
  if (!mSceneGameController) return;
  if (!SetupData()) return;
  SetupDelegate();
  if (IsDebug)
    if (auto* dbg = mSceneGameController->goDebugBtns.get()) dbg->SetActive(true);
}

void StageBase::SetupValue() {
  auto* holder = gameObject()->GetComponent<SceneGameController>();
  mSceneGameController = holder;
  if (!holder) return;
  goCamera = holder->goCamera;
  goTextureBG = holder->goTextureBG;
  goImageFront = holder->goImageFront;
  lb_Typing = holder->lb_Typing;
  lb_name = holder->lb_name;
  if (auto* bar = holder->goItemBar.get()) goItemBarController = bar->GetComponent<ItemBarController>();
}

bool StageBase::SetupData() {
  tableName_ = "Stage" + std::to_string(mCurrentStage);
  mListConversation = ConversationTable::FromRows(CsvLoader::LoadCSVToDictionary(tableName_));
  mListCommon = ConversationTable::FromRows(CsvLoader::LoadCSVToDictionary("Common"));
  return SetupStartScence();
}

bool StageBase::SetupStartScence() {
  const RowList* start = mListConversation.Find("0");
  if (!start || start->empty()) {
    world().log().Error(tableName_ + ": conversation \"0\" is missing; the stage does not start");
    return false;
  }
  RowPtr row = start->front();
  sNowBg = Cell(*row, "Img_Background");
  if (auto* bg = goTextureBG.get()) {
    RemoveAllChild(bg->gameObject());
    AddChild(bg->gameObject(), "Prefabs/BG/" + sNowBg);
  }
  world().events().Emit("room", {{"name", sNowBg}});
  SetupRoomName(sNowBg);
  PlaySE(Cell(*row, "SoundEffect"));

  auto* holder = mSceneGameController.get();
  GameObject* view = holder->goMiddleObj && holder->StartAnimationPrefabsRef
                         ? AddChild(holder->goMiddleObj.get(), holder->StartAnimationPrefabsRef.path)
                         : nullptr;
  if (auto* title = view ? view->GetComponent<StartAnimationController>() : nullptr)
    title->SetupCurrentStage(mCurrentStage);
  engine::Ref<GameObject> viewRef = view;
  Wait(2.0f, [this, viewRef, row] {
    // Played outright, unlike a table's sound cell: it sounds even if one is still going.
    world().audio().PlaySound("subtitle");
    // Kept by the title view: it runs only while the stage is there.
    auto finished = Guarded([this, viewRef, row] {
      PlayBGM("bgm_main");
      // A zero-delay call: after the title's callback has returned, never inside it. The start
      // row's "Parameter" plays no part.
      CallCell(*row, "CallFunc", "");
      // The title goes in the next frame's routine step, just before that call: until the start
      // hook has set the room up, the title's black screen takes the taps.
      Wait(0.0f, [viewRef] {
        if (auto* v = viewRef.get()) v->world().Destroy(v);
      });
    });
    auto* v = viewRef.get();
    auto* title = v ? v->GetComponent<StartAnimationController>() : nullptr;
    if (title) {
      title->StartAnimation(IsDebug, finished);
    } else {
      finished();
    }
  });
  return true;
}

void StageBase::SetupDelegate() {
  mCurrentFloor.ValueChangeDelegate = [this](const std::string& room) { SetupRoomName(room); };
  // The bar and the menu button keep these: they hold the stage weakly.
  if (auto* bar = goItemBarController.get()) {
    // The window refuses the zoom while a conversation or notice is open.
    engine::Ref<StageBase> self = ref<StageBase>();
    bar->OnDoubleClick += [self](ItemKind kind) {
      if (auto* stage = self.get())
        if (auto* bottom = stage->BottomView()) bottom->ShowItemView(kind);
    };
  }
  if (auto* menuButton = mSceneGameController->OButtonMenu.get())
    AddEventListener(menuButton, "", Guarded([this] { SetupMenu(); }));
}

void StageBase::SetupTrueEndCSV() {
  tableName_ = "trueend";
  mListConversation = ConversationTable::FromRows(CsvLoader::LoadCSVToDictionary("trueend"));
}

std::shared_ptr<const engine::TextureAsset> StageBase::LoadTexture(std::string_view path) const {
  return world().resources().LoadTexture(path);
}

void StageBase::Update() {
  if (!mSceneGameController) {
    world().log().Info("なし");
    return;
  }
  ShowDeferredNotice();
}

// ---- small shared helpers

// A column the row lacks reads as empty (with a warning) rather than stopping the operation half-way,
// which would leave input off for good. The lookup never inserts.
std::string StageBase::Cell(const Row& row, Column column) const {
  if (!row.Has(column)) {
    world().log().Warning("row lacks the column " + std::string(column.name()));
    return {};
  }
  return std::string(row.Get(column));
}

void StageBase::SetInput(bool on) {
  if (auto* cam = goCamera.get()) cam->SetEnabled(on);
}

BottomViewController* StageBase::BottomView() const {
  return mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr;
}

float StageBase::FadeTime(float seconds) const { return IsDebug ? DebugFadeTimer : seconds; }

namespace {

// A fade still on its way with something to do at its end: input back on, the next row, a hook.
bool FadingWithAnEnd(GameObject& object) {
  for (auto* tween : object.GetComponents<engine::Tweener>())
    if (tween->enabled() && tween->style == engine::Tweener::Style::Once && tween->onFinishedCount() > 0)
      return true;
  return false;
}

}  // namespace

void StageBase::SweepTopPanel() {
  auto* panel = mSceneGameController ? mSceneGameController->goTopPanel.get() : nullptr;
  if (!panel) return;
  // The open menu lives under the top panel too; a fade's clean-up must not take it away. Nor the
  // stage's fade texture while it is still under way (an encounter that ends during a fade-back):
  // what waits for its end would never come, and input would stay off. It goes later, as it
  // always does: at its own end or with the next fade-back.
  GameObject* fading = mTextureFadeOut && FadingWithAnEnd(*mTextureFadeOut) ? mTextureFadeOut.get() : nullptr;
  for (auto* child : panel->gameObject()->children())
    if ((!goMenu || goMenu.get() != child) && child != fading) world().Destroy(child);
}

}  // namespace game
