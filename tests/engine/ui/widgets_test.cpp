/*
 * Checks what the widgets show and how they react: the draw list, label markup, sprite and texture
 * lookup, progress bars, grids, toggles, event lists, frame animation, anchors and depth changes.
 * Many tests change a property and read the result at once, while others call Step or RunFrames
 * first because the behaviour belongs to a component's start or update. Objects come from the
 * shared fixture, so messages land in its log. Toggles add a second record of their own, a string
 * of change events.
 */
#include <cmath>
#include <limits>

#include "engine/ui/ui_fixture.hpp"

using namespace engine;

namespace {

// Reduces the draw list to paths, keeping its order from back to front. The list is built anew on
// each call, so changes to the tree show without a Step.
std::vector<std::string> Paths(World& w) {
  std::vector<std::string> out;
  for (auto& item : BuildDrawList(w)) out.push_back(item.path);
  return out;
}

// ---- alpha and draw order

TEST_F(UiTest, DrawnAlphaIsTheProductDownTheTree) {
  // Panels and widgets both multiply in: View 0.5 times Box 0.5 gives 0.25 for the box, and
  // Inner's 0.8 brings the leaf to 0.2.
  GameObject* view = PanelObject("View", 0);
  view->GetComponent<Panel>()->SetAlpha(0.5f);
  GameObject* box = Button("Box", view);
  box->GetComponent<Sprite>()->SetAlpha(0.5f);
  GameObject* inner = PanelObject("Inner", 0, box);
  inner->GetComponent<Panel>()->SetAlpha(0.8f);
  GameObject* leaf = Button("Leaf", inner);
  EXPECT_FLOAT_EQ(leaf->GetComponent<Sprite>()->DrawnAlpha(), 0.5f * 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(box->GetComponent<Sprite>()->DrawnAlpha(), 0.25f);
  // A disabled widget is not drawn, but its alpha still reaches its children.
  box->GetComponent<Sprite>()->SetEnabled(false);
  EXPECT_EQ(Paths(world), (std::vector<std::string>{"UI Root/View/Box/Inner/Leaf"}));
  // Still 0.2: without the disabled box's 0.5 it would be 0.4.
  EXPECT_FLOAT_EQ(BuildDrawList(world)[0].alpha, 0.2f);
}

// Tree order is Back, Top, Mid, Front/Low, Tie, and the draw order is not that.
TEST_F(UiTest, DrawOrderIsPanelDepthThenDepthAcrossTheHierarchy) {
  // The sort key is (panel depth, depth): Back (0, 5), Tie (0, 5), Mid (0, 7), Top (0, 9), Low
  // (10, -3). Low is drawn last despite its negative depth, and Back precedes Tie because it comes
  // first in the tree.
  Button("Back", nullptr, {}, 100, 100, 5);
  Button("Top", nullptr, {}, 100, 100, 9);
  Button("Mid", nullptr, {}, 100, 100, 7);
  GameObject* front = PanelObject("Front", 10);
  Button("Low", front, {}, 100, 100, -3);
  Button("Tie", nullptr, {}, 100, 100, 5);
  // Not drawn: inactive, disabled, transparent, destroyed.
  Button("Hidden", nullptr, {}, 100, 100, 1)->SetActive(false);
  Button("Off", nullptr, {}, 100, 100, 1)->GetComponent<Sprite>()->SetEnabled(false);
  Button("Clear", nullptr, {}, 100, 100, 1)->GetComponent<Sprite>()->SetAlpha(0);
  // No Step follows, so a destroyed object must leave the draw list within the same frame.
  world.Destroy(Button("Gone", nullptr, {}, 100, 100, 1));

  EXPECT_EQ(Paths(world), (std::vector<std::string>{"UI Root/Back", "UI Root/Tie", "UI Root/Mid", "UI Root/Top",
                                                     "UI Root/Front/Low"}));
  // Low's key becomes (-1, -3), which sorts before all the objects in panel 0.
  front->GetComponent<Panel>()->depth = -1;
  EXPECT_EQ(Paths(world).front(), "UI Root/Front/Low");
}

TEST_F(UiTest, DrawListItems) {
  // The three widgets get depths 2, 3 and 4, which fixes their places in the list and lets the
  // checks below use indexes.
  world.resources().AddTexture("BG/effect_led", 64, 32);
  GameObject* s = Button("Icon", nullptr, {10, 20}, 40, 30, 2);
  s->GetComponent<Sprite>()->spriteName = "itemicon06";
  GameObject* t = world.CreateObject("Tex", root);
  auto* tex = t->AddComponent<Texture>();
  tex->SetTexture("BG/effect_led");
  tex->depth = 3;
  tex->SetAlpha(0.3f);
  GameObject* l = world.CreateObject("Text", root);
  auto* label = l->AddComponent<Label>();
  label->text = "[ff0000]赤[-]い／[b]字[/b]";
  label->depth = 4;

  auto items = BuildDrawList(world);
  ASSERT_EQ(items.size(), 3u);
  std::vector<nlohmann::json> got;
  for (auto& i : items) got.push_back(ToJson(i));
  EXPECT_EQ(got[0], (nlohmann::json{{"path", "UI Root/Icon"}, {"kind", "sprite"}, {"content", "itemicon06"},
                                    {"alpha", 1.0}, {"taps", true}, {"panel", 0}, {"depth", 2}}));
  // 0.3f widened to double is about 0.300000012, so this exact comparison holds only if ToJson
  // rounds the alpha. No collider was added here, hence "taps" is false.
  EXPECT_EQ(got[1], (nlohmann::json{{"path", "UI Root/Tex"}, {"kind", "texture"}, {"content", "BG/effect_led"},
                                    {"alpha", 0.3}, {"taps", false}, {"panel", 0}, {"depth", 3}}));
  // The content is the text as shown, with the colour and bold tags taken out.
  EXPECT_EQ(got[2]["content"], "赤い／字");
  EXPECT_EQ(got[2]["kind"], "label");
  // The position is the centre and the rect starts at its lower left corner: 10 - 40/2 = -10 and
  // 20 - 30/2 = 5.
  Rect r = items[0].rect;
  EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{-10, 5, 40, 30}));
  EXPECT_EQ(items[1].widget.get(), tex);
  // A collider that is present but disabled does not count as a tap area.
  s->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(BuildDrawList(world)[0].taps);
}

