/*
 * Checks which atlas and sprite names a character key, a pose and a body lead to, and when the
 * eyes of the finished picture blink. The fixture registers the view templates and a handful of
 * sprites in a bare world, and its two helpers add a prefab under one container and set it up at
 * once. Tests then read the picture's sprite fields, or step a 10 ms clock and watch the eye
 * animation start and stop. A test that controls the random source has to install it before making
 * the picture, because setup already draws the first blink interval.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "stage/views/character_stand_animation.hpp"
#include "stage/views/character_window_animation.hpp"
#include "stage/views/view_templates.hpp"

namespace views_test {
namespace {

using game::CharacterAtlasPath;

TEST(CharacterAtlas, KeyToAtlasPath) {
  struct Case {
    const char* key;
    const char* stand;
    const char* window;
  };
  // Only the exact keys "1" to "4" have paths. "11" and "1 " are there so that a lookup going by
  // the first character, or by a lenient number parse, would fail.
  const Case cases[] = {
      {"1", "Character/C01/Stand/Atlas_StandC01", "Character/C01/Face/Atlas_Character01"},
      {"2", "Character/C02/Stand/Atlas_StandC02", "Character/C02/Face/Atlas_Character02"},
      {"3", "Character/C03/Stand/Atlas_StandC03", "Character/C03/Face/Atlas_Character03"},
      {"4", "Character/C04/Stand/Atlas_StandC04", "Character/C04/Face/Atlas_Character04"},
      {"", "", ""}, {"0", "", ""}, {"5", "", ""}, {"11", "", ""}, {"a", "", ""}, {"1 ", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(CharacterAtlasPath(c.key, true), c.stand);
    EXPECT_EQ(CharacterAtlasPath(c.key, false), c.window);
  }
}

// Pictures made from the window's own templates inside a container widget.
class CharacterPictureTest : public ::testing::Test {
 protected:
  static constexpr const char* kStand2 = "Character/C02/Stand/Atlas_StandC02";
  static constexpr const char* kFace2 = "Character/C02/Face/Atlas_Character02";

  void SetUp() override {
    world.SetDeltaTime(0.01);
    game::RegisterViewTemplates(world);
    auto& res = world.resources();
    // Bodies 3 and 4 and faces 5 and 6 differ from the template's own body 1 and face 1, so a
    // picture left as the template cannot pass for one that was set up.
    for (const char* s : {"chara_body_3", "chara_body_4", "chara_face_5", "chara_face_6"}) res.AddSprite(kStand2, s, 300, 900);
    for (const char* s : {"chara_eye_1", "chara_eye_2", "chara_eye_3"}) res.AddSprite(kStand2, s, 80, 20);
    res.AddSprite(kFace2, "w_chara", 200, 200);
    for (const char* s : {"w_chara_face_5", "w_chara_face_6"}) res.AddSprite(kFace2, s, 150, 150);
    for (const char* s : {"w_chara_eye_1", "w_chara_eye_2"}) res.AddSprite(kFace2, s, 60, 16);
    // Character "3" is a known key whose atlases are missing.
    container = world.CreateObject("Container_Stand");
    containerWidget = container->AddComponent<engine::Widget>();
  }

  // No frame runs between AddChild and SetupBody, so setup has to work on an object that has not
  // been stepped yet. The same holds for Face.
  game::CharacterStandAnimation* Stand(const std::string& character, const std::string& pose, const std::string& body) {
    auto* o = world.AddChild(container, game::kCharacterStandPrefab);
    auto* stand = o->GetComponent<game::CharacterStandAnimation>();
    stand->SetupBody(character, pose, body);
    return stand;
  }
  game::CharacterWindowAnimation* Face(const std::string& character, const std::string& pose) {
    auto* o = world.AddChild(container, game::kCharacterWindowPrefab);
    auto* face = o->GetComponent<game::CharacterWindowAnimation>();
    face->SetupFace(character, pose);
    return face;
  }
  struct Look {
    std::string atlas, base, eyes, face;
    friend bool operator==(const Look&, const Look&) = default;
  };
  // The atlas is read from the base sprite alone; the eyes and the face contribute only their
  // sprite names.
  static Look LookOf(const game::CharacterAnimationBase& p) {
    return {p.oSprite_Base->atlas, p.oSprite_Base->spriteName, p.oSprite_Eyes->spriteName, p.oSprite_Face->spriteName};
  }

  engine::World world;
  engine::GameObject* container = nullptr;
  engine::Widget* containerWidget = nullptr;
};

TEST_F(CharacterPictureTest, SpriteNamesByKind) {
  // What the prefabs show before setup. An empty key, an unknown key and a key whose atlas has no
  // sprites must all leave the picture like this: "3" has a path, but SetUp adds nothing under it,
  // so the C01 names stay.
  const Look standTemplate{"Character/C01/Stand/Atlas_StandC01", "chara_body_1", "chara_eye_1", "chara_face_1"};
  const Look faceTemplate{"Character/C01/Face/Atlas_Character01", "w_chara", "w_chara_eye_1", "w_chara_face_1"};
  struct Case {
    const char* name;
    bool stand;
    const char* character;
    const char* pose;
    const char* body;
    Look look;
  };
  const Case cases[] = {
      {"stand", true, "2", "5", "3", {kStand2, "chara_body_3", "chara_eye_1", "chara_face_5"}},
      {"stand, other body and pose", true, "2", "6", "4", {kStand2, "chara_body_4", "chara_eye_1", "chara_face_6"}},
      {"window, same pose", false, "2", "5", "3", {kFace2, "w_chara", "w_chara_eye_1", "w_chara_face_5"}},
      {"window ignores the body", false, "2", "5", "4", {kFace2, "w_chara", "w_chara_eye_1", "w_chara_face_5"}},
      {"stand, empty key", true, "", "5", "3", standTemplate},
      {"stand, unknown key", true, "9", "5", "3", standTemplate},
      {"stand, missing atlas", true, "3", "5", "3", standTemplate},
      {"window, empty key", false, "", "5", "", faceTemplate},
      {"window, unknown key", false, "x", "5", "", faceTemplate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast gives the conditional a base pointer on one side, to which the other side converts;
    // the two derived pointer types have no common type of their own.
    const game::CharacterAnimationBase* picture = c.stand
                                                      ? static_cast<game::CharacterAnimationBase*>(Stand(c.character, c.pose, c.body))
                                                      : Face(c.character, c.pose);
    EXPECT_EQ(LookOf(*picture), c.look);
    // Blinking starts whatever the key.
    ASSERT_NE(picture->mEyeAnimation.get(), nullptr);
    EXPECT_TRUE(picture->mEyeAnimation->isPlaying());
    EXPECT_TRUE(picture->IsInvoking("blinkEye"));
  }
}

TEST_F(CharacterPictureTest, StandSpritesArePixelPerfectAndAnchoredToTheContainer) {
  auto* stand = Stand("2", "5", "3");
  // The expected sizes are the ones SetUp registered: chara_body_3 is 300 wide and the eye sprites
  // are 20 high.
  EXPECT_FLOAT_EQ(stand->oSprite_Base->width, 300);
  EXPECT_FLOAT_EQ(stand->oSprite_Eyes->height, 20);
  for (auto* s : {stand->oSprite_Base.get(), stand->oSprite_Eyes.get(), stand->oSprite_Face.get()}) {
    auto* anchor = s->gameObject()->GetComponent<engine::Anchor>();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->target.get(), containerWidget);
  }
  // The window face takes its sprite's size too, 200 for w_chara, but its base sprite carries no
  // anchor.
  auto* face = Face("2", "5");
  EXPECT_FLOAT_EQ(face->oSprite_Base->width, 200);
  EXPECT_EQ(face->oSprite_Base->gameObject()->GetComponent<engine::Anchor>(), nullptr);
}

TEST_F(CharacterPictureTest, EyesBlinkWithTheirOwnAtlasFrames) {
  auto* stand = Stand("2", "5", "3");
  world.RunFor(0.05);
  auto* eyes = stand->mEyeAnimation.get();
  // Exactly the three eye sprites of this atlas, in number order; the bodies and faces registered
  // beside them must stay out.
  EXPECT_EQ(eyes->frames(), (std::vector<std::string>{"chara_eye_1", "chara_eye_2", "chara_eye_3"}));
}

TEST_F(CharacterPictureTest, BlinksComeAtTheDrawnIntervals) {
  auto scripted = std::make_unique<engine::ScriptedRandom>();
  // Kept because the owning pointer moves into the world below, while the test still needs to
  // count the draws.
  auto* random = scripted.get();
  // Added up, the intervals put the blinks at 1, 6, 8.5 and 12.5 s after setup.
  for (float s : {1.0f, 5.0f, 2.5f, 4.0f}) random->PushFloat(s);
  world.SetRandom(std::move(scripted));

  auto* stand = Stand("2", "5", "3");
  const double t0 = world.time();
  auto* eyes = stand->mEyeAnimation.get();
  // The first blink begins inside setup, before the loop can see a change from stopped to playing,
  // so it is entered by hand.
  std::vector<double> blinks = {0};
  bool was = eyes->isPlaying();
  while (world.time() < t0 + 9) {
    world.Step();
    bool now = eyes->isPlaying();
    if (now && !was) {
      blinks.push_back(world.time() - t0);
      EXPECT_EQ(eyes->frameIndex(), 0);  // reset, then played
    }
    was = now;
  }
  ASSERT_EQ(blinks.size(), 4u);
  // A blink can only start on a frame, so each time may be one 10 ms frame off, with a little room
  // for rounding.
  EXPECT_NEAR(blinks[1], 1.0, 0.011);
  EXPECT_NEAR(blinks[2], 6.0, 0.011);
  EXPECT_NEAR(blinks[3], 8.5, 0.011);
  // The fourth interval is drawn at the 8.5 s blink but runs out after the 9 s watched, hence four
  // draws for three later blinks.
  EXPECT_EQ(random->floatDraws(), 4);
}

TEST_F(CharacterPictureTest, BlinkIntervalsStayWithinOneToFiveSeconds) {
  // The fixed seed makes the drawn intervals the same in every run.
  world.SetRandom(std::make_unique<engine::SeededRandom>(7));
  auto* face = Face("2", "5");
  auto* eyes = face->mEyeAnimation.get();
  std::vector<double> blinks = {world.time()};
  bool was = eyes->isPlaying();
  while (world.time() < 60) {
    world.Step();
    bool now = eyes->isPlaying();
    if (now && !was) blinks.push_back(world.time());
    was = now;
  }
  // Even if every interval were 5 s and a frame, eleven would fit into 60 s, and the blink at
  // setup makes twelve.
  ASSERT_GE(blinks.size(), 12u);
  for (size_t i = 1; i < blinks.size(); ++i) {
    EXPECT_GE(blinks[i] - blinks[i - 1], 1.0 - 0.011);
    EXPECT_LE(blinks[i] - blinks[i - 1], 5.0 + 0.011);
  }
}

TEST_F(CharacterPictureTest, DestroyingThePictureDropsTheNextBlink) {
  auto scripted = std::make_unique<engine::ScriptedRandom>();
  auto* random = scripted.get();
  world.SetRandom(std::move(scripted));
  auto* stand = Stand("2", "5", "3");
  EXPECT_EQ(random->floatDraws(), 1);
  world.Destroy(stand->gameObject());
  // Ten seconds is twice the longest interval. A blink still pending would fire in that time and
  // draw again, raising the count above the one draw made by setup.
  world.RunFor(10);
  EXPECT_EQ(random->floatDraws(), 1);
}

}  // namespace
}  // namespace views_test
