/*
 * Wires the buttons of two panels, the player's menu and a tester's panel. Their handlers hold a
 * Ref to the panel where they need it and look it up at each tap, so a tap that outlives the panel
 * does nothing. The menu cross-fades with its how-to-play page and creates the privacy policy on
 * demand, while the tester's buttons mostly change the save data through PPManager. Both panels
 * leave closing to their opener, through OnClose.
 */
#include "screens/menu_view_controller.hpp"

#include <string>

#include "engine/audio.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"
#include "foundation/game_const.hpp"
#include "foundation/helpers.hpp"
#include "foundation/pp_manager.hpp"
#include "screens/inquiry_mail.hpp"
#include "screens/screen_links.hpp"
#include "screens/view_fade.hpp"

namespace game {

using engine::GameObject;

// ---- the menu

void MenuViewController::Start() { SetupButton(); }

// Serves both the title and the close button. Destroying the menu also destroys its OnClose
// member, so the call is made on a local copy that lives until it returns.
void MenuViewController::RaiseOnClose() {
  if (!OnClose) return;
  auto onClose = OnClose;  // the opener destroys the menu in it
  onClose();
}

void MenuViewController::SetupButton() {
  auto self = ref<MenuViewController>();
  // Turns a member function into a tap handler that first checks that the menu still exists.
  auto on = [self](void (MenuViewController::*op)()) {
    return [self, op] {
      if (auto* menu = self.get()) (menu->*op)();
    };
  };
  AddEventListener(oButtonTitle.get(), "cancel", on(&MenuViewController::RaiseOnClose));
  AddEventListener(oButtonHTP.get(), "button", on(&MenuViewController::OpenHowToPlay));
  AddEventListener(oHTPClose.get(), "cancel", on(&MenuViewController::CloseHowToPlay));
  AddEventListener(oButtonReview.get(), "button", [] { ScreenServices::Review(); });
  AddEventListener(oButtonTw.get(), "button", [] { ScreenServices::Share(); });
  AddEventListener(oButtonLine.get(), "button", [] { ScreenServices::Share(); });
  AddEventListener(oButtonReport.get(), "button", on(&MenuViewController::OpenPrivacyPolicy));
  // makerURL is read at the tap, not when the button is bound, so a later change to it counts.
  AddEventListener(oButtonMaker.get(), "button", [self] {
    if (auto* menu = self.get()) menu->world().platform().OpenURL(menu->makerURL);
  });
  AddEventListener(oButtonClose.get(), "cancel", on(&MenuViewController::RaiseOnClose));
}

void MenuViewController::OpenHowToPlay() {
  // Made active before its fade begins; the menu page is only faded out and stays active.
  if (auto* page = oTextureHTP.get()) page->SetActive(true);
  FadeTo(oTextureHTP.get(), 0.5f, 1);
  FadeTo(oTextuteMenu.get(), 0.5f, 0);
}

void MenuViewController::CloseHowToPlay() {
  // The page is turned off when its fade ends; doing it at once would cut the fade short. The
  // callback holds its own Ref, as the page may be gone by then.
  engine::Ref<GameObject> page = oTextureHTP;
  FadeTo(oTextureHTP.get(), 0.5f, 0, [page] {
    if (auto* p = page.get()) p->SetActive(false);
  });
  FadeTo(oTextuteMenu.get(), 0.5f, 1);
}

void MenuViewController::OpenPrivacyPolicy() {
  // One policy at a time; closePrivacyPolicy empties the Ref, which lets it be opened again.
  if (oPrivacyPolicy) return;
  GameObject* policy = MyLib::MyMethod::setInstantiate(kPrivacyPolicyTemplate);
  if (!policy) return;
  oPrivacyPolicy = policy;
  MyLib::MyMethod::setParrent(policy, oTextuteMenu.get(), {1, 1, 1}, policy->localPosition);
  auto self = ref<MenuViewController>();
  if (auto* close = policy->Find("Button_Close"))
    AddEventListener(close, "", [self] {
      if (auto* menu = self.get()) menu->closePrivacyPolicy();
    });
}

void MenuViewController::closePrivacyPolicy() {
  // Played here and not by the listener, so a call by name through Methods() sounds the same.
  world().audio().PlaySound("cancel");
  if (auto* policy = oPrivacyPolicy.get()) world().Destroy(policy);
  oPrivacyPolicy.reset();
}

void MenuViewController::Call_Mall() { OpenInquiryMail(world(), email); }

const engine::MethodTable& MenuViewController::Methods() const {
  using T = MenuViewController;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("SetupButton", &T::SetupButton)
        .Add("closePrivacyPolicy", &T::closePrivacyPolicy)
        .Add("Call_Mall", &T::Call_Mall);
    return t;
  }();
  return table;
}

