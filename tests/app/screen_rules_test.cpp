// What a player sees, checked on the screen dump of every frame of every shipped walkthrough and of
// a few tours through views that no walkthrough opens: nothing a player taps or reads lies under a
// shown advert banner, and no tappable widget is more than half hidden by an opaque stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/screen_dump.hpp"
#include "app/script.hpp"
#include "app/walkthrough.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/prefs.hpp"
#include "engine/ui/stand_in.hpp"
#include "engine/world.hpp"
#include "run_driver.hpp"

namespace {

namespace fs = std::filesystem;
using app_test::ReadFile;
using app_test::TempPath;
using nlohmann::json;

// Screen rectangles [left, top, width, height].
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  Box(const engine::Rect& r) : x(r.x), y(r.y), w(r.w), h(r.h) {}  // NOLINT: a rectangle is a box
  Box(double x_, double y_, double w_, double h_) : x(x_), y(y_), w(w_), h(h_) {}
  double Area() const { return std::max(0.0, w) * std::max(0.0, h); }
  Box Cut(const Box& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    return {l, t, std::min(x + w, o.x + o.w) - l, std::min(y + h, o.y + o.h) - t};
  }
  bool Crosses(const Box& o) const { return Cut(o).w > 0 && Cut(o).h > 0; }
  bool Holds(const Box& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  bool WholeScreen() const { return x <= 0 && y <= 0 && x + w >= 640 && y + h >= 1136; }
};

// The area of `target` that the boxes cover together.
double CoveredArea(const Box& target, const std::vector<Box>& boxes) {
  std::vector<Box> parts;
  std::vector<double> xs{target.x, target.x + target.w}, ys{target.y, target.y + target.h};
  for (const auto& b : boxes) {
    Box c = target.Cut(b);
    if (c.w <= 0 || c.h <= 0) continue;
    parts.push_back(c);
    xs.insert(xs.end(), {c.x, c.x + c.w});
    ys.insert(ys.end(), {c.y, c.y + c.h});
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  double area = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      double cx = (xs[i] + xs[i + 1]) / 2, cy = (ys[j] + ys[j + 1]) / 2;
      for (const auto& p : parts)
        if (cx > p.x && cx < p.x + p.w && cy > p.y && cy < p.y + p.h) {
          area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
          break;
        }
    }
  return area;
}

using Look = engine::StandIn::Look;
bool Reached(const app::ShownWidget& w) { return w.item.taps && w.tapHere; }
bool Text(const app::ShownWidget& w) { return w.look.look == Look::Text && !w.item.content.empty(); }

std::string Parent(const std::string& path) { return path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/')); }

// What a player taps or reads on one screen, apart from whole-screen backdrops and blockers (a tap
// anywhere reaches those): every widget a tap at its centre reaches, every label with text and
// the picture it is written on (its parent or a sibling that holds it: a text window, a name plate).
std::vector<const app::ShownWidget*> TappedOrRead(const app::Screen& screen) {
  std::vector<const app::ShownWidget*> out, texts;
  for (const auto& w : screen.widgets)
    if (Text(w)) texts.push_back(&w);
  for (const auto& w : screen.widgets) {
    Box box(w.rect);
    if (box.WholeScreen()) continue;
    bool frame = w.look.look == Look::Picture && std::any_of(texts.begin(), texts.end(), [&](const auto* t) {
      std::string under = Parent(t->item.path);
      return box.Holds(t->rect) && (w.item.path == under || Parent(w.item.path) == under);
    });
    if (Reached(w) || Text(w) || frame) out.push_back(&w);
  }
  return out;
}

// The faults one screen shows, one line each.
std::vector<std::string> Faults(const app::Screen& screen) {
  std::vector<std::string> out;
  for (const auto& banner : screen.banners) {
    Box strip(banner.rect);
    std::string own = banner.path + "/";
    for (const auto* w : TappedOrRead(screen)) {
      if (w->item.path.rfind(own, 0) == 0) continue;
      if (Box(w->rect).Crosses(strip))
        out.push_back(w->item.path + " lies under the banner of slot " + std::to_string(banner.slot));
    }
  }
  const auto& widgets = screen.widgets;
  // While input is off (a fade, a view opening) nothing can be tapped, so nothing tappable is hidden.
  for (size_t i = 0; i < widgets.size() && screen.input; ++i) {
    if (!Reached(widgets[i])) continue;
    Box target(widgets[i].rect);
    std::vector<Box> hiding;
    std::string by;
    for (size_t j = i + 1; j < widgets.size(); ++j) {
      if (!engine::Hides(widgets[j].look) || !target.Crosses(widgets[j].rect)) continue;
      hiding.emplace_back(widgets[j].rect);
      by += (by.empty() ? "" : ", ") + widgets[j].item.path;
    }
    if (target.Area() > 0 && CoveredArea(target, hiding) > target.Area() / 2)
      out.push_back(widgets[i].item.path + " is more than half hidden by opaque stand-ins: " + by);
  }
  return out;
}

// Looks at the screen every frame (of its share: frame % shards == shard) and keeps each fault
// once, with when it was first seen.
class ScreenWatch : public engine::Component {
 public:
  std::map<std::string, std::string> faults;
  long frames = 0;
  int shard = 0, shards = 1;
  void Update() override {
    if (world().frame() % shards != shard) return;
    ++frames;
    for (auto& fault : Faults(app::ReadScreen(world())))
      faults.emplace(std::move(fault), "frame " + std::to_string(world().frame()) + ", t " + std::to_string(world().time()));
  }
};

// A walkthrough (played as the runner plays it: its seed, a copy of its save, its stage), or a
// script from the title. A long play is judged in shards, each playing it all and judging every
// shards-th frame, so that together they judge every frame side by side.
struct Tour {
  std::string name;
  fs::path walkthrough;
  std::string script;
  int shard = 0, shards = 1;
};
void PrintTo(const Tour& tour, std::ostream* os) { *os << tour.name; }

std::map<std::string, std::string> Watch(const Tour& tour, long& frames) {
  app::Options options;
  options.headless = true;
  options.save = TempPath("screen_rules.json");
  std::string script = tour.script;
  if (!tour.walkthrough.empty()) {
    script = ReadFile(tour.walkthrough.string());
    app::WalkthroughHeader header;
    std::string error;
    EXPECT_TRUE(app::ParseWalkthroughHeader(script, header, error)) << error;
    options.seed = header.seed;
    if (!header.save.empty()) fs::copy_file(tour.walkthrough.parent_path() / header.save, options.save);
    options.stage = app::WalkthroughStage(tour.walkthrough.string());
  }
  auto world = app::MakeWorld(options);
  std::ostringstream quiet;
  world->log().SetEcho(&quiet);
  world->Step();
  auto* watcher = world->CreateObject("ScreenWatch");
  world->DontDestroyOnLoad(watcher);
  auto* watch = watcher->AddComponent<ScreenWatch>();
  watch->shard = tour.shard;
  watch->shards = tour.shards;
  app::Script parsed;
  app::ScriptError bad;
  EXPECT_TRUE(app::ParseScript(script, parsed, bad)) << bad.line << ": " << bad.message;
  app::Driver(*world).Run(parsed);
  // A tour that went nowhere would prove nothing.
  EXPECT_TRUE(world->events().Of("script").empty()) << json(world->events().Of("script")).dump();
  if (tour.walkthrough.empty()) {
    for (const auto& tap : world->events().Of("tap")) EXPECT_TRUE(tap.value("delivered", false)) << tap.dump();
  }
  auto faults = watch->faults;
  frames = watch->frames;
  world.reset();
  fs::remove(options.save);
  return faults;
}

std::vector<Tour> Tours() {
  std::vector<Tour> tours;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(HOTSPRING_ASSETS_DIR) / "walkthroughs"))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  // The whole game's walkthrough takes most of the sanitizer build's test time when judged alone.
  constexpr int kGameShards = 8;
  for (const auto& f : files) {
    std::string name = f.filename().string();
    if (name != "game.txt") {
      tours.push_back({name, f, {}});
      continue;
    }
    for (int shard = 0; shard < kGameShards; ++shard)
      tours.push_back({name + "." + std::to_string(shard + 1) + "of" + std::to_string(kGameShards), f, {}, shard,
                       kGameShards});
  }
  // The views around the title that no walkthrough opens, from the title's own buttons.
  const std::string menu = "UI Root/Middle/MenuView(Clone)/";
  tours.push_back({"menu_pages", {},
                   "wait 4\ntap Button_Menu\nwait 1\ntap Button_HTP\nwait 1\ntap " + menu + "HowToPlay/Button_Close\n"
                   "wait 1\ntap Button_Report\nwait 1\ntap " + menu + "Menu/PrivacyPolicy(Clone)/Button_Close\nwait 1\n"
                   "tap " + menu + "Menu/Button_Close\nwait 1\ntap Button_Stage\nwait 1\n"
                   "tap UI Root/Middle/StageView(Clone)/Button_Close\nwait 1\n"});
  // The game-over panel over a room with the banner shown: its advert form (this seed draws it),
  // given up for the plain form, and that form's way back to the title.
  const std::string panel = "UI Root/Middle/GameOver(Clone)/";
  tours.push_back({"game_over_panel", {},
                   "wait 4\ntap Button_Start\nwait 12\nsend SceneManager BranchGameOver\nwait 2\ntap " + panel +
                       "Ads/Button_Close\nwait 2\ntap " + panel + "NoAds/Button_Main\nwait 3\n"});
  return tours;
}

