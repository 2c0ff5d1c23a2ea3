#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "foundation/csv_legacy.hpp"
#include "foundation/types.hpp"

namespace game {

// App-wide state that lives across scene loads: the current stage, the language, the volumes.
// A later copy brought by a scene load destroys its object when it wakes.
class AppManager : public engine::Component {
 public:
  AppLanguageType AppLanguage = AppLanguageType::Japanese;
  engine::Ref<engine::GameObject> goSetParrent;
  engine::Ref<engine::GameObject> goPopUpObj;
  engine::Ref<engine::GameObject> goTopObj;
  engine::Ref<engine::GameObject> goMiddleObj;
  engine::Ref<engine::GameObject> goBottomObj;
  int pChallengeStgNum = -1;
  bool BAssetBandleDL = false;
  std::string strBGMName;
  // Scene values; the global volume is taken from fBGMVolme at start, so 0 would mute the game.
  float fBGMVolme = 1.0f;
  float fSEVolme = 1.0f;

  static inline engine::Ref<AppManager> AppManagerInstance;
  static AppManager* instance() { return AppManagerInstance.get(); }

  // The current stage, 0 to 7 while one is chosen or played, -1 before the first choice.
  int iChallengeStgNum() const { return pChallengeStgNum; }
  void iChallengeStgNum(int value) { pChallengeStgNum = value; }

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void setMoveScene(std::string name);
  // The form a message button with a text array reaches: the first text names the scene.
  void setMoveScene(std::vector<std::string> names);
  // The per-language grid reader (folder by AppLanguage).
  TextGrid LoadCSV(std::string_view name) const;
  void InitPlayerPrefsData() {}
  void closePopUpObj() {}

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
