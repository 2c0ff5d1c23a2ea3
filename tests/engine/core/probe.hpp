/*
 * Gives the tests a shared list of text lines and a component that appends its id and the name of
 * each hook or ping it receives, so that order can be checked by comparing lists.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/world.hpp"

// A component that writes what happens to it into a shared journal, so tests can pin order.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
  bool Has(const std::string& s) const {
    for (auto& l : lines)
      if (l == s) return true;
    return false;
  }
  // First exact match, or -1, which compares as earlier than every real index; check that a line
  // exists before comparing positions.
  int IndexOf(const std::string& s) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  }
};

class Probe : public engine::Component {
 public:
  Journal* journal = nullptr;
  std::string id = "p";
  bool logUpdates = false;

  void Awake() override { Log("awake"); }
  void Start() override { Log("start"); }
  void Update() override {
    if (logUpdates) Log("update");
  }
  void OnDestroy() override { Log("destroy"); }
  void OnApplicationPause(bool paused) override { Log(paused ? "pause" : "resume"); }
  void Ping() { Log("ping"); }
  void PingInt(int v) { Log("int " + std::to_string(v)); }
  void PingText(std::string s) { Log("text " + s); }

  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table = [] {
      engine::MethodTable t;
      t.Add("Ping", &Probe::Ping).Add("PingArg", &Probe::PingInt).Add("PingArg", &Probe::PingText);
      return t;
    }();
    return table;
  }
  void Log(const std::string& what) {
    if (journal) journal->Add(id + " " + what);
  }
};

// The awake line appears only if waking comes after this returns, as on an inactive object or
// inside a template builder; on an active object Awake has already run with no journal.
inline Probe* AddProbe(engine::GameObject* o, Journal& j, std::string id) {
  auto* p = o->AddComponent<Probe>();
  p->journal = &j;
  p->id = std::move(id);
  return p;
}
