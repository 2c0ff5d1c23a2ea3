/*
 * Describes the two gallery stories to the content checker by filling its list of opened
 * conversations and its map of story tables. Both players are created on the scratch object only
 * to reach their method tables, which show what a table cell may call. The conversation numbers
 * are written out by hand here, so they have to follow the hooks in the players' code.
 */
#include "screens/gallery/gallery_content.hpp"

#include <iterator>
#include <string>

#include "engine/game_object.hpp"
#include "screens/gallery/after_story.hpp"
#include "screens/gallery/short_story.hpp"

namespace game {

void AddGalleryStories(ContentSources& sources, engine::GameObject& scratch) {
  const std::string shortTable = "Stage" + std::to_string(ShortStory::kTable);
  const std::string afterTable = "Stage" + std::to_string(AfterStory::kTable);
  // The hooks' jumps, as ShortStory's and AfterStory's code opens them.
  const std::pair<const char*, const char*> jumps[] = {
      {"CustomFunc00", "1"}, {"CustomFunc01", "2"}, {"CustomFunc02", "3"}, {"CustomFunc03", "4"},
      {"CustomFunc04", "5"}, {"CustomFunc05", "6"}, {"CustomFunc06", "7"}, {"CustomFunc07", "8"},
      {"CustomFunc11", "12"}};
  // The first pair, for example, records that ShortStory.CustomFunc00 opens conversation "1". A
  // jump changed in a hook must be changed in this list too.
  for (const auto& [hook, index] : jumps) sources.opened.push_back({shortTable, index, std::string("ShortStory.") + hook});
  // The answers of the two choices.
  for (const char* index : {"9", "10", "11", "13"}) sources.opened.push_back({shortTable, index, "ShortStory.selectChoice"});
  sources.opened.push_back({afterTable, "1", "AfterStory.CustomFunc00"});

  StoryTable shortStory;
  shortStory.methods = &scratch.AddComponent<ShortStory>()->Methods();
  // The upper bound is included, giving "0" to "13", fourteen conversations.
  for (int n = 0; n <= 13; ++n) shortStory.indices.push_back(std::to_string(n));
  shortStory.roomHooks = {{"CustomFunc05", "bg18", false}, {"CustomFunc07", "bg10", true}};
  shortStory.notes.assign(std::begin(ShortStory::kHooks), std::end(ShortStory::kHooks));
  // Storing by table name replaces an earlier entry, while sources.opened only grows, so a second
  // call on the same sources would list each jump twice.
  sources.stories[shortTable] = std::move(shortStory);

  StoryTable afterStory;
  afterStory.methods = &scratch.AddComponent<AfterStory>()->Methods();
  afterStory.indices = {"0", "1"};
  afterStory.notes.assign(std::begin(AfterStory::kHooks), std::end(AfterStory::kHooks));
  sources.stories[afterTable] = std::move(afterStory);
}

}  // namespace game
