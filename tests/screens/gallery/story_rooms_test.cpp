// The rooms a gallery story shows are pictures: no stage plays there, so nothing a room draws may
// take a tap, on any row of either story, on both branches of the short story's choices.
#include <string>
#include <vector>

#include "engine/ui/draw_list.hpp"
#include "gallery_fixture.hpp"
#include "screens/gallery/after_story.hpp"
#include "screens/gallery/short_story.hpp"

namespace gallery_test {
namespace {

class StoryRoomsTest : public GalleryTest {
 public:
  // The story as the gallery's button creates it, its close noted.
  template <class S>
  S* Create(std::string_view path) {
    auto* s = GalleryTest::Create<S>(path);
    if (s) s->OnClose = [this] { closed = true; };
    return s;
  }

  // Plays the story as a player reads it, with `answer` at each choice, until it closes or its
  // ending panel is up; on every frame, each drawn part of the room shown that a finger would
  // reach is noted with the conversation on screen.
  template <class S>
  std::vector<std::string> Play(S* story, int answer) {
    std::vector<std::string> reached;
    // Until it closes, or nothing is left to read for a while (an ending panel, the game over).
    double idleSince = world.time();
    for (; world.time() - idleSince < 20 && !closed; world.Step()) {
      for (const auto& item : engine::BuildDrawList(world)) {
        GameObject* part = item.widget ? item.widget->gameObject() : nullptr;
        // A bare tap area draws nothing: only what the player sees counts as a control.
        if (!item.taps || item.kind == "widget" || !InRoom(story, part) || !Reaches(part)) continue;
        std::string seen = item.path + " during \"" + Current() + "\"";
        if (reached.empty() || reached.back() != seen) reached.push_back(seen);
      }
      if constexpr (std::is_same_v<S, game::ShortStory>) {
        if (GameObject* choice = story->goChoice.get(); choice && choice->activeInHierarchy()) {
          GameObject* pick = choice->Find(answer == 1 ? "Choice1/Sprite" : "Choice2/Sprite");
          if (Reaches(pick)) PlayerTap(pick);
          idleSince = world.time();
          continue;
        }
      }
      if (Reaches(story->oButtonSkip.get())) {
        PlayerTap(story->oButtonSkip.get());
        idleSince = world.time();
      }
    }
    return reached;
  }

  bool closed = false;

 private:
  static bool InRoom(game::GalleryConversatiobBase* story, GameObject* part) {
    GameObject* bg = story->goTextureBG ? story->goTextureBG->gameObject() : nullptr;
    if (!bg) return false;
    for (GameObject* at = part; at; at = at->parent())
      if (at->parent() == bg) return true;
    return false;
  }
  std::string Current() {
    auto opened = Conversations();
    return opened.empty() ? std::string() : opened.back();
  }
};

TEST_F(StoryRoomsTest, TheAfterStorysRoomsTakeNoTap) {
  auto* story = Create<game::AfterStory>(game::kAfterStoryTemplate);
  ASSERT_NE(story, nullptr);
  auto reached = Play(story, 1);
  EXPECT_TRUE(closed) << "the after story did not play to its end";
  EXPECT_TRUE(Has(Names("room"), "bg10"));
  EXPECT_EQ(reached, std::vector<std::string>{});
}

TEST_F(StoryRoomsTest, TheShortStorysRoomsTakeNoTapOnEitherAnswer) {
  for (int answer : {1, 2}) {
    SCOPED_TRACE("answer " + std::to_string(answer));
    closed = false;
    world.events().Clear();
    auto* story = Create<game::ShortStory>(game::kShortStoryTemplate);
    ASSERT_NE(story, nullptr);
    world.Step();
    story->skipLogoAlpha();
    auto reached = Play(story, answer);
    EXPECT_TRUE(Has(Names("room"), "bg10"));
    EXPECT_EQ(reached, std::vector<std::string>{});
    world.Destroy(story->gameObject());
    world.Step();
  }
}

}  // namespace
}  // namespace gallery_test
