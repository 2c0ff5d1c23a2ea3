#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/global_data.hpp"
#include "foundation/message_buttons.hpp"
#include "stage/script_set.hpp"

namespace {

using engine::GameObject;
using game::room::Kind;
using game::room::Layout;
using game::room::Part;

// The content checker proves a room's art and notices from its layout alone, so the template
// must be its layout and nothing besides: a part or a picture made in code would go unproven.
// Each template is built as the game builds it, asleep (no script has woken to change it).
class RoomLayouts : public ::testing::Test {
 public:
  RoomLayouts() : world(Config()) {
    game::RegisterContent(world);
    asleep = world.CreateObject("Asleep");
    asleep->SetActive(false);
  }
  ~RoomLayouts() override { game::StageRegistry::Clear(); }

  static engine::WorldConfig Config() {
    engine::WorldConfig c;
    c.assetsRoot = HOTSPRING_ASSETS_DIR;
    c.headless = true;
    return c;
  }

  GameObject* Build(const std::string& room) { return world.AddChild(asleep, "Prefabs/BG/" + room); }

  static std::vector<const Part*> Rows(const Layout& layout) {
    std::vector<const Part*> rows;
    for (game::room::Parts parts : {layout.shared, layout.own})
      for (const Part& part : parts) rows.push_back(&part);
    return rows;
  }

  static std::string Parent(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
  }

  engine::World world;
  GameObject* asleep = nullptr;
};

// Every room a floor shows, and the dark room stage 3 shows, is laid out once; every layout is
// a registered template.
TEST_F(RoomLayouts, EveryRoomHasOneLayoutAndEveryLayoutATemplate) {
  std::map<std::string, int> layouts;
  for (const Layout& layout : game::RoomLayouts()) {
    ++layouts[layout.room];
    EXPECT_TRUE(world.HasTemplate(std::string("Prefabs/BG/") + layout.room)) << layout.room;
  }
  auto* data = asleep->AddComponent<game::GlobalData>();
  std::set<std::string> rooms = {"bgBlack"};
  for (const auto* map : {&data->Map_Onsen, &data->Map_Garden, &data->Map_Ground, &data->Map_Floor2_Outsite,
                          &data->Map_Floor2, &data->Map_Floor3, &data->Map_FloorSecet})
    rooms.insert(map->begin(), map->end());
  for (const auto& room : rooms) EXPECT_EQ(layouts[room], 1) << room;
}

TEST_F(RoomLayouts, EachTemplateIsItsLayoutAndNothingBesides) {
  for (const Layout& layout : game::RoomLayouts()) {
    SCOPED_TRACE(layout.room);
    GameObject* root = Build(layout.room);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag, layout.room);
    auto* picture = root->GetComponent<engine::Texture>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texturePath(), std::string("BG/") + layout.room);
    EXPECT_EQ(root->GetComponents<engine::Widget>().size(), 1u) << "the root draws its picture alone";

    std::map<std::string, std::vector<std::string>> children;  // by parent path, in table order
    std::set<std::string> rows;
    for (const Part* part : Rows(layout)) {
      std::string path = part->name;
      SCOPED_TRACE(path);
      EXPECT_TRUE(rows.insert(path).second) << "two rows of one name";
      children[Parent(path)].push_back(path.substr(path.rfind('/') + 1));
      GameObject* object = root->Find(path);
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(object->localPosition.x, part->x);
      EXPECT_EQ(object->localPosition.y, part->y);
      EXPECT_EQ(object->activeSelf(), part->shown);
      EXPECT_EQ(object->GetComponent<engine::BoxCollider>() != nullptr, part->taps);
      auto widgets = object->GetComponents<engine::Widget>();
      if (part->kind == Kind::Holder) {
        EXPECT_TRUE(widgets.empty());
      } else {
        ASSERT_EQ(widgets.size(), 1u);
        EXPECT_EQ(widgets[0]->depth, part->depth);
        EXPECT_EQ(widgets[0]->width, part->width);
        EXPECT_EQ(widgets[0]->height, part->height);
        auto* sprite = dynamic_cast<engine::Sprite*>(widgets[0]);
        EXPECT_EQ(sprite != nullptr, part->kind == Kind::Sprite);
        if (sprite) {
          EXPECT_EQ(sprite->atlas, part->atlas);
          EXPECT_EQ(sprite->spriteName, part->sprite);
        }
      }
      auto* notice = object->GetComponent<game::ButtonShowNotify>();
      EXPECT_EQ(notice ? notice->oIndex : std::string(), part->notice);
      auto* go = object->GetComponent<game::BtnMng>();
      if (part->go) {
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->String_Argument, game::GotoTargetName(*part->go));
      }
    }
    // Nothing but the rows, in their order under each parent.
    std::vector<GameObject*> open = {root};
    while (!open.empty()) {
      GameObject* at = open.back();
      open.pop_back();
      std::string path = at == root ? "" : at->path().substr(root->path().size() + 1);
      std::vector<std::string> names;
      for (GameObject* child : at->children()) {
        names.push_back(child->name);
        open.push_back(child);
      }
      EXPECT_EQ(names, children[path]) << "under " << (path.empty() ? "the root" : path);
    }
  }
}

// A field whose part the template lacks stays empty and the room goes quietly wrong: building
// must bind every field, and a collectible must start hidden, as it would be tappable before
// the normal end.
TEST_F(RoomLayouts, EveryFieldIsBoundAndEveryCollectibleStartsHidden) {
  for (const Layout& layout : game::RoomLayouts()) {
    SCOPED_TRACE(layout.room);
    size_t from = world.log().lines().size();
    Build(layout.room);
    const auto& lines = world.log().lines();
    for (size_t i = from; i < lines.size(); ++i)
      EXPECT_LT(lines[i].level, engine::LogLevel::Warning) << lines[i].text;
    for (const Part* part : Rows(layout)) {
      std::string name = part->name;
      if (name.ends_with("Kitan") || name.ends_with("Kifuda")) {
        EXPECT_FALSE(part->shown) << name;
      }
    }
  }
}

}  // namespace
