#include <string>
#include <vector>

#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/resources.hpp"
#include "engine/tween/tweens.hpp"
#include "foundation/widgets.hpp"
#include "screens/menu_view_controller.hpp"
#include "screens/review_request.hpp"
#include "screens/scene_title.hpp"
#include "screens/stage_view_controller.hpp"
#include "screens_fixture.hpp"

namespace screens_test {
namespace {

using engine::GameObject;
using game::SceneTitleController;

class TitleTest : public ScreensTest {
 protected:
  TitleTest() {
    world.resources().AddTexture("BG/bg_title", 640, 1136);
    world.resources().AddTexture("BG/bg_title_true", 640, 1136);
    game::RegisterTitleScene(world);
    game::ScreenServices::Android_URL = [] { return std::string("https://store.example/hotspring"); };
  }
  ~TitleTest() override { game::ScreenServices::Android_URL = nullptr; }

  // Loads the title on this save data ("User.Stage_Clear", "True_End") and starts it.
  SceneTitleController* OpenTitle(const std::string& cleared = "0:0:0:0:0:0:0:0", int trueEnd = 0) {
    world.prefs().SetString("User.Stage_Clear", cleared);
    world.prefs().SetInt("True_End", trueEnd);
    if (auto* pp = game::PPManager::instance()) pp->SetString("User.Stage_Clear", cleared, 0);
    world.LoadScene("SceneTitle");
    world.RunFrames(1);
    title = world.FindComponent<SceneTitleController>();
    return title;
  }
  // Past the fade-in, with the events so far dropped.
  void Settle() {
    world.RunFor(2.5);
    world.events().Clear();
  }
  bool InputOn() { return world.input().enabled(); }
  bool Shown(const engine::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  GameObject* ViewUnderMiddle() {
    auto children = title->goMiddleObj->children();
    return children.empty() ? nullptr : children.back();
  }

  SceneTitleController* title = nullptr;
};

// The background starts to fade in at 0.5 s, the logo at 1.0 s, the buttons at 1.8 s, and the
// skip control goes with the buttons.
TEST_F(TitleTest, TheFadeInStartsEachPartOnTime) {
  OpenTitle();
  double start = world.time();
  struct Part {
    engine::TweenAlpha* tween;
    double expected;
    double seen = -1;
  };
  std::vector<Part> parts = {{title->taBg.get(), 0.5}, {title->taLogo.get(), 1.0}, {title->taButtons.get(), 1.8}};
  double skipGone = -1;
  while (world.time() - start < 2.2) {
    world.Step();
    for (auto& p : parts)
      if (p.seen < 0 && p.tween->enabled()) p.seen = world.time() - start;
    if (skipGone < 0 && !title->OSkip->activeSelf()) skipGone = world.time() - start;
  }
  for (const auto& p : parts) {
    EXPECT_GE(p.seen, p.expected - 1e-6);
    EXPECT_LT(p.seen, p.expected + 2.0 / 60);
  }
  EXPECT_NEAR(skipGone, parts[2].seen, 1e-9);
  world.RunFor(2);
  EXPECT_FLOAT_EQ(title->OButtons->GetComponent<engine::Widget>()->alpha(), 1);
}

// A skip at 0.7 s: everything opaque at once, the tweens gone, and the routine never resumes.
TEST_F(TitleTest, SkipShowsEverythingAtOnceAndTheFadeInDoesNotResume) {
  OpenTitle();
  world.RunFor(0.7);
  ASSERT_TRUE(title->taBg->enabled());
  ASSERT_TRUE(Tap(title->OSkip.get()));
  world.RunFrames(1);
  EXPECT_FALSE(title->OSkip->activeSelf());
  EXPECT_FALSE(title->taBg || title->taLogo || title->taButtons);
  auto* background = title->OBackground->GetComponent<engine::Texture>();
  auto* logo = title->OLogo->GetComponent<engine::Sprite>();
  auto* buttons = title->OButtons->GetComponent<engine::Widget>();
  world.RunFor(3);
  EXPECT_EQ(background->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(logo->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(buttons->alpha(), 1);
  EXPECT_FALSE(title->OSkip->activeSelf());
}

// Before and after the true end: picture, particles (drawn in front at queue 3001), music and
// the hide button.
TEST_F(TitleTest, TheLookFollowsTheTrueEnd) {
  struct Case {
    int trueEnd;
    const char* texture;
    const char* particles;
    const char* music;
    bool hideShown;
  };
  for (const Case& c : {Case{0, "BG/bg_title", "Smoke", "bgm_title", false},
                        Case{1, "BG/bg_title_true", "Glitter", "bgm_true1", true}}) {
    SCOPED_TRACE(c.music);
    world.audio().StopAll();
    OpenTitle("0:0:0:0:0:0:0:0", c.trueEnd);
    auto* texture = title->OBackground->GetComponent<engine::Texture>()->mainTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->path, c.texture);
    GameObject* particles = title->oParticleTransform->children().at(0);
    ASSERT_TRUE(particles->Find(c.particles));
    EXPECT_EQ(particles->Find(c.particles)->GetComponent<game::ParticleRenderer>()->renderQueue, 3001);
    EXPECT_TRUE(title->oSmokeParticle && title->oSmokeParticle->isPlaying);
    EXPECT_EQ(world.audio().music(), c.music);
    EXPECT_EQ(title->OButtonHide->activeSelf(), c.hideShown);
  }
}

// The start of the title: the crash reporter once with the project, banner slot 1, the window
// at the design size.
TEST_F(TitleTest, StartUpStartsTheServicesOnce) {
  OpenTitle();
  OpenTitle();
  auto crash = world.events().Of("crash_report");
  ASSERT_EQ(crash.size(), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"banner 1 on", "banner 1 on"}));
  auto window = world.events().Of("window");
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(window.back()["width"], 640);
  EXPECT_EQ(window.back()["height"], 1136);
  EXPECT_EQ(window.back()["fullScreen"], false);
}

// The start button starts the furthest stage the save data allows, 0.5 s after the tap, with
// taps off from the tap on.
TEST_F(TitleTest, StartButtonStartsTheFurthestStage) {
  struct Case {
    const char* cleared;
    int stage;
  };
  for (const Case& c : {Case{"0:0:0:0:0:0:0:0", 0}, Case{"1:1:1:1:0:0:0:0", 4}, Case{"1:1:1:1:1:1:1:0", 7},
                        Case{"1:1:1:1:1:1:1:1", 7}}) {
    SCOPED_TRACE(c.cleared);
    OpenTitle(c.cleared);
    Settle();
    double t0 = world.time();
    ASSERT_TRUE(Tap(title->OButtonStart.get()));
    EXPECT_FALSE(InputOn());
    EXPECT_FALSE(title->oSmokeParticle->isPlaying);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"start"});
    EXPECT_EQ(app->iChallengeStgNum(), c.stage);
    EXPECT_TRUE(title->goFadeBlack->activeSelf());
    EXPECT_FALSE(Tap(title->OButtonStage.get()));
    double loaded = TimeOfLoad(2);
    EXPECT_GE(loaded - t0, 0.5 - 1e-6);
    EXPECT_LT(loaded - t0, 0.5 + 2.0 / 60);
    EXPECT_EQ(world.sceneName(), "SceneGame");
    world.input().SetEnabled(true);
  }
}

