// The two stories on their shipped tables: the short story's logo, skip, jumps, room edits,
// choices, damage ending and ending panels; the after story's start and close.
#include "content/rooms/bg10.hpp"
#include "content/rooms/bg18.hpp"
#include "gallery_fixture.hpp"
#include "screens/gallery/after_story.hpp"
#include "screens/gallery/short_story.hpp"

namespace gallery_test {
namespace {

// Creates a story from its template in the fixture's world, moves the clock by fixed amounts and
// checks the event log, the objects on screen and the close count. Times in the log are absolute,
// so the moment of creation is kept and subtracted where a test pins the logo's timeline. Most
// short story tests begin past the logo, then call a hook directly or by name in place of reading
// the table up to it. The log and the close count grow over a whole test, so loops compare with an
// earlier size or reset first.
class StoryTest : public GalleryTest {
 public:
  // The story as the gallery creates it, its closes counted.
  template <class S>
  S* Create(std::string_view path) {
    auto* s = GalleryTest::Create<S>(path);
    created = world.time();
    s->OnClose = [this] { ++closes; };
    return s;
  }
  // The short story with its logo skipped and conversation "1" on screen.
  game::ShortStory* Playing() {
    auto* s = Create<game::ShortStory>(game::kShortStoryTemplate);
    world.Step();
    s->skipLogoAlpha();
    RunFor(2.5);
    return s;
  }
  // The story's own warnings.
  std::vector<std::string> Warnings() {
    std::vector<std::string> out;
    // The search from position 0 makes this a prefix test, so a warning logged by anything else
    // does not disturb the counts.
    for (auto& e : world.events().Of("log"))
      if (e.value("level", "") == "warning" && e.value("text", "").rfind("ShortStory:", 0) == 0)
        out.push_back(e.value("text", ""));
    return out;
  }

