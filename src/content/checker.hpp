#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.hpp"

namespace engine {
class MethodTable;
class World;
}

namespace game {

// Tables whose scripts are not written yet. Indices that code opens from them are not proven
// until they ship; the checker says how many it let pass.
const std::vector<std::string>& TablesNotYetWritten();

// A table that a player of its own plays (the gallery's stories), with the rules its data must keep.
struct StoryTable {
  const engine::MethodTable* methods = nullptr;  // what its calls may name
  std::vector<std::string> indices;              // the conversations it must have
  // A hook that works on the room shown when it runs: the row calling it must bring that room in
  // (effect "2" with the room in "Img_Background"). With `only`, no other row shows the room.
  struct RoomHook {
    std::string hook;
    std::string room;
    bool only = false;
  };
  std::vector<RoomHook> roomHooks;
  std::vector<HookNote> notes;  // what its hooks do, for the outline
};

// What the tables are proven against, besides the world's stage registry, room templates and
// art manifest.
struct ContentSources {
  std::string assetsDir;                  // holds CsvJP/*.csv and art/sounds.txt
  std::vector<OpenedIndex> opened;        // every index that code opens
  std::vector<std::string> notYetWritten; // tables whose opened indices are let pass
  std::map<std::string, StoryTable> stories = {};  // by table name ("Stage10000")
  // The rooms' layouts: their pictures must be in the art manifest, their notices in "Common".
  std::vector<room::Layout> rooms = {};
};

// The end actions that the conversation engine runs itself when a "CallFunc" cell names them,
// with what each does.
const std::vector<HookNote>& BuiltInEnds();
bool IsBuiltInEnd(std::string_view call);

struct ContentReport {
  std::vector<std::string> findings;  // one dangling name or malformed row each
  std::vector<std::string> notes;     // what was let pass, one summary line each
  size_t tables = 0, rows = 0;        // what was read
};

// Proves that no shipped table names anything that does not exist. The world carries the
// registered stages and room templates, and its resources read the same assets folder.
ContentReport CheckContent(engine::World& world, const ContentSources& sources);

}  // namespace game
