#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "foundation/event.hpp"

namespace game {

// The game's save data in the preference store: the keys and the list formats. Flags are ints set
// when equal to 1; lists are "0"/"1" entries joined by ":". Every write of progress saves at once,
// except the review flag, which rides along with the next save.
class PPManager : public engine::Component {
 public:
  static constexpr int kStages = 8;
  static constexpr int kEndItems = 7;

  int iReviewFlg = 0;
  // Memory copies of "True_End_Item" and "User.Stage_Clear", kept in step with every write or
  // delete of those keys made through this class.
  std::vector<std::string> True_End_Item = std::vector<std::string>(kEndItems);
  std::vector<std::string> Stage_Clear = std::vector<std::string>(kStages);
  int iAudioSetting = 0;

  // Raised when progress changed under the screens that show it (the tester's unlocks and
  // resets), so an open view can show the new state at once. A handler that outlives its object
  // must check it is still there.
  Event<> ProgressChanged;

  static inline engine::Ref<PPManager> PPManagerInstance;
  static PPManager* instance() { return PPManagerInstance.get(); }

  void Awake() override;

  // ---- progress
  // Records the current stage (AppManager) as cleared; stage 7 records nothing.
  void SetClearStage();
  std::vector<int> getClearStage() const;
  int GetMaxAbleStage() const;
  void OpenAllStage();
  void CloseAllStage();
  void SaveEDItemGet(int n);
  bool isEDItemGet(int n) const;
  bool isEDItemComp() const;
  int getCompleteRate() const;
  float getEDItemComp() const;
  bool isNormalEndGet() const;
  bool isTrueEndGet() const;
  bool isProfileGet(int n) const;
  bool IsShowReviewAfterStory() const;
  void SetShowReviewAfterStory();
  bool isUserReviewed() const;
  // Written without a save.
  void SetIsReviewed();

  // ---- for testers; each but the full reset raises ProgressChanged
  void GalleryReset();
  void debugReleaseProfile();
  void debugReleaseAfterStory();
  void debugGetProfile(int n);
  void debugAllReset();

  // ---- generic helpers
  void SetInt(const std::string& key, int value, int save);
  void SetFloat(const std::string& key, float value, int save);
  void SetString(const std::string& key, const std::string& value, int save);
  int GetInt(const std::string& key, int def) const;
  float GetFloat(const std::string& key, float def) const;
  std::string GetString(const std::string& key, const std::string& def) const;
  bool HasKey(const std::string& key) const;
  void DELETE_KEY(const std::string& key);
  void DELETE_ALL();
  void SAVE();
  void getPP(const std::string& key);
  void setPP(const std::string& key, int value);
  void setPP(const std::string& key, float value);
  void setPP(const std::string& key, const std::string& value);
  void getPPAudioSetting();
  void setPPAudioSetting(int value);
  float getHeartGuage() const;
  // Subtracts the amount from the stored gauge.
  void addHeartGuage(float amount);

  // ---- texts of one character per entry
  void InitStringArray(const std::string& key, const std::string& unit, int count);
  void upDateStringPrefs(const std::string& key, int index, int length, char value);
  void SetStringArrayPrefs(const std::string& key, int index, char value);
  int checkStrAryData(const std::string& key, char value) const;
  std::string getStringArrayData(const std::string& key, int index) const;

  // Decimal text to a number; anything else counts as 0.
  static int ParseInt(std::string_view text);

  const engine::MethodTable& Methods() const override;

 private:
  // The store's save; a failure is logged here too, naming what it means for the progress.
  bool SaveStore();
  void ReloadLists();
  // Names every progress key whose stored value is not of the type it is read as.
  void LogMistypedKeys();
  void AfterWrite(const std::string& key);
  void SaveList(const char* key, const std::vector<std::string>& list);
};

}  // namespace game
