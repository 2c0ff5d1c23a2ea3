/*
 * Keeps progress, settings and small text arrays in the world's preference store, behind one live
 * instance. Awake seeds the two list keys and loads them into True_End_Item and Stage_Clear, which
 * have to match the stored text. SetClearStage and SaveEDItemGet change the memory list and write
 * it out whole; code that writes the store first calls ReloadLists or AfterWrite afterwards. Some
 * queries read the memory lists and others the store, so a write without that step would make them
 * disagree.
 */
#include "foundation/pp_manager.hpp"

#include <algorithm>
#include <charconv>
#include <utility>
#include <variant>

#include "engine/prefs.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/game_const.hpp"

namespace game {

namespace {

// The text OpenAllStage stores, one "1" per stage. It has to keep kStages entries in the form
// JoinList writes, as GetMaxAbleStage compares it as plain text.
constexpr const char* kAllCleared = "1:1:1:1:1:1:1:1";

// Cuts at every colon and keeps empty pieces, so "1::0" gives "1", "" and "0". The loop runs one
// step past the last character to close the final piece; empty text therefore gives one empty
// entry, not none.
std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == ':') {
      out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

std::string JoinList(const std::vector<std::string>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ':';
    out += list[i];
  }
  return out;
}

std::string Zeros(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += i ? ":0" : "0";
  return out;
}

// Damaged or blank lists read as that many entries, missing ones not set.
std::vector<std::string> FitList(std::string_view text, int n) {
  // Empty text skips SplitList, whose single empty entry would otherwise stand in front of the
  // added zeros. The resize also cuts: nine entries fitted to eight lose the last, so an index
  // from 0 to n - 1 is in range afterwards.
  auto list = text.empty() ? std::vector<std::string>{} : SplitList(text);
  list.resize(static_cast<size_t>(n), "0");
  return list;
}

bool IsSet(const std::string& entry) { return entry == "1"; }

enum class Kind { Int, Float, Text };

// The keys of the progress as this class reads them. A stored value of another type reads as the
// default (a list of no stage cleared, a flag not set) without a word, so it is named at wake.
// "Review" is left out: its writer stores a text where its reader takes an int.
const std::pair<std::string, Kind> kProgressKeys[] = {
    {GameConst::User_Stage_Clear, Kind::Text},       {GameConst::True_End_Item, Kind::Text},
    {GameConst::Normal_End, Kind::Int},              {GameConst::True_End, Kind::Int},
    {GameConst::Gallery_Profile(1), Kind::Int},      {GameConst::Gallery_Profile(2), Kind::Int},
    {GameConst::Gallery_Profile(3), Kind::Int},      {GameConst::Gallery_Profile(4), Kind::Int},
    {GameConst::Gallery_Read_AfterStory, Kind::Int}, {GameConst::Is_Reviewed, Kind::Int},
    {"Audio", Kind::Int},                            {GameConst::User_HeartGuage, Kind::Float},
};

const char* KindName(Kind kind) { return kind == Kind::Int ? "an int" : kind == Kind::Float ? "a float" : "a text"; }

Kind KindOf(const engine::PrefStore::Value& v) {
  return std::holds_alternative<int>(v) ? Kind::Int : std::holds_alternative<float>(v) ? Kind::Float : Kind::Text;
}

}  // namespace

// std::from_chars accepts neither leading spaces nor a plus sign, so both are stripped first: " +7
// " gives 7.
int PPManager::ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for int sets ec, and "12a" stops before the end. Both give 0, so a caller
  // can't tell bad text from a real 0.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

void PPManager::Awake() {
  // A second manager removes its whole object and returns before it touches the store or its own
  // fields.
  if (PPManagerInstance) {
    world().Destroy(gameObject());
    return;
  }
  PPManagerInstance = this;
  getPP("Review");
  auto& prefs = world().prefs();
  for (auto [key, n] : {std::pair{GameConst::True_End_Item, kEndItems}, std::pair{GameConst::User_Stage_Clear, kStages}}) {
    // Only an absent key is seeded; a damaged value stays in the store as it is, and FitList copes
    // with it on reading.
    if (!prefs.HasKey(key)) {
      prefs.SetString(key, Zeros(n));
      SaveStore();
    }
  }
  ReloadLists();
  LogMistypedKeys();
}

void PPManager::LogMistypedKeys() {
  const auto& values = world().prefs().values();
  for (const auto& [key, kind] : kProgressKeys) {
    auto it = values.find(key);
    if (it == values.end() || KindOf(it->second) == kind) continue;
    world().log().Error("PPManager: the save data's \"" + key + "\" is " + KindName(KindOf(it->second)) +
                        ", not " + KindName(kind) + "; it reads as if it were missing");
  }
}

