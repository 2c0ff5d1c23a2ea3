#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/world.hpp"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    audio.RegisterItem("se", 0.5);
    audio.RegisterItem("bgm_a", 2.0);
    audio.RegisterItem("bgm_b", 2.0);
  }
  World world;
  AudioManager& audio = world.audio();
};

TEST_F(AudioTest, SoundPlaysForItsLengthOnTheGameClock) {
  audio.PlaySound("se", 0.7f);
  EXPECT_TRUE(audio.IsPlaying("se"));
  world.RunFrames(29);  // t = 0.483
  EXPECT_TRUE(audio.IsPlaying("se"));
  world.Step();  // t = 0.5: over
  EXPECT_FALSE(audio.IsPlaying("se"));

  // Overlapping plays keep the item playing until the last one ends.
  audio.PlaySound("se");
  world.RunFrames(15);
  audio.PlaySound("se");
  world.RunFrames(20);
  EXPECT_TRUE(audio.IsPlaying("se"));
  world.RunFrames(10);
  EXPECT_FALSE(audio.IsPlaying("se"));

  auto sounds = world.events().Of("sound");
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0]["name"], "se");
  EXPECT_EQ(sounds[0]["volume"], 0.7);  // logged as written, not as 0.699999988
}

TEST_F(AudioTest, MusicLoopsAndANewMusicReplacesIt) {
  audio.PlayMusic("bgm_a");
  world.RunFor(10);  // far past its length: music loops
  EXPECT_TRUE(audio.IsPlaying("bgm_a"));
  audio.PlayMusic("bgm_b", 0.5f, 0, false);
  EXPECT_FALSE(audio.IsPlaying("bgm_a"));
  EXPECT_TRUE(audio.IsPlaying("bgm_b"));
  EXPECT_EQ(audio.music(), "bgm_b");

  auto music = world.events().Of("music");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_EQ(music[1]["name"], "bgm_b");
  EXPECT_EQ(music[1]["volume"], 0.5);
  EXPECT_EQ(music[1]["fromStart"], false);

  // Stopping the music by name empties the channel; a sound of another name is untouched.
  audio.PlaySound("se");
  audio.Stop("bgm_b");
  EXPECT_FALSE(audio.IsPlaying("bgm_b"));
  EXPECT_EQ(audio.music(), "");
  EXPECT_TRUE(audio.IsPlaying("se"));
  audio.Stop("se");
  EXPECT_FALSE(audio.IsPlaying("se"));
  ASSERT_EQ(world.events().Of("stop").size(), 2u);
  EXPECT_EQ(world.events().Of("stop")[0]["name"], "bgm_b");
}

TEST_F(AudioTest, StopAllAtOnceAndWithAFade) {
  audio.PlayMusic("bgm_a");
  audio.PlaySound("se");
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying("bgm_a"));
  EXPECT_FALSE(audio.IsPlaying("se"));

  audio.PlayMusic("bgm_a");
  audio.StopAll(0.5);
  world.RunFrames(29);
  EXPECT_TRUE(audio.IsPlaying("bgm_a"));  // fading out
  world.Step();
  EXPECT_FALSE(audio.IsPlaying("bgm_a"));

  // A music started after the fade began is not caught by it.
  audio.StopAll(1.0);
  audio.PlayMusic("bgm_b");
  world.RunFor(2);
  EXPECT_TRUE(audio.IsPlaying("bgm_b"));

  auto stops = world.events().Of("stop");
  ASSERT_EQ(stops.size(), 3u);
  EXPECT_EQ(stops[1]["all"], true);
  EXPECT_EQ(stops[1]["fade"], 0.5);
}

TEST_F(AudioTest, EmptyNamesAreSilentUnknownNamesLog) {
  audio.PlayMusic("bgm_a");
  audio.PlaySound("");
  audio.PlayMusic("");
  EXPECT_TRUE(world.log().lines().empty());
  EXPECT_FALSE(audio.IsPlaying(""));

  audio.PlaySound("nothing_here");
  audio.PlayMusic("no_music");
  EXPECT_TRUE(world.log().Contains("nothing_here"));
  EXPECT_TRUE(world.log().Contains("no_music"));
  EXPECT_FALSE(audio.IsPlaying("nothing_here"));
  EXPECT_TRUE(audio.IsPlaying("bgm_a"));  // an unknown music does not take the channel
  EXPECT_EQ(world.events().Of("sound").size(), 0u);
  EXPECT_EQ(world.events().Of("music").size(), 1u);
}

}  // namespace
}  // namespace engine
