#pragma once
#include <string>
#include <vector>

#include "content/content.hpp"

namespace engine {
class World;
}

namespace game {

// Tables whose scripts are not written yet. Indices that code opens from them are not proven
// until they ship; the checker says how many it let pass.
const std::vector<std::string>& TablesNotYetWritten();

// What the tables are proven against, besides the world's stage registry, room templates and
// art manifest.
struct ContentSources {
  std::string assetsDir;                  // holds CsvJP/*.csv and art/sounds.txt
  std::vector<OpenedIndex> opened;        // every index that code opens
  std::vector<std::string> notYetWritten; // tables whose opened indices are let pass
};

struct ContentReport {
  std::vector<std::string> findings;  // one dangling name or malformed row each
  std::vector<std::string> notes;     // what was let pass, one summary line each
};

// Proves that no shipped table names anything that does not exist. The world carries the
// registered stages and room templates, and its resources read the same assets folder.
ContentReport CheckContent(engine::World& world, const ContentSources& sources);

}  // namespace game