// Replaces both memory lists with what the store holds now. FitList gives them 7 and 8 entries
// whatever was stored, which lets SaveEDItemGet, isEDItemGet and SetClearStage index them after
// checking only the number.
void PPManager::ReloadLists() {
  auto& prefs = world().prefs();
  True_End_Item = FitList(prefs.GetString(GameConst::True_End_Item, ""), kEndItems);
  Stage_Clear = FitList(prefs.GetString(GameConst::User_Stage_Clear, ""), kStages);
}

// The generic writers take any key, the two list keys included, so each calls this after its write
// to keep the memory lists in step.
void PPManager::AfterWrite(const std::string& key) {
  if (key == GameConst::True_End_Item || key == GameConst::User_Stage_Clear) ReloadLists();
}

void PPManager::SaveList(const char* key, const std::vector<std::string>& list) {
  world().prefs().SetString(key, JoinList(list));
  SaveStore();
}

bool PPManager::SaveStore() {
  if (world().prefs().Save()) return true;
  // The store keeps the values and tries again later; the player's progress must not be lost
  // without a word.
  world().log().Error("PPManager: progress not saved; it stays in memory and is saved again at the next save, pause or quit");
  return false;
}

// ---- progress

void PPManager::SetClearStage() {
  auto* app = AppManager::instance();
  if (!app) {
    world().log().Error("SetClearStage: no AppManager");
    return;
  }
  int n = app->iChallengeStgNum();
  if (n < 0 || n >= kStages) {
    world().log().Error("SetClearStage: no stage " + std::to_string(n));
    return;
  }
  // With 8 stages the limit is 6: stages 0 to 6 are recorded, and clearing stage 0 on a new save
  // stores "1:0:0:0:0:0:0:0".
  if (n > kStages - 2) return;  // the last stage has nothing after it to open
  Stage_Clear[static_cast<size_t>(n)] = "1";
  SaveList(GameConst::User_Stage_Clear, Stage_Clear);
}

std::vector<int> PPManager::getClearStage() const {
  auto text = world().prefs().GetString(GameConst::User_Stage_Clear, Zeros(kStages));
  std::vector<int> out;
  for (const auto& entry : FitList(text, kStages)) out.push_back(ParseInt(entry));
  return out;
}

// Counts cleared entries wherever they stand and uses the count as the highest stage index to
// start: "1:1:0:0:0:0:0:0" gives 2, the third stage. A missing list gives 0.
int PPManager::GetMaxAbleStage() const {
  auto text = world().prefs().GetString(GameConst::User_Stage_Clear, "");
  if (text == kAllCleared) return 7;
  int cleared = 0;
  for (const auto& entry : SplitList(text))
    if (ParseInt(entry) == 1) ++cleared;
  // A damaged or hand-written list longer than eight must not start a stage that does not exist.
  return std::min(cleared, 7);
}

// Writes the store directly, so Stage_Clear is stale until ReloadLists has run; without it the
// next SetClearStage would write the old list back over this one.
void PPManager::OpenAllStage() {
  world().prefs().SetString(GameConst::User_Stage_Clear, kAllCleared);
  SaveStore();
  ReloadLists();
}

void PPManager::CloseAllStage() {
  world().prefs().SetString(GameConst::User_Stage_Clear, Zeros(kStages));
  SaveStore();
  ReloadLists();
}

void PPManager::SaveEDItemGet(int n) {
  if (n < 0 || n >= kEndItems) {
    world().log().Error("SaveEDItemGet: no item " + std::to_string(n));
    return;
  }
  True_End_Item[static_cast<size_t>(n)] = "1";
  SaveList(GameConst::True_End_Item, True_End_Item);
}

bool PPManager::isEDItemGet(int n) const {
  if (n < 0 || n >= kEndItems) {
    world().log().Error("isEDItemGet: no item " + std::to_string(n));
    return false;
  }
  return IsSet(True_End_Item[static_cast<size_t>(n)]);
}

bool PPManager::isEDItemComp() const {
  // std::all_of is true for an empty list, so the size is checked as well.
  return True_End_Item.size() == kEndItems && std::all_of(True_End_Item.begin(), True_End_Item.end(), IsSet);
}

int PPManager::getCompleteRate() const {
  // Single precision, as the gauge maths: 4 of 7 must give 57, 6 of 7 85.
  return static_cast<int>(getEDItemComp() * 100.0f);
}

