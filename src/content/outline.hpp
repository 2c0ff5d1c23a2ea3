#pragma once
#include <iosfwd>
#include <string>

#include "content/checker.hpp"

namespace game {

// One table's story in one view, from the sources the content checker proves: per conversation
// index, in table order, who opens it (the hooks and rooms that code records, the table's own
// "ShowConversationAtIndex" rows, the start), the first words of each row, its effects, its
// "Next" and "CallFunc" cells and the line that says what each called method does.
//
// The table is named as in "CsvJP/" without ".csv" ("Stage1", "Common", "trueend"); only a
// table that is there is read. False, with the reason in `error`, when it is not.
bool OutlineTable(const ContentSources& sources, const std::string& table, std::ostream& out, std::string& error);

}  // namespace game
