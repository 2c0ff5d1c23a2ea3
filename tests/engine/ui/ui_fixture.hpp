/*
 * Gives the UI tests a world with a UI root, helpers that build objects in it, and a component
 * that writes down each message it gets. Objects made by Button carry such a recorder, and all of
 * them write to the fixture's one log, so the log shows who was called and in what order. Tests
 * act through the world, then compare Joined() with the expected lines or LastTap() with the
 * expected event.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui.hpp"
#include "engine/world.hpp"

// Writes the messages a UI object receives into a shared list ("id click", "id swipe up Target").
class Recorder : public engine::Component {
 public:
  // Not owned. While it is null, messages are dropped.
  std::vector<std::string>* out = nullptr;
  std::string id;

  void OnClick() { Put("click"); }
  void OnDoubleClick() { Put("double"); }
  void OnSwipe(engine::SwipeGesture g) {
    // A swipe that began on nothing has a null target, written as "-".
    Put(std::string("swipe ") + engine::SwipeDirectionName(g.direction) + " " + (g.target ? g.target->name : "-"));
  }
  void Hit(engine::GameObject* o) { Put("hit " + (o ? o->name : std::string("-"))); }
  void Note(std::string text) { Put("note " + text); }
  void Plain() { Put("plain"); }

  // Messages and event lists find methods by these names, so a new handler must be added here as
  // well. The table is static: built on the first call and shared by all recorders.
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table = [] {
      engine::MethodTable t;
      t.Add("OnClick", &Recorder::OnClick).Add("OnDoubleClick", &Recorder::OnDoubleClick);
      t.Add("OnSwipe", &Recorder::OnSwipe).Add("Hit", &Recorder::Hit).Add("Note", &Recorder::Note);
      t.Add("Plain", &Recorder::Plain);
      return t;
    }();
    return table;
  }

 private:
  void Put(const std::string& what) {
    if (out) out->push_back(id + " " + what);
  }
};

// GoogleTest builds a new fixture for each test, so no world or log carries over.
class UiTest : public ::testing::Test {
 protected:
  engine::World world;
  std::vector<std::string> log;
  engine::GameObject* root = nullptr;

  void SetUp() override { root = engine::CreateUIRoot(world); }

  // A sprite of the given size and depth at a local position, with a tap area and a recorder.
  engine::GameObject* Button(const std::string& name, engine::GameObject* parent, engine::Vec3 pos = {},
                             float w = 100, float h = 100, int depth = 0, bool collider = true) {
    // A null parent means the UI root.
    auto* o = world.CreateObject(name, parent ? parent : root);
    o->localPosition = pos;
    auto* s = o->AddComponent<engine::Sprite>();
    s->spriteName = name;
    s->width = w;
    s->height = h;
    s->depth = depth;
    // The collider gets no size of its own here, so the tap area follows the sprite's.
    if (collider) o->AddComponent<engine::BoxCollider>();
    auto* r = o->AddComponent<Recorder>();
    r->out = &log;
    r->id = name;
    return o;
  }
  // Has no sprite and no recorder, so it is neither drawn nor logged itself.
  engine::GameObject* PanelObject(const std::string& name, int depth, engine::GameObject* parent = nullptr) {
    auto* o = world.CreateObject(name, parent ? parent : root);
    o->AddComponent<engine::Panel>()->depth = depth;
    return o;
  }
  // The last "tap" event, without its clock fields.
  nlohmann::json LastTap() {
    auto taps = world.events().Of("tap");
    // With no tap recorded yet the result is a null JSON value.
    if (taps.empty()) return {};
    auto e = taps.back();
    e.erase("frame");
    e.erase("t");
    e.erase("ev");
    return e;
  }
  std::string Joined() const {
    std::string s;
    // The separator goes in front of every line but the first: "A click, B click". An empty log
    // gives an empty string.
    for (auto& l : log) s += (s.empty() ? "" : ", ") + l;
    return s;
  }
};