float PPManager::getEDItemComp() const {
  // Avoids dividing 0 by 0, as the list is public and other code could empty it.
  if (True_End_Item.empty()) return 0;
  auto got = std::count_if(True_End_Item.begin(), True_End_Item.end(), IsSet);
  return static_cast<float>(got) / static_cast<float>(True_End_Item.size());
}

bool PPManager::isNormalEndGet() const { return world().prefs().GetInt(GameConst::Normal_End, 0) == 1; }
bool PPManager::isTrueEndGet() const { return world().prefs().GetInt(GameConst::True_End, 0) == 1; }
bool PPManager::isProfileGet(int n) const {
  return world().prefs().GetInt(GameConst::Gallery_Profile(n), 0) == 1;
}
bool PPManager::IsShowReviewAfterStory() const {
  return world().prefs().GetInt(GameConst::Gallery_Read_AfterStory, 0) == 1;
}
void PPManager::SetShowReviewAfterStory() {
  world().prefs().SetInt(GameConst::Gallery_Read_AfterStory, 1);
  SaveStore();
}
// Any positive number counts here, unlike the flags above, which need exactly 1.
bool PPManager::isUserReviewed() const { return world().prefs().GetInt(GameConst::Is_Reviewed, 0) > 0; }
void PPManager::SetIsReviewed() { world().prefs().SetInt(GameConst::Is_Reviewed, 1); }

// ---- testers

void PPManager::GalleryReset() {
  // Profiles are numbered from 1. The stage list and the ending items are left alone, so no
  // ReloadLists is needed. ProgressChanged comes last, when handlers can already read the cleared
  // flags.
  auto& prefs = world().prefs();
  for (int n = 1; n <= 4; ++n) prefs.SetInt(GameConst::Gallery_Profile(n), 0);
  for (const char* key : {GameConst::Normal_End, GameConst::True_End}) prefs.SetInt(key, 0);
  SaveStore();
  ProgressChanged.Raise();
}

void PPManager::debugReleaseProfile() {
  world().prefs().SetInt(GameConst::Normal_End, 1);
  SaveStore();
  ProgressChanged.Raise();
}

void PPManager::debugReleaseAfterStory() {
  world().prefs().SetInt(GameConst::True_End, 1);
  SaveStore();
  ProgressChanged.Raise();
}

void PPManager::debugGetProfile(int n) {
  world().prefs().SetInt(GameConst::Gallery_Profile(n), 1);
  SaveStore();
  ProgressChanged.Raise();
}

void PPManager::debugAllReset() {
  world().prefs().DeleteAll();
  SaveStore();
  // With the keys gone, both lists come back as all "0"; the keys themselves return when next
  // written or at the next Awake.
  ReloadLists();
}

// ---- generic helpers

void PPManager::SetInt(const std::string& key, int value, int save) {
  world().prefs().SetInt(key, value);
  // Only the value 1 saves; with another number the write waits in the store for a later save, yet
  // AfterWrite still runs.
  if (save == 1) SaveStore();
  AfterWrite(key);
}

void PPManager::SetFloat(const std::string& key, float value, int save) {
  world().prefs().SetFloat(key, value);
  if (save == 1) SaveStore();
  AfterWrite(key);
}

void PPManager::SetString(const std::string& key, const std::string& value, int save) {
  world().prefs().SetString(key, value);
  if (save == 1) SaveStore();
  AfterWrite(key);
}

int PPManager::GetInt(const std::string& key, int def) const { return world().prefs().GetInt(key, def); }
float PPManager::GetFloat(const std::string& key, float def) const { return world().prefs().GetFloat(key, def); }
std::string PPManager::GetString(const std::string& key, const std::string& def) const {
  return world().prefs().GetString(key, def);
}
bool PPManager::HasKey(const std::string& key) const { return world().prefs().HasKey(key); }

void PPManager::DELETE_KEY(const std::string& key) {
  world().prefs().DeleteKey(key);
  AfterWrite(key);
}

void PPManager::DELETE_ALL() {
  world().prefs().DeleteAll();
  ReloadLists();
}

void PPManager::SAVE() { SaveStore(); }

void PPManager::getPP(const std::string& key) {
  if (key == "Review") iReviewFlg = world().prefs().GetInt("Review", 0);
}

void PPManager::setPP(const std::string& key, int value) {
  world().prefs().SetInt(key, value);
  SaveStore();
  AfterWrite(key);
}

void PPManager::setPP(const std::string& key, float value) {
  world().prefs().SetFloat(key, value);
  if (auto* app = AppManager::instance()) {
    if (key == "BGMVolume") app->fBGMVolme = value;
    if (key == "SEVolume") app->fSEVolme = value;
  }
  SaveStore();
  AfterWrite(key);
}

