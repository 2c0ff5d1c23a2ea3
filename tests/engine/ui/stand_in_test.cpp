#include "engine/ui/stand_in.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/draw_list.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"

namespace {

using engine::StandIn;
using Look = StandIn::Look;

class StandInTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject* root = engine::CreateUIRoot(world);

  template <class W>
  W* Add(const std::string& name, float w, float h, float x = 0, float y = 0, int depth = 0) {
    auto* o = world.CreateObject(name, root);
    o->localPosition = {x, y, 0};
    auto* widget = o->AddComponent<W>();
    widget->width = w;
    widget->height = h;
    widget->depth = depth;
    return widget;
  }
  engine::Sprite* Picture(const std::string& name, float w, float h, float x = 0, float y = 0, int depth = 0) {
    auto* s = Add<engine::Sprite>(name, w, h, x, y, depth);
    s->spriteName = name;
    return s;
  }
  engine::Texture* Texture(const std::string& name, const std::string& path, float w, float h) {
    auto* t = Add<engine::Texture>(name, w, h);
    if (!path.empty()) t->SetTexture(std::make_shared<engine::TextureAsset>(engine::TextureAsset{path, path, 750, 1334}));
    return t;
  }
  engine::Label* Text(const std::string& name, const std::string& text, float w, float h, float x, float y) {
    auto* l = Add<engine::Label>(name, w, h, x, y, 5);
    l->text = text;
    return l;
  }
  const engine::DrawItem& Item(const std::vector<engine::DrawItem>& list, const std::string& name) {
    for (const auto& item : list)
      if (item.path == "UI Root/" + name) return item;
    ADD_FAILURE() << "not drawn: " << name;
    return list.front();
  }
};

// How each kind of widget is drawn, and that no stand-in, whatever its size, hides what is under it,
// but for a view's blocker, under which nothing can be tapped.
TEST_F(StandInTest, PicturesAndBlankTexturesAreSeeThroughAndPlainColoursSolid) {
  Picture("door", 200, 400);
  Picture("room_backdrop", 640, 1136);
  Picture("view_blocker", 640, 1136)->gameObject()->AddComponent<engine::BoxCollider>();
  Picture("door_button", 200, 400)->gameObject()->AddComponent<engine::BoxCollider>();
  Texture("room", "BG/bg04", 640, 1136);
  Texture("fog", "", 1200, 600);  // no picture
  Texture("fade", "", 640, 1136);
  Picture("black", 640, 1136)->SetAlpha(0.8f);
  Texture("white", "BG/white", 640, 1136);
  Text("caption", "ある日", 200, 40, 0, 0);
  Add<engine::Widget>("group", 100, 100);
  auto list = engine::BuildDrawList(world);
  struct Case {
    const char* name;
    Look look;
    bool hides;
    std::string shownName;
  };
  const Case cases[] = {
      {"door", Look::Picture, false, "door"},
      {"room_backdrop", Look::Picture, false, "room_backdrop"},
      {"view_blocker", Look::Picture, true, "view_blocker"},
      {"door_button", Look::Picture, false, "door_button"},
      {"room", Look::Picture, false, "bg04"},
      {"fog", Look::Blank, false, ""},
      {"fade", Look::Blank, false, ""},
      {"black", Look::Solid, false, ""},
      {"white", Look::Solid, false, ""},
      {"caption", Look::Text, false, ""},
      {"group", Look::None, false, ""},
  };
  for (const auto& c : cases) {
    StandIn s = engine::StandInOf(Item(list, c.name));
    EXPECT_EQ(s.look, c.look) << c.name;
    EXPECT_EQ(engine::Hides(s), c.hides) << c.name << " fill " << s.fill.a;
    EXPECT_EQ(s.name, c.shownName) << c.name;
  }
  // A plain colour keeps the widget's alpha; a blank over part of the screen is an outline only.
  EXPECT_FLOAT_EQ(engine::StandInOf(Item(list, "black")).fill.a, 0.8f);
  EXPECT_EQ(engine::StandInOf(Item(list, "fog")).fill.a, 0.f);
  EXPECT_GT(engine::StandInOf(Item(list, "fog")).outline.a, 0.f);
  EXPECT_GT(engine::StandInOf(Item(list, "fade")).fill.a, 0.f);
}

// A stand-in's fill and outline follow the widget's alpha and tint.
TEST_F(StandInTest, AStandInFadesAndTintsWithItsWidget) {
  auto* door = Picture("door", 200, 400);
  auto full = engine::StandInOf(engine::BuildDrawList(world).back());
  door->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
  auto half = engine::StandInOf(engine::BuildDrawList(world).back());
  EXPECT_FLOAT_EQ(half.fill.a, full.fill.a * 0.5f);
  EXPECT_FLOAT_EQ(half.outline.a, full.outline.a * 0.5f);
  EXPECT_FLOAT_EQ(half.fill.r, full.fill.r * 0.5f);
}