// ---- the tester's panel

namespace {

// Adds the action without a sound name, unlike the menu's AddEventListener calls.
void OnTap(GameObject* button, std::function<void()> action) {
  if (auto* listener = engine::UIEventListener::Get(button))
    listener->onClick.Add(std::move(action));
}

// A fresh game: nothing stored, the lists back at their defaults, saved, and the memory copies
// and the open views that show progress in step.
void ResetAll(PPManager& pp) {
  // Must come first, or it would wipe the default lists written below.
  pp.DELETE_ALL();
  for (auto [key, n] : {std::pair{GameConst::True_End_Item, PPManager::kEndItems},
                        std::pair{GameConst::User_Stage_Clear, PPManager::kStages}}) {
    // One "0" per entry, joined by colons: n = 3 gives "0:0:0".
    std::string zeros;
    for (int i = 0; i < n; ++i) zeros += i ? ":0" : "0";
    pp.SetString(key, zeros, 1);
  }
  pp.getPP("Review");
  pp.getPPAudioSetting();
  pp.SAVE();
  // Raised last, when the new values are in place, because an open gallery rebuilds its entries
  // from the save data on this signal.
  pp.ProgressChanged.Raise();
}

}  // namespace

void DebugViewController::Start() {
  // Wraps an operation on the save data as a tap handler. PPManager is looked up at each tap, and
  // its absence is logged. The operation is a plain function pointer, so lambdas passed here
  // cannot capture anything.
  auto withPP = [this](void (*op)(PPManager&)) {
    engine::Ref<DebugViewController> self = ref<DebugViewController>();
    return [self, op] {
      auto* panel = self.get();
      if (!panel) return;
      if (auto* pp = PPManager::instance()) {
        op(*pp);
      } else {
        panel->world().log().Error("DebugViewController: no PPManager");
      }
    };
  };
  OnTap(oButtonResetAll.get(), withPP(ResetAll));
  OnTap(oButtonResetStage.get(), withPP([](PPManager& pp) { pp.CloseAllStage(); }));
  OnTap(oButtonOpenStage.get(), withPP([](PPManager& pp) { pp.OpenAllStage(); }));
  OnTap(oButtonOpenTRUEEND.get(), withPP([](PPManager& pp) { pp.SetInt(GameConst::True_End, 1, 1); }));
  OnTap(oButtonResetTRUEEND.get(), withPP([](PPManager& pp) { pp.SetInt(GameConst::True_End, 0, 1); }));
  engine::Ref<DebugViewController> self = ref<DebugViewController>();
  OnTap(oButtonPlayGBGM.get(), [self] {
    if (auto* panel = self.get()) {
      panel->world().audio().StopAll();
      panel->world().audio().PlayMusic("bgm_gallery", 1.0f, 0, true);
    }
  });
  OnTap(oButtonClose.get(), [self] {
    if (auto* panel = self.get(); panel && panel->OnClose) {
      // Copied for the same reason as in RaiseOnClose: the callback may destroy this panel.
      auto onClose = panel->OnClose;
      onClose();
    }
  });
}

}  // namespace game