void PPManager::setPP(const std::string& key, const std::string& value) {
  world().prefs().SetString(key, value);
  int number = ParseInt(value);
  // "PlayingGameChapter", "PlayingGameStg", "NextChapter" and "NextStg" are known and change
  // nothing more.
  if (key == "Review") iReviewFlg = number;
  SaveStore();
  AfterWrite(key);
}

// A missing key gives 1 while the field starts at 0, so the field doesn't reflect the setting
// until this or setPPAudioSetting has run.
void PPManager::getPPAudioSetting() { iAudioSetting = world().prefs().GetInt("Audio", 1); }

void PPManager::setPPAudioSetting(int value) {
  world().prefs().SetInt("Audio", value);
  iAudioSetting = value;
  SaveStore();
}

float PPManager::getHeartGuage() const { return world().prefs().GetFloat(GameConst::User_HeartGuage, 1.0f); }

void PPManager::addHeartGuage(float amount) {
  // With nothing stored the gauge counts as 1.0, so an amount of 0.25 leaves 0.75; a negative
  // amount raises it.
  world().prefs().SetFloat(GameConst::User_HeartGuage, getHeartGuage() - amount);
  SaveStore();
}

// ---- one character per entry

void PPManager::InitStringArray(const std::string& key, const std::string& unit, int count) {
  std::string text;
  // No separator is added, as later access is by character: "0" and 4 give "0000", while a
  // two-character unit would take up two indexes per repeat.
  for (int i = 0; i < count; ++i) text += unit;
  SetString(key, text, 1);
}

void PPManager::upDateStringPrefs(const std::string& key, int index, int, char value) {
  // A missing key is passed over silently here; SetStringArrayPrefs would log it as an entry that
  // does not exist.
  if (!HasKey(key)) return;
  SetStringArrayPrefs(key, index, value);
}

void PPManager::SetStringArrayPrefs(const std::string& key, int index, char value) {
  std::string text = world().prefs().GetString(key, "");
  // The negative test comes first, as the cast would turn -1 into a huge index. The text is never
  // lengthened: on "0000", index 2 with '1' gives "0010", while index 4 is refused.
  if (index < 0 || static_cast<size_t>(index) >= text.size()) {
    world().log().Error("SetStringArrayPrefs: no entry " + std::to_string(index) + " in " + key);
    return;
  }
  text[static_cast<size_t>(index)] = value;
  SetString(key, text, 1);
}

int PPManager::checkStrAryData(const std::string& key, char value) const {
  std::string text = world().prefs().GetString(key, "");
  return static_cast<int>(std::count(text.begin(), text.end(), value));
}

std::string PPManager::getStringArrayData(const std::string& key, int index) const {
  std::string text = world().prefs().GetString(key, "");
  if (index < 0 || static_cast<size_t>(index) >= text.size()) return {};
  return text.substr(static_cast<size_t>(index), 1);
}

const engine::MethodTable& PPManager::Methods() const {
  // Built once, on the first call, and shared by later ones. The qualified Component::Methods()
  // avoids virtual dispatch; a plain Methods() would re-enter this function while the static is
  // still being set up.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("SetClearStage", &PPManager::SetClearStage);
    t.Add("OpenAllStage", &PPManager::OpenAllStage);
    t.Add("CloseAllStage", &PPManager::CloseAllStage);
    t.Add("SaveEDItemGet", &PPManager::SaveEDItemGet);
    t.Add("SetShowReviewAfterStory", &PPManager::SetShowReviewAfterStory);
    t.Add("SetIsReviewed", &PPManager::SetIsReviewed);
    t.Add("GalleryReset", &PPManager::GalleryReset);
    t.Add("debugReleaseProfile", &PPManager::debugReleaseProfile);
    t.Add("debugReleaseAfterStory", &PPManager::debugReleaseAfterStory);
    t.Add("debugGetProfile", &PPManager::debugGetProfile);
    t.Add("debugAllReset", &PPManager::debugAllReset);
    t.Add("DELETE_ALL", &PPManager::DELETE_ALL);
    t.Add("SAVE", &PPManager::SAVE);
    t.Add("getPP", &PPManager::getPP);
    t.Add("getPPAudioSetting", &PPManager::getPPAudioSetting);
    t.Add("setPPAudioSetting", &PPManager::setPPAudioSetting);
    t.Add("addHeartGuage", &PPManager::addHeartGuage);
    return t;
  }();
  return table;
}

}  // namespace game