// ---- labels

TEST(Markup, StripsTagsAndToleratesPartialOnes) {
  struct Case {
    const char* in;
    const char* plain;
  };
  // A colour tag needs exactly six hex digits, so five or seven stay as text. In "[[b]x" the first
  // bracket begins no tag and is kept, while the "[b]" after it is removed. An unclosed end is
  // hidden only while it could still grow into a tag: "[ff00" could, "[x" could not.
  const Case cases[] = {
      {"plain テキスト", "plain テキスト"},
      {"[ff0000]red[-] back", "red back"},
      {"[b]b[/b][i]i[/i][u]u[/u][s]s[/s]x[sup]2[/sup]y[sub]3[/sub]", "biusx2y3"},
      {"[FFaa00]mixed case[-]", "mixed case"},
      {"[-][-][/b]stray closers", "stray closers"},
      {"[not a tag] [12345] [1234567]", "[not a tag] [12345] [1234567]"},
      {"[[b]x", "[x"},
      // Typed half-way: a tag still being written is held back, anything else shows.
      {"話す[ff00", "話す"},
      {"話す[", "話す"},
      {"話す[/su", "話す"},
      {"話す[x", "話す[x"},
      {"a [zz", "a [zz"},
  };
  for (const auto& c : cases) EXPECT_EQ(StripMarkup(c.in), c.plain) << c.in;
}

TEST(Markup, RunsCarryColourAndStyle) {
  Color base{1, 1, 1, 0.5f};
  // A new run starts where the style changes: "a" plain, "b" green, "c" green and bold, "d" bold
  // in the base colour. "[-]" ends the colour but not the bold, and the closing "[/b]" leaves no
  // empty run behind.
  auto runs = ParseMarkup("a[00ff00]b[b]c[-]d[/b]", base);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[0].color, base);
  EXPECT_EQ(runs[1].color, (Color{0, 1, 0, 0.5f}));  // the label's alpha stays
  EXPECT_FALSE(runs[1].bold);
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(runs[2].color, runs[1].color);
  EXPECT_EQ(runs[3].text, "d");
  EXPECT_EQ(runs[3].color, base);
  EXPECT_TRUE(runs[3].bold);
}

