// The gallery view over the save data: its entries, the profiles, the cross-fades into the stories
// and the review request.
#include "engine/prefs.hpp"
#include "foundation/message_buttons.hpp"
#include "screens/screen_links.hpp"
#include "gallery_fixture.hpp"

namespace gallery_test {
namespace {

// Full path of the open gallery. Tests append "/ReviewWindow(Clone)" to it, so the window is found
// as a child of the view, and a null result means that none is open there.
constexpr const char* kView = "UI Root/Middle/GalleryView(Clone)";

// Judges by the collider alone: a null object or one without a collider counts as taking no taps.
// It says nothing about whether the object is active or covered by another.
bool TakesTaps(GameObject* o) {
  auto* c = o ? o->GetComponent<engine::BoxCollider>() : nullptr;
  return c && c->enabled();
}

TEST_F(GalleryTest, EntriesFollowTheSaveData) {
  struct Case {
    const char* name;
    bool normalEnd;
    bool trueEnd;
    // Profile numbers count from 1, as in the save keys, while the view's icon array counts from
    // 0.
    std::vector<int> profiles;
    // How many ED items are saved, numbered from 0. Seven make 100 percent, so 4 give 400 / 7 =
    // 57.1, shown as "57".
    int items;
    const char* rate;
  };
  const Case cases[] = {
      {"fresh", false, false, {}, 0, "0"},
      {"normal end, profiles 2 and 4", true, false, {2, 4}, 4, "57"},
      // 85.7: cut, not rounded.
      {"six ED items", true, false, {1}, 6, "85"},
      {"true end, everything", true, true, {1, 2, 3, 4}, 7, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes the profiles and items it has and clears none, so without the wipe profiles
    // 2 and 4 of the second case would still be unlocked in the third, which expects profile 1
    // alone.
    pp().DELETE_ALL();
    pp().SetInt("Normal_End", c.normalEnd ? 1 : 0, 1);
    pp().SetInt("True_End", c.trueEnd ? 1 : 0, 1);
    for (int n : c.profiles) pp().SetInt("Gallery.Profile_" + std::to_string(n), 1, 1);
    for (int n = 0; n < c.items; ++n) pp().SaveEDItemGet(n);
    // Opened after the save data is written, since the entries are checked as the view first shows
    // them. Each case loads the title afresh and so gets a new view.
    auto* view = OpenGallery();
    ASSERT_NE(view, nullptr);

    EXPECT_TRUE(TakesTaps(view->oButtonOnsen.get()));
    EXPECT_EQ(view->uisOnsen->spriteName, "gallery_menu1");
    EXPECT_EQ(view->oProfileOn->activeSelf(), c.normalEnd);
    EXPECT_EQ(view->oProfileOff->activeSelf(), !c.normalEnd);
    // The icons are checked just when the normal end is reached; before that the "off" panel
    // stands in their place and the loop does not run.
    for (int n = 1; n <= 4 && c.normalEnd; ++n) {
      bool found = std::find(c.profiles.begin(), c.profiles.end(), n) != c.profiles.end();
      GameObject* icon = view->oProfileIcon[n - 1].get();
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(TakesTaps(icon), found) << "icon " << n;
      // A found profile's icon has the plain white tint; one not yet found must have some other
      // colour.
      EXPECT_EQ(icon->GetComponent<engine::Sprite>()->color() == engine::Color::FromBytes(255, 255, 255), found)
          << "icon " << n;
    }
    EXPECT_EQ(view->uisTrueEnd->spriteName, c.trueEnd ? "gallery_menu3" : "gallery_menu3_rock");
    EXPECT_EQ(TakesTaps(view->oButtonTrueEnd.get()), c.trueEnd);
    EXPECT_EQ(view->uilComplete->text, c.rate);
  }
}

// The tester's unlocks and resets show at once on the open gallery; once it has closed they
// reach it no more.
TEST_F(GalleryTest, TheOpenGalleryFollowsTheTestersOperationsUntilItCloses) {
  // Counted before the gallery opens, so that the same count after its close shows the view has
  // taken its own handler off the list.
  const size_t followers = pp().ProgressChanged.size();
  auto* view = OpenGallery();
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(TakesTaps(view->oButtonTrueEnd.get()));

  // No world step runs between these calls and their checks: the view has to refresh inside the
  // call itself.
  pp().debugReleaseAfterStory();
  EXPECT_EQ(view->uisTrueEnd->spriteName, "gallery_menu3");
  EXPECT_TRUE(TakesTaps(view->oButtonTrueEnd.get()));
  pp().debugReleaseProfile();
  pp().debugGetProfile(3);
  EXPECT_TRUE(view->oProfileOn->activeSelf());
  EXPECT_TRUE(TakesTaps(view->oProfileIcon[2].get()));
  EXPECT_FALSE(TakesTaps(view->oProfileIcon[0].get()));
  pp().GalleryReset();
  EXPECT_EQ(view->uisTrueEnd->spriteName, "gallery_menu3_rock");
  EXPECT_FALSE(TakesTaps(view->oButtonTrueEnd.get()));
  EXPECT_TRUE(view->oProfileOff->activeSelf());

  // The reference turns empty once the object is destroyed. The plain view pointer does not, so it
  // must not be used after the close.
  engine::Ref<GameObject> held = view->gameObject();
  ASSERT_TRUE(Tap(view->oButtonClose.get()));
  RunFor(0.6);
  ASSERT_FALSE(held);
  EXPECT_EQ(pp().ProgressChanged.size(), followers);
  world.events().Clear();
  world.log().Clear();
  // The same call that refreshed the open view must now leave no gallery event and no log line.
  pp().debugReleaseAfterStory();
  EXPECT_TRUE(world.events().Of("gallery").empty());
  EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(GalleryTest, ARefreshedViewStillOpensOneStoryPerTap) {
  auto* view = OpenGallery();
  // Setting up the buttons again must replace their handlers. If they piled up, one tap would play
  // its sound and open a story several times.
  view->SetupButton();
  view->SetupButton();
  world.events().Clear();
  ASSERT_TRUE(Tap(view->oButtonOnsen.get()));
  EXPECT_EQ(Audio(), (std::vector<std::string>{"stop all", "sound button"}));
  // Long enough for the story to be created, which happens 1.75 s after the tap.
  RunFor(2.0);
  int stories = 0;
  for (auto* child : view->gameObject()->children()) stories += child->name == "ShortStory(Clone)";
  EXPECT_EQ(stories, 1);
}

TEST_F(GalleryTest, ShortStoryCrossFadeAndClose) {
  auto* view = OpenGallery();
  world.events().Clear();
  double t0 = world.time();
  ASSERT_TRUE(Tap(view->oButtonOnsen.get()));
  EXPECT_FALSE(world.input().enabled()) << "input stays off while the white fade runs";
  RunFor(1.7);
  EXPECT_EQ(view->story(), nullptr);
  RunFor(0.1);
  ASSERT_NE(view->story(), nullptr) << "the story comes at 1.75 s";
  EXPECT_FALSE(view->goTexture->activeSelf());
  while (!world.input().enabled() && world.time() < t0 + 5) world.Step();
  // The story appears halfway, at 1.75 s, and input returns when the whole cross-fade ends at 3.5
  // s. The wait above gives up after 5 s so that a stuck fade fails here instead of hanging.
  EXPECT_NEAR(world.time() - t0, 3.5, 0.05);
  EXPECT_FALSE(view->goFadeWhite->activeSelf());

  // The story's close: a 1 s fade of its own, then the gallery's music and picture.
  world.events().Clear();
  view->story()->OnClose();
  view->story()->OnClose();  // a second report of the same end changes nothing
  // Stops just short of the 1 s fade, where the story must still exist; the next 0.2 s carry it
  // past the end.
  RunFor(0.9);
  EXPECT_NE(view->story(), nullptr);
  RunFor(0.2);
  EXPECT_EQ(view->story(), nullptr);
  EXPECT_EQ(Audio(), (std::vector<std::string>{"stop all", "music bgm_gallery"}));
  EXPECT_TRUE(view->goTexture->activeSelf());
  EXPECT_EQ(world.events().Of("story_close").size(), 1u);
}

TEST_F(GalleryTest, AfterStoryEndAsksForAReviewOnceWithTheMusicFirst) {
  pp().SetInt("True_End", 1, 1);
  auto* view = OpenGallery();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Tap(view->oButtonTrueEnd.get()));
    // Outlasts the 3.5 s cross-fade, so the story is open and input is back on.
    RunFor(4.0);
    ASSERT_NE(view->story(), nullptr);
    world.events().Clear();
    view->story()->OnClose();
    RunFor(4.0);
    EXPECT_EQ(view->story(), nullptr);
    EXPECT_TRUE(world.input().enabled());
    GameObject* window = world.Find(std::string(kView) + "/ReviewWindow(Clone)");
    if (round == 0) {
      ASSERT_NE(window, nullptr);
      // The message sound comes last, which places the window after the gallery's music has
      // restarted.
      EXPECT_EQ(Audio(), (std::vector<std::string>{"stop all", "music bgm_gallery", "sound message"}));
      ASSERT_TRUE(Tap(window->Find("Button_Close")));
      world.Step();
      EXPECT_EQ(world.Find(std::string(kView) + "/ReviewWindow(Clone)"), nullptr);
    } else {
      EXPECT_EQ(window, nullptr) << "asked once over the save data's lifetime";
      EXPECT_EQ(Audio(), (std::vector<std::string>{"stop all", "music bgm_gallery"}));
    }
  }
}

TEST_F(GalleryTest, ReviewRequestByReadFlagAndReview) {
  struct Case {
    int read;
    int review;
    bool asks;
  };
  // All pairs of the two values: the window comes just when both are 0.
  const Case cases[] = {{0, 0, true}, {0, 1, false}, {0, 2, false}, {1, 0, false}, {1, 1, false}, {1, 2, false}};
  auto* view = OpenGallery();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.read) + " x " + std::to_string(c.review));
    // Written anew for each case, because showing the window sets this flag to 1.
    pp().SetInt("Gallery.Read_AfterStory", c.read, 1);
    pp().SetInt("User.Review", c.review, 1);
    view->ShowReviewView();
    world.Step();
    GameObject* window = world.Find(std::string(kView) + "/ReviewWindow(Clone)");
    ASSERT_EQ(window != nullptr, c.asks);
    if (!window) continue;
    EXPECT_EQ(window->GetComponent<engine::Panel>()->depth, 102);
    GameObject* close = window->Find("Button_Close");
    EXPECT_EQ(close->GetComponent<game::BtnMng>(), nullptr);
    EXPECT_EQ(pp().GetInt("Gallery.Read_AfterStory", 0), 1);
    // The window has to be gone before the next case, whose lookup would otherwise find this one.
    ASSERT_TRUE(Tap(close));
    world.Step();
    EXPECT_EQ(world.Find(std::string(kView) + "/ReviewWindow(Clone)"), nullptr);
  }
}

