/*
 * Checks calling component methods by name: at once through Call, later through Invoke, and across
 * an object's components through SendMessage. Caller and Special offer their methods in a
 * MethodTable, and each method writes a line that shows which one ran and in what order. Delayed
 * calls run as the world is stepped, so those tests queue first, step, then compare the log.
 */
#include <gtest/gtest.h>

#include "engine/core/probe.hpp"

using namespace engine;

namespace {
struct Caller : Component {
  std::vector<std::string> log;
  void A() { log.push_back("A"); }
  void B() { log.push_back("B"); }
  void Again() {
    log.push_back("Again");
    Invoke("A", 0);  // asked during the pass: runs on a later pass
  }
  virtual void Hook() { log.push_back("base hook"); }
  static const MethodTable& BaseTable() {
    static const MethodTable t = [] {
      MethodTable m;
      // Hook is stored as a pointer to a virtual member, so calling through this entry still
      // dispatches to an override.
      m.Add("A", &Caller::A).Add("B", &Caller::B).Add("Again", &Caller::Again).Add("Hook", &Caller::Hook);
      return m;
    }();
    return t;
  }
  const MethodTable& Methods() const override { return BaseTable(); }
};
struct Special : Caller {
  void Hook() override { log.push_back("special hook"); }
  void Own() { log.push_back("own"); }
  void A2() { log.push_back("special A"); }
  const MethodTable& Methods() const override {
    static const MethodTable t = [] {
      // Chained to the base table: B and Hook, not added here, are found there, while "A" below
      // shadows the base entry although A itself is not virtual.
      MethodTable m(&BaseTable());
      m.Add("Own", &Special::Own).Add("A", &Special::A2);
      return m;
    }();
    return t;
  }
};
}  // namespace

TEST(DelayedCalls, ZeroDelayNeverInsideTheCallAndInOrder) {
  World w;
  auto* c = w.CreateObject("c")->AddComponent<Caller>();
  w.Step();
  c->Invoke("B", 0);
  c->Invoke("A", 0);
  c->Invoke("Again", 0);
  EXPECT_TRUE(c->log.empty());
  EXPECT_TRUE(c->IsInvoking("A"));
  w.Step();
  EXPECT_EQ(c->log, (std::vector<std::string>{"B", "A", "Again"}));
  w.Step();
  // The log is now B, A, Again, A: the call queued by Again waited for this second step.
  EXPECT_EQ(c->log.back(), "A");
}

TEST(DelayedCalls, CancelByNameCancelsEveryPendingCallOfThatName) {
  World w;
  w.SetDeltaTime(0.5);
  auto* c = w.CreateObject("c")->AddComponent<Caller>();
  c->Invoke("A", 1);
  c->Invoke("A", 2);
  c->Invoke("B", 1);
  c->CancelInvoke("A");
  EXPECT_FALSE(c->IsInvoking("A"));
  // Five frames of 0.5 s reach 2.5 s, past both cancelled times, so a surviving A would show up.
  w.RunFrames(5);
  EXPECT_EQ(c->log, std::vector<std::string>{"B"});
}

TEST(DelayedCalls, RepeatingAndUnknownNames) {
  World w;
  w.SetDeltaTime(0.5);
  auto* c = w.CreateObject("c")->AddComponent<Caller>();
  c->InvokeRepeating("A", 0.5, 1.0);
  c->Invoke("NoSuchMethod", 0);
  w.RunFrames(5);  // 0.5, 1.5, 2.5
  EXPECT_EQ(c->log, (std::vector<std::string>{"A", "A", "A"}));
}

TEST(CallByName, SubclassEntryWinsAndBaseStillReachable) {
  World w;
  auto* s = w.CreateObject("s")->AddComponent<Special>();
  EXPECT_TRUE(s->Call("A"));
  EXPECT_TRUE(s->Call("B"));
  EXPECT_TRUE(s->Call("Hook"));  // virtual: the override runs through the base's entry
  EXPECT_TRUE(s->Call("Own"));
  EXPECT_FALSE(s->Call("Nothing"));
  EXPECT_EQ(s->log, (std::vector<std::string>{"special A", "B", "special hook", "own"}));
}

TEST(CallByName, OverloadsByArgumentKindAndSendMessage) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto* o = w.CreateObject("o");
  AddProbe(o, j, "first");
  auto* off = AddProbe(o, j, "disabled");
  off->SetEnabled(false);
  AddProbe(o, j, "second");
  // Drops whatever set-up wrote, so that only the messages' own lines are compared.
  j.lines.clear();
  EXPECT_TRUE(w.SendMessage(o, "PingArg", Arg{3}));
  EXPECT_TRUE(w.SendMessage(o, "PingArg", Arg{std::string("x")}));
  EXPECT_TRUE(w.SendMessage(o, "Ping", Arg{1.5f}));  // a method without arguments takes any call
  // Each message reaches the enabled probes in the order they were added; the disabled one stays
  // silent.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"first int 3", "second int 3", "first text x", "second text x",
                                               "first ping", "second ping"}));
  EXPECT_FALSE(w.SendMessage(o, "Missing"));
  EXPECT_EQ(w.log().Count("SendMessage Missing has no receiver!"), 1);
  // With the last argument false, a missing receiver is still reported by the result but not
  // logged, so the count stays 1.
  EXPECT_FALSE(w.SendMessage(o, "Missing", {}, false));
  EXPECT_EQ(w.log().Count("has no receiver"), 1);
}
