/*
 * Plays the after story: it picks the music and the table, leaves the running to the base class,
 * and supplies the two hooks that open conversation "1" and close the story.
 */
#include "screens/gallery/after_story.hpp"

#include "engine/audio.hpp"
#include "engine/world.hpp"

namespace game {

const engine::MethodTable& AfterStory::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->GalleryConversatiobBase::Methods());
    t.Add("CustomFunc00", &AfterStory::CustomFunc00).Add("EndAfterStory", &AfterStory::EndAfterStory);
    return t;
  }();
  return table;
}

void AfterStory::Start() {
  world().audio().PlayMusic("bgm_gojitu", 1.0f, 0, true);
  // Must be set before the base Start, which builds the table name "Stage9999" from it.
  mCurrentStage = kTable;
  GalleryConversatiobBase::Start();
}

void AfterStory::CustomFunc00() { ShowConversationAtIndex("1"); }

void AfterStory::EndAfterStory() {
  if (OnClose) OnClose();
}

}  // namespace game