// Each view over the title: the sounds and music on open and on close in their order, taps off
// until the fade-in ends, the title's own content hidden while the view is fully shown, the
// particles back on close and the view gone after its fade-out.
TEST_F(TitleTest, EachViewOpensAndClosesWithItsSoundsInOrder) {
  // A stand-in for the gallery: a panel with its close button.
  world.RegisterTemplate(game::kGalleryViewTemplate, [](GameObject& root) {
    root.AddComponent<engine::Panel>();
    auto* close = root.world().CreateObject("Button_Close", &root);
    close->AddComponent<engine::Widget>()->width = 10;
    close->AddComponent<engine::BoxCollider>();
  });
  const std::vector<std::pair<const char*, engine::Ref<GameObject> SceneTitleController::*>> buttons = {
      {"stage", &SceneTitleController::OButtonStage},
      {"menu", &SceneTitleController::OButtonMenu},
      {"gallery", &SceneTitleController::OButtonGallery}};
  const std::vector<std::vector<std::string>> opens = {
      {"stop all", "sound button", "music bgm_stageselect"}, {"sound button"}, {"stop all", "sound button"}};
  // The menu closes over the music that still plays: no restart.
  const std::vector<std::vector<std::string>> closes = {
      {"stop all", "sound cancel", "music bgm_title"}, {"sound cancel"}, {"stop all", "sound cancel", "music bgm_title"}};
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(buttons[i].first);
    OpenTitle();
    Settle();
    ASSERT_TRUE(Tap((title->*buttons[i].second).get()));
    EXPECT_FALSE(InputOn());
    EXPECT_FALSE(title->oSmokeParticle->isPlaying);
    GameObject* view = ViewUnderMiddle();
    ASSERT_TRUE(view);
    world.RunFrames(1);
    EXPECT_EQ(Audio(), opens[i]);
    world.RunFor(0.45);
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(Shown(title->OMainView));
    world.RunFor(0.1);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(Shown(title->OMainView));

    world.events().Clear();
    GameObject* close = i == 0   ? view->GetComponent<game::StageViewController>()->oButtonClose.get()
                        : i == 1 ? view->GetComponent<game::MenuViewController>()->oButtonClose.get()
                                 : view->Find("Button_Close");
    ASSERT_TRUE(Tap(close));
    // The menu's own close button plays "cancel" before its OnClose plays the title's.
    std::vector<std::string> expected = closes[i];
    if (i == 1) expected.insert(expected.begin(), "sound cancel");
    EXPECT_EQ(Audio(), expected);
    EXPECT_TRUE(Shown(title->OMainView));
    EXPECT_TRUE(title->oSmokeParticle->isPlaying);
    EXPECT_TRUE(InputOn());
    engine::Ref<GameObject> held = view;
    world.RunFor(0.45);
    EXPECT_TRUE(held);
    world.RunFor(0.1);
    EXPECT_FALSE(held);
  }
}

