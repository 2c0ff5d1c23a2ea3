/*
 * Loads a small scene whose "SceneManager" object carries its own stage script next to a
 * ScriptSet, then checks which script is left, if any, whether it started and which audio child
 * was added. The stage number goes into AppManager before the scene loads, and ProbeStage records
 * its own number and start-up for the checks afterwards. A separate test goes through the audio
 * path of each stage number, and the last one uses the fixture's test stage to check which names
 * its method table offers.
 */
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

// A stage script that only says which stage it is and whether it started.
class ProbeStage : public game::StageBase {
 public:
  explicit ProbeStage(int n) : number(n) {}
  int number;
  bool startedUp = false;
  void Start() override {
    startedUp = true;
    // Set before the base start-up, so that StageBase::Start already finds the probe's number.
    mCurrentStage = number;
    StageBase::Start();
  }
};

class ScriptSetTest : public StageTest {
 public:
  ScriptSetTest() {
    // Runs after the base fixture has registered its test stage. Each factory holds its own copy
    // of n; 8 gets none and serves as a stage number without a script.
    for (int n = 0; n <= 7; ++n)
      game::StageRegistry::Register(n, [n](GameObject& o) -> game::StageBase* { return o.AddComponent<ProbeStage>(n); });
  }
  // A "SceneManager" object that carries a stage script of its own (stage 5), as scene data may.
  GameObject* Build(int current, int debugStage) {
    game::AppManager::instance()->iChallengeStgNum(current);
    GameObject* sm = nullptr;
    // sm is a local captured by reference, so the scene has to be built before Build returns; the
    // steps below see to that.
    world.RegisterScene("Probe", [&sm, debugStage](engine::World& w) {
      sm = w.CreateObject("SceneManager");
      sm->tag = "SceneManager";
      sm->AddComponent<ProbeStage>(5);
      sm->AddComponent<game::ScriptSet>()->iDebugStage = debugStage;
    });
    world.LoadScene("Probe");
    world.Step();
    world.Step();
    return sm;
  }
};

TEST_F(ScriptSetTest, PicksTheStageScriptAndItsAudio) {
  struct Case {
    int current, debugStage;
    int stage;         // the one script left; -1 none
    bool ownStarted;   // the scene's own script (stage 5) ran its start-up
    const char* audio;
  };
  // In 3/-1 the scene's script 5 gives way to script 3, and in 7/3 the current number wins over
  // the debug stage. With -1/-1 script 5 stays and starts, but brings no audio. In -1/2 and 8/-1
  // script 5 goes and nothing replaces it.
  for (Case c : {Case{3, -1, 3, false, "Audio3(Clone)"}, Case{-1, -1, 5, true, ""}, Case{-1, 2, -1, false, ""},
                 Case{8, -1, -1, false, ""}, Case{0, -1, 0, false, "Audio0(Clone)"},
                 Case{7, 3, 7, false, "Audio7(Clone)"}}) {
    SCOPED_TRACE(::testing::Message() << c.current << "/" << c.debugStage);
    GameObject* sm = Build(c.current, c.debugStage);
    auto stages = sm->GetComponents<ProbeStage>();
    if (c.stage < 0) {
      EXPECT_TRUE(stages.empty());
    } else {
      ASSERT_EQ(stages.size(), 1u);
      EXPECT_EQ(stages[0]->number, c.stage);
      EXPECT_EQ(stages[0]->startedUp, true);
      EXPECT_EQ(c.stage == 5, c.ownStarted);
    }
    if (*c.audio) {
      ASSERT_EQ(sm->childCount(), 1);
      EXPECT_EQ(sm->child(0)->name, c.audio);
      EXPECT_TRUE(world.audio().HasItem("cancel"));
    } else {
      EXPECT_EQ(sm->childCount(), 0);
    }
    if (c.ownStarted) {
      // This case began with -1, so the 5 was written after loading, when the scene's own script
      // started.
      EXPECT_EQ(game::AppManager::instance()->iChallengeStgNum(), 5);
    }
  }
}

TEST(ScriptSetAudioTest, StagesShareTheirAudioInPairs) {
  struct Case {
    int stage;
    const char* path;
  };
  // Stages 2 and 4 share one path, as do 5 and 6; 8 and -1, just outside the range, give an empty
  // path.
  for (Case c : {Case{0, "Prefabs/Audio/Audio0"}, Case{1, "Prefabs/Audio/Audio1"}, Case{2, "Prefabs/Audio/Audio2_4"},
                 Case{3, "Prefabs/Audio/Audio3"}, Case{4, "Prefabs/Audio/Audio2_4"}, Case{5, "Prefabs/Audio/Audio5_6"},
                 Case{6, "Prefabs/Audio/Audio5_6"}, Case{7, "Prefabs/Audio/Audio7"}, Case{8, ""}, Case{-1, ""}})
    EXPECT_EQ(game::ScriptSet::AudioTemplate(c.stage), c.path) << c.stage;
}

TEST_F(StageTest, TablesReachOnlyTheListedMethods) {
  Load();
  const auto& methods = stage()->Methods();
  // Hooks and every argument-free operation are there, the test stage's own plain methods too ...
  for (const char* name :
       {"CustomFunc00", "CustomFunc20", "CustomFunc24", "Break01", "Break03", "EndConversationOpt",
        "SetupTrueEndCSV", "ShowConversationAtIndex_AfterAnimation", "NextConversation", "OnButtonNextClicked",
        "OnButtonSkipClicked", "EndConversation", "EndRootAnimation", "playStageBGM", "startQuake", "ClearData",
        "ShowNavigationBar", "HideAllBar", "MoveToBg22", "AddDamagePercent", "ChkGuage", "GuageAttention",
        "JudgeADButton", "RandomMeetObokosama", "CallRandomObokosama", "ShowObokosama", "ObokosasaSE", "PlayKodou",
        "CheckKodouAndEffectRed", "ShowBeforeGameOver", "BranchGameOver", "ShowGameOverView",
        "MoveToTitleSceneTitle", "viewMovieAd", "sc_DLPlease", "ShowMovieRecover", "viewMovieAdDoneH",
        "viewMovieAdDone", "DelRecoverPopUp", "SetupEDItem", "GetEDItem", "SetupStageClear", "SetupMenu",
        "OpenNext", "ShowAllLast"})
    EXPECT_NE(methods.Find(name, engine::ArgKind::None), nullptr) << name;
  // ... the start-up steps and operations with arguments are not, nor a CustomFunc21 hook.
  for (const char* name : {"SetupData", "SetupValue", "SetupStartScence", "SetupDelegate", "CustomFunc21",
                           "ShowConversationAtIndex", "Start"})
    EXPECT_FALSE(methods.Has(name)) << name;
  // Calling a name that the table lacks is reported by the return value.
  EXPECT_FALSE(stage()->Call("SetupData"));
}

}  // namespace
}  // namespace stage_test
