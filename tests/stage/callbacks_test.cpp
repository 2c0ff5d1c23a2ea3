// What the stage hands to objects other than its own (the start title's end, the menu button's
// tap, the item bar's double tap) holds the stage weakly: while it lives they work, once it has
// gone they do nothing.
#include <functional>

#include "stage/bars/item_bar_controller.hpp"
#include "stage/bars/item_controller.hpp"
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

struct Case {
  const char* name;
  std::function<void(StageTest&)> before;  // up to the moment the stage may go
  std::function<void(StageTest&)> act;     // what reaches the callback
  std::function<bool(StageTest&)> worked;
};

// A tap selects the slot, the next one on it asks for the zoom.
void TapTwice(StageTest& t, GameObject* slot) {
  t.Tap(slot);
  t.RunFor(0.5);
  t.Tap(slot);
}

const Case kCases[] = {
    {"the start title's end",
     [](StageTest& t) {
       t.Load();
       t.RunFor(2.5);
     },
     [](StageTest& t) { t.RunFor(5.0); },
     [](StageTest& t) {
       auto music = t.Music();
       return std::find(music.begin(), music.end(), "bgm_main") != music.end();
     }},
    {"the menu button", &StageTest::PastTheFirstConversation,
     [](StageTest& t) { t.Tap(t.holder()->OButtonMenu.get()); },
     [](StageTest& t) {
       auto sounds = t.Sounds();
       return std::find(sounds.begin(), sounds.end(), "button") != sounds.end();
     }},
    {"the item bar's double tap",
     [](StageTest& t) {
       t.PastTheFirstConversation();
       t.stage()->goItemBarController->AddItem(game::ItemKind::ItemKey);
     },
     [](StageTest& t) {
       auto* bar = t.holder()->goItemBar->GetComponent<game::ItemBarController>();
       TapTwice(t, bar->slots().front()->gameObject());
     },
     [](StageTest& t) { return t.bottom()->goItemView->activeSelf(); }},
};

class StageGoneTest : public StageTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(StageGoneTest, CallbacksLeftOnOtherObjectsEndWithTheStage) {
  const Case& c = kCases[std::get<0>(GetParam())];
  bool gone = std::get<1>(GetParam());
  SCOPED_TRACE(std::string(c.name) + (gone ? ", the stage gone" : ", the stage there"));
  c.before(*this);
  ASSERT_NE(stage(), nullptr);
  if (gone) {
    world.Destroy(stage());
    world.Step();  // its memory goes at the end of the frame
  }
  world.events().Clear();
  c.act(*this);
  EXPECT_EQ(c.worked(*this), !gone);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, StageGoneTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kCases))),
                                            ::testing::Bool()));

}  // namespace
}  // namespace stage_test