// ---- sprites and textures

TEST_F(UiTest, SpriteAndTextureResources) {
  world.resources().AddSprite("Atlas_UI", "tap", 64, 48);
  world.resources().AddTexture("BG/bg11_kakejiku", 750, 1300);
  GameObject* o = world.CreateObject("S", root);
  auto* s = o->AddComponent<Sprite>();
  s->atlas = "Atlas_UI";
  s->spriteName = "tap";
  // Takes the width and height from the registered sprite, 64 by 48.
  s->MakePixelPerfect();
  EXPECT_EQ((Vec2{s->width, s->height}), (Vec2{64, 48}));
  s->spriteName = "no_such_sprite";
  // A width unlike the 64 set before shows that the failed lookup neither resizes the sprite nor
  // restores the old size.
  s->width = 7;
  s->MakePixelPerfect();  // unknown: left alone, no failure
  EXPECT_EQ(s->width, 7);

  auto* t = world.CreateObject("T", root)->AddComponent<Texture>();
  t->SetTexture("BG/bg11_kakejiku");
  // The texture's name is the last part of its path, without the folder.
  EXPECT_EQ(t->textureName(), "bg11_kakejiku");
  // A failed load also clears the texture set before, so the old picture does not stay on screen,
  // and nothing is logged about it.
  t->SetTexture("BG/missing");
  EXPECT_EQ(t->mainTexture(), nullptr);
  EXPECT_EQ(t->textureName(), "");
  EXPECT_EQ(t->content(), "");
  EXPECT_FALSE(world.log().Contains("missing"));
}

// ---- progress bar, grid

TEST_F(UiTest, ProgressBarClampsAndShowsTheValue) {
  GameObject* o = world.CreateObject("Bar", root);
  auto* bar = o->AddComponent<ProgressBar>();
  auto* fg = world.CreateObject("Fg", o)->AddComponent<Sprite>();
  // A filled foreground shows the value through its fill amount; the plain one further down shows
  // it through its width.
  fg->fillType = FillType::Filled;
  bar->foreground = fg;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN needs its own row: every ordered comparison with it is false, so a clamp made of plain
  // comparisons could let it through. It must come out as 0.
  const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {1.7f, 1.f}, {-0.5f, 0.f}, {nan, 0.f}, {1.f, 1.f}};
  for (auto [in, out] : cases) {
    bar->SetValue(in);
    EXPECT_EQ(bar->value(), out) << in;
    EXPECT_EQ(fg->fillAmount(), out) << in;
  }
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(std::round(bar->value() * 100) / 100, 0.30f);

  // A plain foreground is sized against the background, which can be replaced.
  auto* bg = world.CreateObject("Bg", o)->AddComponent<Sprite>();
  bg->width = 200;
  auto* plain = world.CreateObject("Plain", o)->AddComponent<Sprite>();
  bar->background = bg;
  bar->foreground = plain;
  bar->SetValue(0.25f);
  // 0.25 of the background's width of 200.
  EXPECT_EQ(plain->width, 50);
}

TEST_F(UiTest, GridSkipsChildrenDestroyedThisFrame) {
  GameObject* g = world.CreateObject("Grid", root);
  auto* grid = g->AddComponent<Grid>();
  grid->cellWidth = 10;
  grid->cellHeight = 20;
  grid->maxPerLine = 2;
  std::vector<GameObject*> slots;
  for (int i = 0; i < 5; ++i) slots.push_back(world.CreateObject("S" + std::to_string(i), g));
  world.Step();  // the grid lays out at start
  EXPECT_EQ(slots[4]->localPosition, (Vec3{0, -40, 0}));

  world.Destroy(slots[1]);
  grid->Reposition();  // same frame: the dead slot takes no cell
  const Vec3 expected[] = {{0, 0, 0}, {10, 0, 0}, {0, -20, 0}, {10, -20, 0}};
  const int live[] = {0, 2, 3, 4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slots[live[i]]->localPosition, expected[i]) << live[i];

  // Vertical fills each column downwards first. Among the live slots, slot 2 has index 1 and goes
  // below slot 0, while slot 3 has index 2 and starts the second column.
  grid->arrangement = Grid::Arrangement::Vertical;
  grid->Reposition();
  EXPECT_EQ(slots[2]->localPosition, (Vec3{0, -20, 0}));
  EXPECT_EQ(slots[3]->localPosition, (Vec3{10, 0, 0}));
}