// A stand-in's name goes across its middle unless something drawn above it there speaks for it (a
// label with text, the name of a picture stacked on it), or the box is too small to hold a
// readable name.
TEST_F(StandInTest, ANameIsWrittenWhereNothingAboveSpeaksForTheBox) {
  Picture("banner_Nend", 640, 100, 0, -518, 0);
  Text("advert", "広告 Nend 320x50", 640, 100, 0, -518);
  Picture("text_window", 610, 250, 0, -330, 0);
  Text("typing", "うわ、広い……。", 550, 150, 0, -325);
  Picture("Button_Next", 100, 56, 240, -426, 6);  // over the window, beside its text
  Picture("title_start", 240, 80, 0, -120);
  Text("elsewhere", "一", 100, 30, 0, -85);  // over the button's box but not its middle
  Picture("tiny", 20, 10, 200, 200);
  Picture("empty_label_over", 240, 80, 0, 300);
  Text("empty", "", 240, 80, 0, 300);
  Picture("gauge_back", 400, 24, 0, 400, 1);  // the gauge's three layers, one over the other
  Picture("gauge_fore", 400, 24, 0, 400, 2);
  Picture("over_text", 300, 80, -100, 100, 9);  // drawn over a label: the label does not speak for it
  Text("under", "下の字", 300, 80, -100, 100);
  auto list = engine::BuildDrawList(world);
  auto bands = engine::NameBands(list, engine::StandInsOf(list));
  auto named = [&](const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].path == "UI Root/" + name) return bands[i].has_value();
    ADD_FAILURE() << name;
    return false;
  };
  struct Case {
    const char* picture;
    bool named;
  };
  const Case cases[] = {
      {"banner_Nend", false}, {"text_window", false}, {"Button_Next", true}, {"title_start", true},
      {"tiny", false},        {"empty_label_over", true}, {"gauge_back", false}, {"gauge_fore", true},
      {"over_text", true},
  };
  for (const auto& c : cases) EXPECT_EQ(named(c.picture), c.named) << c.picture;
  // Labels and bare widgets have no name.
  EXPECT_FALSE(named("advert"));
}

// The window draws a frame again exactly when its signature changes: for whatever a player would
// see change, and for nothing else.
TEST_F(StandInTest, TheScreenSignatureChangesWithWhatShowsAndOnlyThat) {
  auto* door = Picture("door", 200, 400, 0, 0, 1);
  auto* text = Text("typing", "うわ", 550, 150, 0, -325);
  auto* fog = Texture("fog", "", 1200, 600);
  fog->gameObject()->localPosition = {0, 100, 0};
  struct Case {
    const char* what;
    std::function<void()> change;
    bool shows;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"the door moves a tenth of a pixel", [&] { door->gameObject()->localPosition.x += 0.1f; }, false},
      {"the fog drifts with both its ends off the screen", [&] { fog->gameObject()->localPosition.x += 40; }, false},
      {"the fog drifts its edge onto the screen", [&] { fog->gameObject()->localPosition.x += 300; }, true},
      {"the door moves a pixel", [&] { door->gameObject()->localPosition.x += 1; }, true},
      {"the door fades a little", [&] { door->SetAlpha(0.9f); }, true},
      {"the door turns red", [&] { door->SetColor({1, 0, 0, door->alpha()}); }, true},
      {"the door gets a collider", [&] { door->gameObject()->AddComponent<engine::BoxCollider>(); }, true},
      {"the door shows another picture", [&] { door->spriteName = "door_open"; }, true},
      {"a character is typed", [&] { text->text += "、"; }, true},
      {"the text's colour", [&] { text->SetColor({1, 0.8f, 0.9f, 1}); }, true},
      {"the text's effect", [&] { text->effect = engine::LabelEffect::Outline; }, true},
      {"the text's effect colour", [&] { text->effectColor = {1, 1, 1, 1}; }, true},
      {"the door goes", [&] { door->gameObject()->SetActive(false); }, true},
  };
  auto signature = [&] {
    auto list = engine::BuildDrawList(world);
    return engine::ScreenSignature(list, engine::StandInsOf(list));
  };
  for (const auto& c : cases) {
    auto before = signature();
    c.change();
    auto after = signature();
    EXPECT_EQ(before != after, c.shows) << c.what;
  }
}

}  // namespace
