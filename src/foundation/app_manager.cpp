/*
 * Keeps one AppManager alive across scene loads, sets the global volume from its scene value, and
 * offers scene changes and per-language table reads. Awake settles which copy is the shared one,
 * and both setMoveScene forms end in the single-name form.
 */
#include "foundation/app_manager.hpp"

#include "engine/audio.hpp"
#include "engine/world.hpp"

namespace game {

void AppManager::Awake() {
  if (AppManagerInstance) {
    world().Destroy(gameObject());
    return;
  }
  // Reached only by the copy that finds no instance yet; later copies have returned above, so they
  // never replace the shared pointer.
  world().DontDestroyOnLoad(gameObject());
  AppManagerInstance = this;
}

void AppManager::Start() { world().audio().SetVolume(fBGMVolme); }

void AppManager::OnApplicationPause(bool paused) {
  world().log().Info(paused ? "applicationWillResignActive or onPause" : "applicationDidBecomeActive or onResume");
}

void AppManager::setMoveScene(std::string name) {
  world().log().Info("setMoveScene => " + name);
  world().LoadScene(name);
}

void AppManager::setMoveScene(std::vector<std::string> names) {
  if (names.empty()) {
    world().log().Error("setMoveScene: no scene name given");
    return;
  }
  setMoveScene(names.front());
}

// A language without a case keeps the plain Csv/ folder. English with the name Stage reads
// CsvEng/Stage.
TextGrid AppManager::LoadCSV(std::string_view name) const {
  const char* folder = "Csv/";
  switch (AppLanguage) {
    case AppLanguageType::Japanese: folder = "CsvJP/"; break;
    case AppLanguageType::English: folder = "CsvEng/"; break;
    case AppLanguageType::ChineseTraditional: folder = "CsvCT/"; break;
  }
  return MyLibrary_CSVLoad::MyCSVLoad::CSVLoad(folder + std::string(name));
}

const engine::MethodTable& AppManager::Methods() const {
  // Built once, on the first call. The casts pick one overload each, since the bare name
  // setMoveScene is ambiguous.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("setMoveScene", static_cast<void (AppManager::*)(std::string)>(&AppManager::setMoveScene));
    t.Add("setMoveScene", static_cast<void (AppManager::*)(std::vector<std::string>)>(&AppManager::setMoveScene));
    t.Add("InitPlayerPrefsData", &AppManager::InitPlayerPrefsData);
    t.Add("closePopUpObj", &AppManager::closePopUpObj);
    return t;
  }();
  return table;
}

}  // namespace game