class EveryFrame : public testing::TestWithParam<Tour> {};

TEST_P(EveryFrame, NothingTappedOrReadLiesUnderABannerAndNoStandInHidesATap) {
  long frames = 0;
  auto faults = Watch(GetParam(), frames);
  EXPECT_GT(frames, 0);
  for (const auto& [fault, when] : faults) ADD_FAILURE() << fault << " (first at " << when << ")";
}

std::string TourName(const testing::TestParamInfo<Tour>& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(ScreenRules, EveryFrame, testing::ValuesIn(Tours()), TourName);

// The rules themselves, on small screens: a fault is found where there is one, and only there.
TEST(ScreenRules, TheChecksFindWhatTheyLookFor) {
  auto widget = [](std::string path, std::string kind, std::string content, engine::Rect rect, bool taps, bool here,
                   Look look, float fill) {
    app::ShownWidget w;
    w.item.path = path;
    w.item.kind = kind;
    w.item.content = content;
    w.item.taps = taps;
    w.rect = rect;
    w.tapHere = here;
    w.look.look = look;
    w.look.fill.a = fill;
    return w;
  };
  const app::ShownBanner strip{1, "Nend", "AdBanner1 Nend", {0, 1036, 640, 100}};
  const auto banner = widget("AdBanner1 Nend/Label", "label", "広告", {0, 1036, 640, 100}, false, false, Look::Text, 0);
  const auto blocker = widget("View/Blocker", "sprite", "bg", {0, 0, 640, 1136}, true, true, Look::Picture, 0.85f);
  const auto button = widget("View/Next", "sprite", "next", {500, 1040, 100, 56}, true, true, Look::Picture, 0.45f);
  const auto covered = widget("View/Next", "sprite", "next", {500, 1040, 100, 56}, true, false, Look::Picture, 0.45f);
  const auto text = widget("View/Text", "label", "ある日", {40, 980, 500, 80}, false, false, Look::Text, 0);
  const auto frame = widget("View/Window", "sprite", "window", {20, 900, 600, 150}, false, false, Look::Picture, 0.45f);
  const auto inFrame = widget("View/Text", "label", "ある日", {40, 910, 500, 80}, false, false, Look::Text, 0);
  const auto onPlate = widget("View/Window/Text", "label", "ある日", {40, 910, 500, 80}, false, false, Look::Text, 0);
  const auto behind = widget("Room/Monster", "sprite", "monster", {0, 200, 640, 900}, false, false, Look::Picture, 0.45f);
  const auto empty = widget("View/Empty", "label", "", {40, 1040, 500, 80}, false, false, Look::Text, 0);
  const auto door = widget("Room/Door", "sprite", "door", {100, 100, 200, 400}, true, true, Look::Picture, 0.45f);
  auto veil = [&](float fill, engine::Rect rect) {
    return widget("Fogs/Fog", "texture", "", rect, false, false, Look::Blank, fill);
  };
  struct Case {
    const char* what;
    std::vector<app::ShownWidget> widgets;
    std::vector<app::ShownBanner> banners;
    size_t faults;
  };
  const std::vector<Case> cases = {
      {"a button under the banner", {button, banner}, {strip}, 1},
      {"the same button with no banner shown", {button}, {}, 0},
      {"a button under the banner that a view's blocker covers", {covered, blocker, banner}, {strip}, 0},
      {"the view's whole-screen blocker itself", {blocker, banner}, {strip}, 0},
      {"text under the banner", {text, banner}, {strip}, 1},
      {"the window its text sits in reaches under the banner", {frame, inFrame, banner}, {strip}, 1},
      {"the plate its text is written on reaches under the banner", {frame, onPlate, banner}, {strip}, 1},
      {"a picture of the room behind the text reaches under the banner", {behind, inFrame, banner}, {strip}, 0},
      {"an empty label under the banner", {empty, banner}, {strip}, 0},
      {"a door under an opaque veil over most of it", {door, veil(0.6f, {0, 0, 640, 400})}, {}, 1},
      {"a door under a see-through veil", {door, veil(0.2f, {0, 0, 640, 600})}, {}, 0},
      {"a door under two opaque halves together", {door, veil(0.9f, {100, 100, 200, 150}), veil(0.9f, {100, 350, 200, 150})}, {}, 1},
      {"a door a third under the same opaque box twice", {door, veil(0.9f, {0, 0, 640, 233}), veil(0.9f, {0, 0, 640, 233})}, {}, 0},
      {"an opaque picture drawn before the door", {veil(0.9f, {0, 0, 640, 1136}), door}, {}, 0},
  };
  for (const auto& c : cases) {
    auto faults = Faults({true, c.widgets, c.banners});
    EXPECT_EQ(faults.size(), c.faults) << c.what << ": " << json(faults).dump();
  }
}

}  // namespace
