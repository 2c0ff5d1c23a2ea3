#include "screens/menu_view_controller.hpp"

namespace game {

void MenuViewController::Start() { SetupButton(); }

void MenuViewController::SetupButton() {
  auto self = ref<MenuViewController>();
  auto close = [self] {
    if (auto* menu = self.get(); menu && menu->OnClose) {
      auto onClose = menu->OnClose;  // the opener destroys the menu in it
      onClose();
    }
  };
  AddEventListener(oButtonTitle.get(), "cancel", close);
  AddEventListener(oButtonClose.get(), "cancel", close);
}

const engine::MethodTable& MenuViewController::Methods() const {
  using T = MenuViewController;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("SetupButton", &T::SetupButton);
    return t;
  }();
  return table;
}

}  // namespace game