// ---- toggles

class ToggleTest : public UiTest {
 protected:
  // In the order of the Make calls; Values() prints one digit per toggle in that same order.
  std::vector<Toggle*> toggles;
  std::string changes;

  // Toggles under different parents: a group is scene-wide.
  Toggle* Make(const std::string& name, int group) {
    // Each toggle gets a holder of its own, so no two are siblings and grouping cannot depend on a
    // common parent.
    GameObject* holder = world.CreateObject("Holder" + name, root);
    GameObject* o = Button(name, holder);
    auto* mark = world.CreateObject("Mark", o)->AddComponent<Sprite>();
    auto* t = o->AddComponent<Toggle>();
    t->group = group;
    t->activeSprite = mark;
    // The handler reads the toggle's value while the event is being raised, so the value must
    // already be the new one by then. "A- B+" means A went off and then B went on.
    t->onChange.Add([this, t](GameObject* sender) {
      EXPECT_EQ(sender, t->gameObject());
      changes += sender->name + (t->value() ? "+ " : "- ");
    });
    toggles.push_back(t);
    return t;
  }
  std::string Values() const {
    std::string s;
    for (auto* t : toggles) s += t->value() ? '1' : '0';
    return s;
  }
  // The mark shows the state through its alpha: 1 when on, 0 when off.
  float MarkAlpha(Toggle* t) { return t->activeSprite->alpha(); }
};

TEST_F(ToggleTest, RadioGroupOptionCanBeNoneAndFalseFromCode) {
  Toggle* a = Make("A", 50);
  Toggle* b = Make("B", 50);
  Toggle* c = Make("C", 50);
  Toggle* other = Make("D", 7);
  Toggle* free = Make("E", 0);
  world.Step();
  EXPECT_EQ(MarkAlpha(a), 0);

  struct Step {
    std::function<void()> act;
    const char* values;   // A B C D E
    const char* changes;  // in the order raised
  };
  // Returns a closure that taps the toggle's object, so the step goes through real input and not
  // SetValue. It copies the pointer, because the parameter is gone by the time the step runs.
  auto tap = [&](Toggle* t) { return [this, t] { world.input().Tap(t->gameObject()); }; };
  // Each step starts from the state the previous one left, so the order matters.
  std::vector<Step> steps = {
      {tap(a), "10000", "A+ "},
      {tap(b), "01000", "A- B+ "},                  // one of the group at a time
      {tap(b), "01000", ""},                        // the selected one stays: none is not an option
      {tap(other), "01010", "D+ "},                 // another group is another radio
      {[&] { b->SetValue(false); }, "00010", "B- "},  // false from code always works
      {tap(c), "00110", "C+ "},
      {[&] { a->optionCanBeNone = b->optionCanBeNone = c->optionCanBeNone = true; }, "00110", ""},
      {tap(c), "00010", "C- "},                     // now a tap on the selected one clears it
      {tap(free), "00011", "E+ "},
      {tap(free), "00010", "E- "},                  // no group: a plain switch
      {[&] { a->SetValue(true); }, "10010", "A+ "},
      {[&] { a->SetValue(true); }, "10010", ""},     // no change, no event
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    // Cleared before each step, so an expected "" proves that the step raised no event.
    changes.clear();
    steps[i].act();
    EXPECT_EQ(Values(), steps[i].values) << "step " << i;
    EXPECT_EQ(changes, steps[i].changes) << "step " << i;
  }
  // The marks agree with the final values "10010": A is on and B is off.
  EXPECT_EQ(MarkAlpha(a), 1);
  EXPECT_EQ(MarkAlpha(b), 0);
}

