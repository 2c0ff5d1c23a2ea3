#include "content/rooms/rooms_outside.hpp"

#include "content/content.hpp"
#include "content/rooms/bg08.hpp"
#include "content/rooms/bg09.hpp"
#include "content/rooms/bg10.hpp"
#include "content/rooms/bg12.hpp"
#include "content/rooms/bg13.hpp"
#include "content/rooms/bg15.hpp"
#include "content/rooms/bg16.hpp"
#include "content/rooms/bg17.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/message_buttons.hpp"
#include "foundation/pp_manager.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;

SceneGameController* FindSceneHolder(engine::World& world, const std::string& room) {
  auto* manager = world.FindWithTag("SceneManager");
  auto* holder = manager ? manager->GetComponent<SceneGameController>() : nullptr;
  if (!holder) world.log().Info(room + ": no SceneManager holder here; nothing anchored");
  return holder;
}

void AnchorToBottomView(GameObject* object, SceneGameController* holder) {
  auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
  auto* bottom = holder ? holder->goBottomView.get() : nullptr;
  auto* target = bottom ? bottom->gameObject()->GetComponent<engine::Widget>() : nullptr;
  if (!widget || !target) return;
  auto* anchor = object->GetComponent<engine::Anchor>();
  if (!anchor) anchor = object->AddComponent<engine::Anchor>();
  anchor->SetTarget(target);
}

void ShowCollectible(const engine::Ref<GameObject>& collectible, bool on) {
  auto* pp = PPManager::instance();
  if (!pp || !pp->isNormalEndGet()) return;
  if (auto* object = collectible.get()) object->SetActive(on);
}

void RoomPicture(GameObject& root, const std::string& room) {
  root.tag = room;
  auto* picture = root.AddComponent<engine::Texture>();
  picture->width = engine::kScreenWidth;
  picture->height = engine::kScreenHeight;
  picture->SetTexture("BG/" + room);
}

GameObject* RoomSprite(GameObject& parent, const std::string& name, const std::string& atlas,
                       const std::string& sprite, int depth, float width, float height, float x, float y) {
  GameObject* object = parent.world().CreateObject(name, &parent);
  object->localPosition = {x, y, 0};
  auto* s = object->AddComponent<engine::Sprite>();
  s->atlas = atlas;
  s->spriteName = sprite;
  s->depth = depth;
  s->width = width;
  s->height = height;
  return object;
}

GameObject* GoButton(GameObject& parent, const std::string& name, const std::string& sprite,
                     const std::string& target, float x, float y) {
  GameObject* button = RoomSprite(parent, name, "Atlas_BGCommon", sprite, 5, 96, 96, x, y);
  button->AddComponent<engine::BoxCollider>();
  auto* message = button->AddComponent<BtnMng>();
  message->BtnTarget = BtnMngTypes::BtnTargetKind::Tag_SceneManager;
  message->strFuncName = "Button_Go_Clicked";
  message->DataType = BtnMngTypes::BtnArgKind::String;
  message->String_Argument = target;
  return button;
}

GameObject* CollectibleObject(GameObject& parent, const std::string& name, const std::string& sprite, float x,
                              float y) {
  GameObject* object = RoomSprite(parent, name, "Atlas_BGCommon", sprite, 6, 80, 80, x, y);
  object->AddComponent<engine::BoxCollider>();
  // Hidden until a stage offers it: a shown one would stay tappable before the normal end.
  object->SetActive(false);
  return object;
}

void RegisterRoomsOutside(engine::World& world) {
  RegisterBg08(world);
  RegisterBg09(world);
  RegisterBg10(world);
  RegisterBg12(world);
  RegisterBg13(world);
  RegisterBg15(world);
  RegisterBg16(world);
  RegisterBg17(world);
}

void RoomsOutsideOpened(std::vector<OpenedIndex>&) {}

}  // namespace game
