/*
 * Gathers the key and audio name texts as compile-time constants, which any number of source files
 * can include without a separate definition, plus a logging call that does nothing.
 */
#pragma once
#include <string>

namespace game {

// Preference keys and audio item names. Code may write the texts themselves; the names document them.
struct GameConst {
  // Preference keys.
  static constexpr const char* User_Stage_Clear = "User.Stage_Clear";
  // The spelling is part of the key: changing the text would leave values already saved under it
  // out of reach.
  static constexpr const char* User_HeartGuage = "User.HeartGuage";
  static constexpr const char* Normal_End = "Normal_End";
  static constexpr const char* True_End = "True_End";
  // The text of True_End is a prefix of this one, so keys must be compared whole to tell the two
  // apart.
  static constexpr const char* True_End_Item = "True_End_Item";
  // "Gallery.Profile_1" to "Gallery.Profile_4": the profile card n has been found.
  static constexpr const char* Gallery_Profile_ = "Gallery.Profile_";
  // Appends the number in decimal, so 3 gives "Gallery.Profile_3". Any n is accepted; keeping it
  // within 1 to 4 is up to the caller.
  static std::string Gallery_Profile(int n) { return Gallery_Profile_ + std::to_string(n); }
  static constexpr const char* Gallery_Read_AfterStory = "Gallery.Read_AfterStory";
  // Name and text differ here, so a search for uses has to cover both Is_Reviewed and
  // "User.Review".
  static constexpr const char* Is_Reviewed = "User.Review";
  // Kept for the settings screen that never shipped; nothing reads them.
  static constexpr const char* Setting_Sound = "Setting.Sound";
  static constexpr const char* Setting_Push = "Setting.Push";
  // This key and the next have texts unlike their constants' names and lack the "Setting." prefix
  // of the two above.
  static constexpr const char* Setting_GAME_LAST_OPENED = "DBGLOpened";
  static constexpr const char* Setting_Daily_Bonus_Index = "DBIndex";
  static constexpr const char* Ntp_BeforeYear = "Ntp.BeforeYear";
  static constexpr const char* Ntp_BeforeMonth = "Ntp.BeforeMonth";
  static constexpr const char* Ntp_BeforeDay = "Ntp.BeforeDay";

  // Music.
  static constexpr const char* sBGMTrueEnd = "bgm_true1";
  static constexpr const char* sBGMTitle = "bgm_title";
  static constexpr const char* sBGMGallery = "bgm_gallery";
  static constexpr const char* sBGMStageSelect = "bgm_stageselect";
  static constexpr const char* sBGMOnsen = "bgm_onsen";
  // The item is called "bgm_gojitu"; the constant's name cannot be turned into it by rule.
  static constexpr const char* sBGMAfterStory = "bgm_gojitu";
  static constexpr const char* sBGM_danger = "bgm_danger";
  static constexpr const char* sBGM_shiniki = "bgm_shiniki";
  // The one music text without the "bgm_" prefix, so a name built from that prefix would not match
  // it.
  static constexpr const char* sBGM_roten = "roten";
  static constexpr const char* sBGM_main = "bgm_main";
  // Sounds.
  static constexpr const char* sButton = "button";
  // The sound texts are the constants' names without the leading s and all in small letters, as
  // sItemSelect gives "itemselect"; a new entry that keeps to this stays easy to find.
  static constexpr const char* sCancel = "cancel";
  static constexpr const char* sStart = "start";
  static constexpr const char* sMessage = "message";
  static constexpr const char* sGameover = "gameover";
  static constexpr const char* sSubtitle = "subtitle";
  static constexpr const char* sKatya = "katya";
  static constexpr const char* sItem = "item";
  static constexpr const char* sItemSelect = "itemselect";
  static constexpr const char* sView = "view";
  static constexpr const char* sKakon1 = "kakon1";
  static constexpr const char* sClear = "clear";
  static constexpr const char* sKarasu = "karasu";
  static constexpr const char* sKarakuri = "karakuri";
  static constexpr const char* sKaijyou = "kaijyou";
  static constexpr const char* sFusuma = "fusuma";
  static constexpr const char* sAkanai = "akanai";
  static constexpr const char* sDotadota = "dotadota";
  // Easily misread as sKarakuri above, yet a separate item with its own text.
  static constexpr const char* sKarakra = "karakra";
  static constexpr const char* sBusya = "busya";
  static constexpr const char* sKakejiku = "kakejiku";
  static constexpr const char* sParin = "parin";
  static constexpr const char* sKutyakutya = "kutyakutya";
  static constexpr const char* sSeni = "seni";
  static constexpr const char* sTenjyo = "tenjyo";
  static constexpr const char* sMado = "mado";
  static constexpr const char* sGiii = "giii";
  static constexpr const char* sGishi = "gishi";
  static constexpr const char* sDoki = "doki";
  static constexpr const char* sJyousyou = "jyousyou";
  static constexpr const char* sMonster_surprise = "monster_surprise";
  static constexpr const char* sKodou = "kodou";
  static constexpr const char* sKaifuku = "kaifuku";
};

// A logging hook left in place for debugging sessions; it writes nothing.
struct LogHelper {
  // Taking any type by const reference lets a call compile even for values that have no text form.
  // The argument is still evaluated at the call, so its cost and side effects remain although
  // nothing is written.
  template <class T>
  static void Log(const T&) {}
};

}  // namespace game
