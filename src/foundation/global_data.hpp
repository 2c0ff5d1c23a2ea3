#pragma once
#include <string>
#include <vector>

#include "foundation/singleton.hpp"

namespace game {

// Balance constants of the stage engine and the floor maps: per area of the house, the rooms the
// floor cursor walks through, in order.
class GlobalData : public SingletonMB<GlobalData> {
 public:
  static constexpr const char* kTypeName = "GlobalData";

  static constexpr const char* Scene_Title = "Title";
  static constexpr const char* Scene_Load = "Load";
  static constexpr float fDamageViewChange = 0.005f;
  static constexpr int iObokosamaRate = 70;
  static constexpr int fObokosamaDamage = 30;
  static constexpr int fMovieRecover = 50;
  static constexpr float fScreenRecoverBtn = 0.05f;
  static constexpr int iStageNum = 7;
  static constexpr int iProfileChara = 4;

  // The scene that MainSceneManager.MoveScene is on its way to through the loading scene.
  static inline std::string strLoadScene;

  std::vector<std::string> Map_Onsen{"bg10"};
  std::vector<std::string> Map_Garden{"bg09", "bg15", "bg16"};
  std::vector<std::string> Map_Ground{"bg07", "bg14", "bg11", "bg18", "bg19", "bg20"};
  std::vector<std::string> Map_Floor2_Outsite{"bg08", "bg12", "bg13", "bg17"};
  std::vector<std::string> Map_Floor2{"bg03", "bg04", "bg05"};
  std::vector<std::string> Map_Floor3{"bg06"};
  std::vector<std::string> Map_FloorSecet{"bg21", "bg22", "bg23", "bg24", "bg25", "bg26", "bg27", "bg28"};

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