TEST_F(ToggleTest, ChangeEventBoundInData) {
  Toggle* a = Make("A", 0);
  GameObject* slot = Button("Slot", nullptr, {500, 0});
  // The text is stored with the entry and handed to Note when the event is raised. This entry
  // names an object and finds the method on its components; the next one names the component
  // itself.
  a->onChange.Add(slot, "Note", Arg(std::string("itemselect")));
  a->onChange.Add(slot->GetComponent<Recorder>(), "Plain");
  a->SetValue(true);
  // The handler added by Make also runs but writes to the changes string, and SetValue sends no
  // click, so the log holds just these two lines.
  EXPECT_EQ(Joined(), "Slot note itemselect, Slot plain");
}

// ---- event lists

TEST_F(UiTest, EventListTargetsAndCopies) {
  GameObject* target = Button("T", nullptr);
  EventList list;
  list.Add(target, "Note", Arg(std::string("one")));
  list.Add(target->GetComponent<Recorder>(), "Plain");
  // An entry whose method does not exist is reported in the world's log by name and does not stop
  // the others.
  list.Add(target, "NoSuchMethod");
  list.Raise();
  EXPECT_EQ(Joined(), "T note one, T plain");
  EXPECT_TRUE(world.log().Contains("NoSuchMethod"));

  EventList copy = list;  // a cloned component's list is its own
  // Clearing the copy must leave the first list whole: raising that one still gives two lines, as
  // the unknown method writes none.
  copy.Clear();
  log.clear();
  list.Raise();
  EXPECT_EQ(log.size(), 2u);

  // No Step runs in between, so entries must be skipped from the moment of destruction.
  world.Destroy(target);  // entries whose target is gone are skipped
  log.clear();
  list.Raise();
  EXPECT_TRUE(log.empty());
}

TEST_F(UiTest, ButtonRaisesItsClickList) {
  GameObject* b = Button("B", nullptr);
  GameObject* target = Button("T", nullptr, {500, 0});
  // The click list belongs to the button component, apart from the "OnClick" message that the
  // Recorder gets. Disabling the button therefore silences the list, while "B click" is still
  // logged.
  b->AddComponent<UIButton>()->onClick.Add(target, "Note", Arg(std::string("go")));
  world.input().Tap(b);
  EXPECT_EQ(Joined(), "B click, T note go");
  b->GetComponent<UIButton>()->SetEnabled(false);
  log.clear();
  world.input().Tap(b);
  EXPECT_EQ(Joined(), "B click");
}

// ---- frame animation

TEST_F(UiTest, SpriteAnimationFollowsTheGameClock) {
  // Registered out of order and with one foreign name, to show that the frames are picked by
  // prefix and sorted by name.
  for (auto* name : {"fire_2", "fire_1", "fire_3", "smoke_1"}) world.resources().AddSprite("FX", name, 8, 8);
  GameObject* o = world.CreateObject("Fire", root);
  auto* s = o->AddComponent<Sprite>();
  s->atlas = "FX";
  auto* anim = o->AddComponent<SpriteAnimation>();
  anim->namePrefix = "fire_";
  anim->framesPerSecond = 10;  // a frame every 6 steps of 1/60 s
  anim->loop = false;
  world.Step();
  EXPECT_EQ(anim->frames(), (std::vector<std::string>{"fire_1", "fire_2", "fire_3"}));
  EXPECT_EQ(s->spriteName, "fire_1");
  std::string seen;
  for (int i = 0; i < 20; ++i) {
    world.Step();
    seen += s->spriteName.back();
  }
  // The frame it started in counts: the first change comes 6 updates after the start.
  EXPECT_EQ(seen, "11112222223333333333");  // stops on the last frame
  EXPECT_FALSE(anim->isPlaying());

  // Goes back to the first frame after the animation has run out.
  anim->ResetToBeginning();
  EXPECT_EQ(s->spriteName, "fire_1");
  anim->loop = true;
  anim->SetEnabled(false);  // disabled: no advance
  world.RunFrames(12);
  EXPECT_EQ(s->spriteName, "fire_1");
  anim->SetEnabled(true);
  // Three frames of six updates each: 1 to 2, 2 to 3, 3 back to 1. The 12 disabled updates added
  // nothing, or the count would end elsewhere.
  world.RunFrames(18);
  EXPECT_EQ(s->spriteName, "fire_1");  // wrapped round

  // The prefix is still "fire_", yet smoke_1 is accepted, as the list replaces the search.
  // RebuildFrames comes before the reset, so that the reset shows the first of the new names.
  anim->frameNames = {"smoke_1", "fire_3"};  // an explicit list wins
  anim->RebuildFrames();
  anim->ResetToBeginning();
  EXPECT_EQ(s->spriteName, "smoke_1");
  world.RunFrames(6);
  EXPECT_EQ(s->spriteName, "fire_3");
}