  double created = 0;
  int closes = 0;
};

TEST_F(StoryTest, LogoTimelineStartsTheStoryTenAndAHalfSecondsIn) {
  auto* s = Create<game::ShortStory>(game::kShortStoryTemplate);
  // Long enough for the last step checked: the start at 10.5 s plus 1.5 s for the background's
  // texture makes 12 s.
  RunFor(13.0);
  EXPECT_NEAR(When("sound", "name", "subtitle") - created, 0.5, 0.05);
  EXPECT_NEAR(When("music", "name", "bgm_onsen") - created, 5.5, 0.05);
  EXPECT_NEAR(When("story_start") - created, 10.5, 0.05);
  EXPECT_EQ(Conversations(), std::vector<std::string>{"1"});
  EXPECT_FALSE(s->goTextureBG->enabled()) << "the background's own texture goes 1.5 s after the start";
  EXPECT_EQ(world.events().Of("story_start").size(), 1u);
}

TEST_F(StoryTest, SkipStartsTheStoryAtOnceAndOnlyOnce) {
  auto* s = Create<game::ShortStory>(game::kShortStoryTemplate);
  // One second is past the subtitle sound at 0.5 s and before the music at 5.5 s, so the skip has
  // a sound to stop and music to bring forward.
  RunFor(1.0);
  ASSERT_TRUE(Tap(s->goLogo.get()));
  world.Step();
  auto audio = Audio();
  EXPECT_EQ(audio, (std::vector<std::string>{"sound subtitle", "stop subtitle", "music bgm_onsen"}));
  EXPECT_EQ(world.events().Of("story_start").size(), 1u);
  EXPECT_EQ(s->goLogo.get(), nullptr);
  // The stopped logo routine starts nothing later, and a later skip does nothing.
  RunFor(12.0);
  s->skipLogoAlpha();
  RunFor(1.0);
  // About 14 s have passed since creation, beyond the 10.5 s mark, so a logo routine still running
  // would show here as a second start.
  EXPECT_EQ(world.events().Of("story_start").size(), 1u);
  EXPECT_EQ(Names("music").size(), 1u);
  EXPECT_EQ(Names("room").size(), 1u);
}

TEST_F(StoryTest, HooksJumpToTheirConversations) {
  auto* s = Playing();
  // Each hook opens the conversation numbered one higher: CustomFunc04 opens "5". Hooks 08, 09,
  // 10, 12 and 13 are left out because they open choices or endings, which have tests of their
  // own.
  const std::pair<const char*, const char*> jumps[] = {
      {"CustomFunc00", "1"}, {"CustomFunc01", "2"}, {"CustomFunc02", "3"}, {"CustomFunc03", "4"},
      {"CustomFunc04", "5"}, {"CustomFunc05", "6"}, {"CustomFunc06", "7"}, {"CustomFunc07", "8"},
      {"CustomFunc11", "12"}};
  for (const auto& [hook, index] : jumps) {
    SCOPED_TRACE(hook);
    ASSERT_TRUE(s->Call(hook));
    RunFor(1.5);
    EXPECT_EQ(Conversations().back(), index);
    EXPECT_EQ(s->index, index);
  }
  EXPECT_FALSE(s->goImageFront->activeSelf());
}

TEST_F(StoryTest, RoomHooksEditTheRoomShownOrLeaveItWithALogLine) {
  auto* s = Playing();
  // The start room is neither bg18 nor bg10: each hook still jumps, and changes nothing.
  s->CustomFunc05();
  // Called with no frame since the previous hook, so two jumps compete and the later must win:
  // "8", not "6".
  s->CustomFunc07();
  RunFor(1.0);
  EXPECT_EQ(Warnings().size(), 2u);
  EXPECT_EQ(Conversations().back(), "8");

  GameObject* room = s->ShowRoom("bg18");
  auto* door = room->GetComponent<game::bg18>();
  // Set to another sprite first, so the name checked below can only come from the hook.
  door->oSpriteDoor->spriteName = "bg18_tpbira3";
  s->CustomFunc05();
  EXPECT_EQ(door->oSpriteDoor->spriteName, "bg18_tpbira1");
  EXPECT_FALSE(door->oButtonGoAhead->activeSelf());

  room = s->ShowRoom("bg10");
  auto* spring = room->GetComponent<game::bg10>();
  // The room hides its way back where no stage plays; the hook hides it all the same.
  EXPECT_FALSE(spring->oButtonGoBack->activeSelf());
  spring->oButtonGoBack->SetActive(true);
  s->CustomFunc07();
  EXPECT_FALSE(spring->oButtonGoBack->activeSelf());
  // Still the two warnings from the start room: a hook that finds its room logs none.
  EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(StoryTest, ChoicesRouteByIndexAndTakeTheFirstAnswerOnly) {
  struct Case {
    const char* before;
    bool second;  // the second choice (CustomFunc10) rather than the first
    int answer;
    const char* next;
  };
  const Case cases[] = {{"8", false, 1, "9"}, {"8", false, 2, "10"}, {"9", true, 1, "11"}, {"9", true, 2, "13"}};
  auto* s = Playing();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " answer " + std::to_string(c.answer));
    // Set by hand, so each case starts at its choice without the conversations before it being
    // played.
    s->index = c.before;
    c.second ? s->CustomFunc10() : s->CustomFunc08();
    ASSERT_TRUE(s->goChoice->activeSelf());
    if (c.second) {
      EXPECT_EQ(s->goChoice->Find("Choice1/Sprite")->GetComponent<engine::Sprite>()->spriteName, "answer03");
      EXPECT_EQ(s->goChoice->Find("Choice2/Sprite")->GetComponent<engine::Sprite>()->spriteName, "answer04");
    }
    // Both animations are switched off so that an enabled one below must have been started by the
    // answer.
    s->taChoice1->SetEnabled(false);
    s->taChoice2->SetEnabled(false);
    size_t opened = Conversations().size();
    GameObject* chosen = s->goChoice->Find(c.answer == 1 ? "Choice1/Sprite" : "Choice2/Sprite");
    GameObject* other = s->goChoice->Find(c.answer == 1 ? "Choice2/Sprite" : "Choice1/Sprite");
    ASSERT_TRUE(Tap(chosen));
    ASSERT_TRUE(Tap(other));  // a second answer while the first plays is ignored
    world.Step();
    auto& first = c.answer == 1 ? s->taChoice2 : s->taChoice1;
    auto& then = c.answer == 1 ? s->taChoice1 : s->taChoice2;
    EXPECT_TRUE(first->enabled()) << "the answer not taken goes first";
    EXPECT_FALSE(then->enabled());
    // The two animations run one after the other, each for d. With d = 1 the second starts at
    // about 1 s, nothing has opened at 2.4 s, and the next conversation is open by 2.7 s.
    float d = s->taChoice1->duration;
    RunFor(d);
    EXPECT_TRUE(then->enabled());
    RunFor(d + 0.4);
    EXPECT_EQ(Conversations().size(), opened);
    RunFor(0.3);
    ASSERT_EQ(Conversations().size(), opened + 1);
    EXPECT_EQ(Conversations().back(), c.next);
    EXPECT_FALSE(s->goChoice->activeSelf());
  }
  // Eight taps were made over the four cases, so a second answer that counted would raise this
  // above four.
  EXPECT_EQ(world.events().Of("choice").size(), 4u);
}

TEST_F(StoryTest, DamageEndingShowsTheGameOverPanelThreeSecondsLater) {
  auto* s = Playing();
  s->CustomFunc09();
  std::vector<int> depths;
  for (auto* child : s->gameObject()->children())
    if (child->name == "Texture(Clone)")
      if (auto* t = child->GetComponent<engine::Texture>(); t && t->mainTexture() && t->depth > 300)
        depths.push_back(t->depth);
  // The order is that of the story's children, so this pins which picture was added where as well
  // as the two depths.
  EXPECT_EQ(depths, (std::vector<int>{304, 301}));
  auto portraits = Names("portrait", "character");
  ASSERT_FALSE(portraits.empty());
  EXPECT_EQ(portraits.back(), "3");
  // Cleared so that the audio list below holds just what arrives with the panel.
  world.events().Clear();
  RunFor(2.9);
  EXPECT_EQ(s->gameObject()->Find("GameOver(Clone)"), nullptr);
  RunFor(0.2);
  GameObject* panel = s->gameObject()->Find("GameOver(Clone)");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetComponent<engine::Panel>()->depth, 101);
  EXPECT_EQ(Audio(), (std::vector<std::string>{"stop all", "sound gameover"}));
  EXPECT_FALSE(s->goConversation->activeSelf());
  ASSERT_TRUE(Tap(panel->Find("Button_End")));
  // Checked before the next step: the close must happen within the tap itself.
  EXPECT_EQ(closes, 1);
  world.Step();
  EXPECT_EQ(s->goGameOver.get(), nullptr);
}