// The gallery lives over the title: its review window is the title's (its review control reaches
// the title's store-page call) and its close button, bound by the title, takes it away with the
// title's sounds and music, the title's content back.
TEST_F(GalleryTest, OverTheTitleTheTitlesReviewWindowAndCloseServeIt) {
  // This hook is not part of the test's world and would outlive it, so it is set back to null at
  // the end.
  game::ScreenServices::Android_URL = [] { return std::string("https://store.example/hotspring"); };
  auto* view = OpenGallery();
  ASSERT_NE(view, nullptr);
  auto* title = world.FindComponent<game::SceneTitleController>();
  EXPECT_EQ(view->gameObject()->parent(), title->goMiddleObj.get());
  EXPECT_FALSE(title->OMainView->activeSelf());
  EXPECT_EQ(world.audio().music(), "bgm_gallery");

  view->ShowReviewView();
  GameObject* window = world.Find(std::string(kView) + "/ReviewWindow(Clone)");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Tap(window->Find("Button_Review")));
  auto urls = world.events().Of("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "https://store.example/hotspring");
  EXPECT_EQ(world.prefs().GetInt("User.Review"), 1);
  ASSERT_TRUE(Tap(window->Find("Button_Close")));
  world.Step();
  EXPECT_FALSE(title->goReviewPopUp);

  world.events().Clear();
  engine::Ref<GameObject> held = view->gameObject();
  ASSERT_TRUE(Tap(view->oButtonClose.get()));
  // Checked before any time passes: sounds, music and the title's content change within the tap,
  // while the gallery object itself goes during the following 0.6 s.
  EXPECT_EQ(Audio(), (std::vector<std::string>{"stop all", "sound cancel", "music bgm_title"}));
  EXPECT_TRUE(title->OMainView->activeSelf());
  RunFor(0.6);
  EXPECT_FALSE(held);
  EXPECT_TRUE(world.input().enabled());
  game::ScreenServices::Android_URL = nullptr;
}