// How each view starts its fade: the stage select and the gallery from alpha 0, the menu from
// its template's own alpha.
TEST_F(TitleTest, ViewsFadeInFromTheirStartAlpha) {
  OpenTitle();
  Settle();
  ASSERT_TRUE(Tap(title->OButtonStage.get()));
  GameObject* view = ViewUnderMiddle();
  EXPECT_FLOAT_EQ(view->GetComponent<engine::Panel>()->alpha(), 0);
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(view->GetComponent<engine::Panel>()->alpha(), 1);
  EXPECT_FALSE(view->GetComponent<engine::TweenAlpha>());
}

// Without a gallery to open, the title stays usable: a log line, taps and particles back on.
TEST_F(TitleTest, AMissingGalleryLeavesTheTitleUsable) {
  OpenTitle();
  Settle();
  ASSERT_TRUE(Tap(title->OButtonGallery.get()));
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(title->oSmokeParticle->isPlaying);
  EXPECT_TRUE(Shown(title->OMainView));
  bool logged = false;
  for (auto& e : world.events().Of("log"))
    if (e["text"].get<std::string>().find(game::kGalleryViewTemplate) != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
}

// The hide button hides logo and buttons; the background takes a tap exactly while they are
// hidden, and that tap brings them back.
TEST_F(TitleTest, HideAndShowGateTheBackgroundTap) {
  OpenTitle("0:0:0:0:0:0:0:0", 1);
  Settle();
  EXPECT_FALSE(Tap(title->OBackground.get()));
  ASSERT_TRUE(Tap(title->OButtonHide.get()));
  EXPECT_FALSE(Shown(title->OLogo));
  EXPECT_FALSE(Shown(title->OButtons));
  ASSERT_TRUE(Tap(title->OBackground.get()));
  EXPECT_TRUE(Shown(title->OLogo));
  EXPECT_TRUE(Shown(title->OButtons));
  EXPECT_TRUE(Shown(title->OButtonHide));
  EXPECT_FALSE(Tap(title->OBackground.get()));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"button", "button"}));
}