TEST_F(StoryTest, EndingPanelsTakeTapsAfterFiveSecondsThenCloseTheStory) {
  struct Case {
    int ending;
    const char* picture;
    const char* logo;
  };
  for (const Case c : {Case{1, "event_siori", "event_siori_logo"}, Case{2, "event_onsen", "event_onsen_logo"}}) {
    SCOPED_TRACE(c.ending);
    closes = 0;
    auto* s = Playing();
    c.ending == 1 ? s->CustomFunc12() : s->CustomFunc13();
    // In the second case this asks for the other ending, so the picture check shows that the first
    // one stayed; in the first case the child count does.
    s->CustomFunc12();  // a second ending while one is open is ignored
    world.Step();
    // The panel lives inside the story, so it goes when the story goes.
    GameObject* panel = s->goMiddleObj->Find("EDPanel(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(s->goMiddleObj->children().size(), 1u);
    GameObject* picture = panel->Find("Sprite");
    EXPECT_EQ(picture->GetComponent<engine::Sprite>()->spriteName, c.picture);
    EXPECT_EQ(panel->Find("Logo_ED")->GetComponent<engine::Sprite>()->spriteName, c.logo);
    EXPECT_FALSE(s->goTextureBG->gameObject()->activeSelf());
    // The waits bracket both limits: no tap is taken at 4.8 s but one is at 5.1 s, and the close
    // falls between 0.9 s and 1.1 s after that tap.
    RunFor(4.8);
    EXPECT_FALSE(Tap(picture));
    RunFor(0.3);
    ASSERT_TRUE(Tap(picture));
    RunFor(0.9);
    EXPECT_EQ(closes, 0);
    RunFor(0.2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(s->goEDPanel.get(), nullptr);
    // Both cases share one world, so this story must be gone before the next is created.
    world.Destroy(s->gameObject());
    world.Step();
  }
}

TEST_F(StoryTest, AfterStoryPlaysItsMusicThenItsTableAndClosesWhenTheTableSays) {
  auto* s = Create<game::AfterStory>(game::kAfterStoryTemplate);
  world.Step();
  auto audio = Audio();
  ASSERT_FALSE(audio.empty());
  EXPECT_EQ(audio.front(), "music bgm_gojitu");
  EXPECT_EQ(Names("room"), std::vector<std::string>{"bg15"});
  RunFor(0.1);
  EXPECT_EQ(Conversations(), std::vector<std::string>{"1"});
  EXPECT_EQ(Names("conversation", "table").front(), "Stage9999");
  // Called directly instead of reading the table to its last row; the close must come before the
  // call returns.
  s->EndAfterStory();
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace gallery_test