TEST_F(GalleryTest, ProfilePictureOpensOnceAndClosesAtOnce) {
  // The profile icons are on show once the normal end is reached, so the profile flag alone would
  // not be enough.
  pp().SetInt("Normal_End", 1, 1);
  pp().SetInt("Gallery.Profile_2", 1, 1);
  auto* view = OpenGallery();
  GameObject* icon = view->oProfileIcon[1].get();
  ASSERT_TRUE(Tap(icon));
  // The second tap is accepted too, but must not add another picture over the first.
  ASSERT_TRUE(Tap(icon));
  int pictures = 0;
  for (auto* child : view->oButtonProfile->children()) pictures += child->name == "ProfileDetail(Clone)";
  EXPECT_EQ(pictures, 1);
  ASSERT_NE(view->oProfile.get(), nullptr);
  EXPECT_EQ(view->oProfile->Find("Sprite")->GetComponent<engine::Sprite>()->spriteName, "profile2");
  EXPECT_FALSE(view->oButtonClose->activeSelf());

  world.events().Clear();
  // A reference of the test's own, since the view lets go of its picture at once on closing while
  // the object lives on for between 0.5 and 0.7 s.
  engine::Ref<GameObject> picture = view->oProfile;
  view->closeProfile();
  EXPECT_EQ(view->oProfile.get(), nullptr);
  EXPECT_TRUE(view->oButtonClose->activeSelf());
  EXPECT_EQ(Audio(), std::vector<std::string>{"sound cancel"});
  RunFor(0.5);
  EXPECT_TRUE(picture);
  RunFor(0.2);
  EXPECT_FALSE(picture);
  view->closeProfile();  // none open: nothing
  EXPECT_EQ(Audio(), std::vector<std::string>{"sound cancel"});
}

}  // namespace
}  // namespace gallery_test