// One review pop-up at a time, so the open one can be closed; the review opens the store page
// and records the review without a save.
TEST_F(TitleTest, ReviewPopUpOpensOnceAndRecordsTheReview) {
  OpenTitle();
  Settle();
  title->callReviewPopUp();
  engine::Ref<GameObject> first = title->goReviewPopUp;
  title->callReviewPopUp();
  EXPECT_EQ(title->goReviewPopUp.get(), first.get());
  EXPECT_EQ(title->goTopObj->children().size(), 1u);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"message"});

  ASSERT_TRUE(Tap(first->Find("Button_Review")));
  auto urls = world.events().Of("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "https://store.example/hotspring");
  EXPECT_EQ(world.prefs().GetInt("User.Review"), 1);
  EXPECT_FALSE(world.prefs().saved().count("User.Review"));
  EXPECT_TRUE(first);  // still open

  ASSERT_TRUE(Tap(first->Find("Button_Close")));
  world.RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(title->goReviewPopUp);
  title->callReviewPopUp();
  EXPECT_TRUE(title->goReviewPopUp);
}

// The tester's panel opener: the panel over the title, gone at once on close; the title's taps,
// content and music stay as they were and the particles stay paused.
TEST_F(TitleTest, TheTestersPanelOpensAndClosesOverTheTitle) {
  OpenTitle();
  Settle();
  EXPECT_FALSE(title->oButtonDebug->activeSelf());
  title->SetupDebugView();
  ASSERT_TRUE(Tap(title->oButtonDebug.get()));
  GameObject* panel = ViewUnderMiddle();
  ASSERT_TRUE(panel && panel->GetComponent<game::DebugViewController>());
  EXPECT_FALSE(title->oSmokeParticle->isPlaying);
  EXPECT_TRUE(InputOn());
  engine::Ref<GameObject> held = panel;
  world.RunFrames(1);
  ASSERT_TRUE(Tap(panel->GetComponent<game::DebugViewController>()->oButtonClose.get()));
  EXPECT_FALSE(held);
  EXPECT_FALSE(title->oSmokeParticle->isPlaying);
  EXPECT_TRUE(Shown(title->OMainView));
  EXPECT_EQ(world.audio().music(), "bgm_title");
}

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

// The title's review window asked for by the gallery: over the gallery at depth 102 with its
// sound; its review control still reaches the title's store-page call, and its close control
// closes that window alone, the title's pop-up field untouched.
TEST_F(TitleTest, TheGallerysReviewRequestIsTheTitlesWindowClosingItself) {
  OpenTitle();
  Settle();
  GameObject* gallery = world.CreateObject("GalleryView(Clone)", title->goMiddleObj.get());
  GameObject* window = game::OpenReviewRequest(gallery);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->parent(), gallery);
  EXPECT_EQ(window->GetComponent<engine::Panel>()->depth, 102);
  EXPECT_EQ(Audio(), std::vector<std::string>{"sound message"});
  EXPECT_FALSE(title->goReviewPopUp);

  ASSERT_TRUE(Tap(window->Find("Button_Review")));
  auto urls = world.events().Of("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "https://store.example/hotspring");
  EXPECT_EQ(world.prefs().GetInt("User.Review"), 1);

  engine::Ref<GameObject> held = window;
  ASSERT_TRUE(Tap(window->Find("Button_Close")));
  world.RunFrames(1);
  EXPECT_FALSE(held);
  EXPECT_TRUE(gallery->alive());
  EXPECT_FALSE(game::OpenReviewRequest(nullptr));
}

}  // namespace
}  // namespace screens_test
