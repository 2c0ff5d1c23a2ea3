#pragma once
#include <string>
#include <vector>

#include "content/rooms/room_layout.hpp"

namespace engine {
class World;
}

namespace game {

// One table index that content code opens. Each script declares the indices it opens beside the
// code that opens them, so the content checker proves exactly that list against the tables.
struct OpenedIndex {
  std::string table;  // "Stage1", "Common", "trueend", ...
  std::string index;  // the "Index" cell
  std::string where;  // who opens it ("Stage1.CustomFunc05", "bg05.SetupStage03_Scene03", ...)
};

// A method that a table calls by name ("Next", "CallFunc"), with one line on what it does. Each
// stage keeps its list where it declares the hooks (`kHooks`): that list is the hooks' comment in
// the header, and `hotspring --outline` prints the line beside every call of the hook.
struct HookNote {
  const char* hook;
  const char* what;
};

// The house: every stage script (Stage0..Stage7 in the stage registry) and every room template
// "Prefabs/BG/<room>" with the templates they use.
void RegisterContent(engine::World& world);
// Every index that the stage and room scripts open.
std::vector<OpenedIndex> OpenedIndices();
// The notes of the methods that the table's rows may call, by table ("Stage1", "trueend", ...):
// the stage's own, then those of the frame and the engine it builds on. Empty for a table that
// no stage plays.
std::vector<HookNote> StageHookNotes(const std::string& table);
// Every room template's layout (bgBlack's too, which comes with stage 3).
std::vector<room::Layout> RoomLayouts();
// The "Common" notices that the layouts' parts show when tapped, each named by its room and part.
std::vector<OpenedIndex> LayoutNotices(const std::vector<room::Layout>& layouts);

// Each group of scripts registers itself and declares what it opens.
void RegisterStages(engine::World& world);
void StagesOpened(std::vector<OpenedIndex>& out);
void RegisterRoomsInside(engine::World& world);  // second and third floor, ground floor
void RoomsInsideOpened(std::vector<OpenedIndex>& out);
void RoomsInsideLayouts(std::vector<room::Layout>& out);
void RegisterRoomsOutside(engine::World& world);  // garden, hot spring, outside of the second floor
void RoomsOutsideOpened(std::vector<OpenedIndex>& out);
void RoomsOutsideLayouts(std::vector<room::Layout>& out);
void RegisterRoomsSecret(engine::World& world);  // the secret floor
void RoomsSecretOpened(std::vector<OpenedIndex>& out);
void RoomsSecretLayouts(std::vector<room::Layout>& out);

}  // namespace game