// ---- anchors, bring forward

TEST_F(UiTest, AnchorKeepsCapturedOffsets) {
  GameObject* bottom = Button("BottomView", nullptr, {0, -400}, 600, 200);
  GameObject* back = Button("GoBack", nullptr, {250, -250}, 80, 60);
  auto* anchor = back->AddComponent<Anchor>();
  // Without explicit offsets, SetTarget measures the present gaps between the edges of the two
  // rects, so both must be in place before this call.
  anchor->SetTarget(bottom->GetComponent<Sprite>());
  bottom->localPosition = {100, -300, 0};
  bottom->GetComponent<Sprite>()->width = 800;
  // The anchor follows the moved target during the step. Since left and right edges are held
  // separately, a target 200 wider makes the button 200 wider as well, from 80 to 280.
  world.Step();
  Rect r = back->GetComponent<Sprite>()->worldRect();
  // Its edges were 510 right of the target's left, 10 left of its right, 220 above its bottom and
  // 80 above its top; the target now spans x -300..500, y -400..-200.
  EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{-300 + 510, -400 + 220, 280, 60}));

  GameObject* door = world.CreateObject("Door", root);
  door->AddComponent<Sprite>();
  // Four zero offsets make the rect coincide with the target's. The rects are read without another
  // Step, so this form must take effect at once.
  door->AddComponent<Anchor>()->SetTarget(bottom->GetComponent<Sprite>(), 0, 0, 0, 0);
  Rect d = door->GetComponent<Sprite>()->worldRect(), t = bottom->GetComponent<Sprite>()->worldRect();
  EXPECT_EQ((std::vector<float>{d.x, d.y, d.w, d.h}), (std::vector<float>{t.x, t.y, t.w, t.h}));
}

TEST_F(UiTest, BringForwardRaisesTheSubtreeInItsPanel) {
  GameObject* view = PanelObject("View", 0);
  Button("Sib1", view, {}, 10, 10, 3);
  Button("Sib2", view, {}, 10, 10, 8);
  GameObject* board = Button("Board", view, {}, 10, 10, 1);
  GameObject* piece = Button("Piece", board, {}, 10, 10, 2);
  GameObject* nested = PanelObject("Nested", 0, board);
  GameObject* own = Button("Own", nested, {}, 10, 10, 0);
  Button("Elsewhere", nullptr, {}, 10, 10, 100);  // another panel: does not count
  auto depth = [](GameObject* o) { return o->GetComponent<Sprite>()->depth; };
  BringForward(board);
  // The highest depth in the panel outside the board's subtree is 8, so the board moves from 1 to
  // 9.
  EXPECT_EQ(depth(board), 9);
  // The whole subtree shifts by the same 8, from 2 to 10, which keeps the piece in front of its
  // board.
  EXPECT_EQ(depth(piece), 10);
  // This one belongs to the nested panel, which sorts its own widgets, so its depth stays.
  EXPECT_EQ(depth(own), 0);
  // The piece's 10 must not count as a rival, or the board would climb higher with each call.
  BringForward(board);  // already in front: unchanged
  EXPECT_EQ(depth(board), 9);
}

}  // namespace
