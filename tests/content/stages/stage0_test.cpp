#include <string>

#include "content/content.hpp"
#include "content/stages/stage0.hpp"
#include "engine/ui/input.hpp"
#include "content_fixture.hpp"

namespace content_test {
namespace {

using engine::GameObject;

// Stands in for the car room: counts SetupCar.
class CarProbe : public engine::Component {
 public:
  static inline int setups = 0;
  void SetupCar() { ++setups; }
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table = [this] {
      engine::MethodTable t(&this->engine::Component::Methods());
      t.Add("SetupCar", &CarProbe::SetupCar);
      return t;
    }();
    return table;
  }
};

class PrologueTest : public ContentTest {
 public:
  PrologueTest() : ContentTest(HOTSPRING_ASSETS_DIR) {
    game::RegisterContent(world);
    CarProbe::setups = 0;
  }
  void WithCar() {
    world.RegisterTemplate("Prefabs/BG/bg16", [](GameObject& root) {
      root.tag = "bg16";
      root.AddComponent<CarProbe>();
    });
  }
  void Load() { LoadScene(game::Stage0::kStage); }
  game::Stage0* stage() const { return world.FindWithTag("SceneManager")->GetComponent<game::Stage0>(); }
  GameObject* background() const { return holder()->goTextureBG->gameObject(); }
  // The game time of the first event of the kind whose field has the value, or -1.
  double TimeOf(const std::string& ev, const std::string& key, const nlohmann::json& value) {
    for (const auto& e : world.events().Of(ev))
      if (e.contains(key) && e[key] == value) return e["t"].get<double>();
    return -1;
  }
  // Taps the next button as a reader would until the conversation has ended.
  void Read(const std::string& index) {
    for (int i = 0; i < 200 && TimeOf("end", "index", index) < 0; ++i) {
      RunFor(0.4);
      world.input().Tap(world.Find("Button_Next"));
    }
    ASSERT_GE(TimeOf("end", "index", index), 0) << "conversation " << index << " never ended";
  }
};

TEST_F(PrologueTest, PlaysFromTheDriveThroughTheTitleToTheClear) {
  WithCar();
  Load();
  RunFor(6.0);
  ASSERT_GE(TimeOf("conversation", "index", "1"), 0);
  EXPECT_FALSE(stage()->bRandomMeet);
  Read("1");
  // The fade of the last row, then the title sequence begins by stopping every sound.
  RunFor(1.6);
  double begin = -1;
  for (const auto& e : world.events().Of("stop"))
    if (e.value("all", false)) begin = e["t"].get<double>();
  ASSERT_GT(begin, TimeOf("end", "index", "1"));
  RunFor(4.0);
  EXPECT_FALSE(background()->activeSelf());  // behind the title
  EXPECT_NE(world.Find("BackgroundWithTitle(Clone)"), nullptr);
  RunFor(6.2);
  EXPECT_TRUE(background()->activeSelf());  // back before the logo goes
  EXPECT_NE(world.Find("BackgroundWithTitle(Clone)"), nullptr);
  RunFor(3.0);
  double second = TimeOf("conversation", "index", "2");
  ASSERT_GT(second, 0);
  EXPECT_NEAR(second - begin, 13.1, 0.1);
  EXPECT_EQ(world.Find("BackgroundWithTitle(Clone)"), nullptr);

  // The prologue's arrows lead nowhere.
  int rooms = static_cast<int>(world.events().Of("room").size());
  stage()->ButtonNavigationClicked(game::NavigationDirection::Right);
  EXPECT_EQ(static_cast<int>(world.events().Of("room").size()), rooms);

  Read("2");
  RunFor(1.5);
  EXPECT_EQ(CarProbe::setups, 1);
  ASSERT_GE(TimeOf("conversation", "index", "3"), 0);
  Read("3");
  RunFor(2.0);
  EXPECT_GE(TimeOf("stage_clear", "stage", 0), 0);
  EXPECT_EQ(game::PPManager::instance()->getClearStage().front(), 1);
}

TEST_F(PrologueTest, WithoutTheCarRoomTheStoryStillGoesOn) {
  Load();
  RunFor(6.0);
  stage()->ShowRoom("bg03");  // another room than the car's is shown
  world.log().Clear();
  stage()->CustomFunc03();
  bool logged = false;
  for (const auto& line : world.log().lines()) logged |= line.text.find("bg16 is not there") != std::string::npos;
  EXPECT_TRUE(logged);
  RunFor(1.5);
  EXPECT_GE(TimeOf("conversation", "index", "3"), 0);
}

TEST_F(PrologueTest, TitleSequenceWithoutAFadeTextureStillEndsInConversationTwo) {
  WithCar();
  Load();
  RunFor(6.0);
  world.events().Clear();
  stage()->CustomFunc01();
  RunFor(13.0);
  EXPECT_GE(TimeOf("conversation", "index", "2"), 0);
  EXPECT_TRUE(background()->activeSelf());
}

}  // namespace
}  // namespace content_test
