/*
 * Builds the two end views as templates, which Stage7Endings places by path. Each builder stacks a
 * full-screen background, logos, pictures and a message by depth, and leaves the parts that come
 * later transparent or inactive. Stage7Endings finds those parts by name and reveals them, so a
 * renamed child or a changed starting state breaks the sequence there.
 */
#include "content/stages/stage7_endings.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"

namespace game {

using engine::GameObject;

namespace {

// Above every room picture and placed object, under the conversation window (30), so the last
// talk of the true end plays over its pictures; its parts up to 28, the fades over it at 29.
constexpr int kViewDepth = 25;

engine::Texture* Picture(GameObject& obj, const char* path, float w, float h, int depth, float alpha) {
  auto* t = obj.AddComponent<engine::Texture>();
  t->SetTexture(path);
  t->width = w;
  t->height = h;
  t->depth = depth;
  t->SetAlpha(alpha);
  return t;
}

// Makes a named child of the root with a picture on it; y shifts it up from the root's centre, and
// 0 leaves it there.
GameObject* Part(GameObject& root, const char* name, const char* path, float w, float h, int depth, float alpha,
                 float y = 0) {
  GameObject* part = root.world().CreateObject(name, &root);
  Picture(*part, path, w, h, depth, alpha);
  part->localPosition = {0, y, 0};
  return part;
}

// The first-time message: a panel with its text.
GameObject* Message(GameObject& root, const char* text) {
  // The panel lies at depth 27 with its text at 28, which still leaves both under the fades at 29.
  GameObject* msg = Part(root, "TrueEndMsg", "ED/end_message", 560, 420, kViewDepth + 2, 1);
  auto* label = root.world().CreateObject("Label", msg)->AddComponent<engine::Label>();
  label->text = text;
  label->width = 500;
  label->height = 260;
  label->depth = kViewDepth + 3;
  label->gameObject()->localPosition = {0, 40, 0};
  // Inactive until Stage7Endings shows it. In the true end it then appears at once, since only the
  // normal end adds a fade.
  msg->SetActive(false);
  return msg;
}

void BuildNormalEnd(GameObject& root) {
  Picture(root, "ED/normal_end", engine::kScreenWidth, engine::kScreenHeight, kViewDepth, 1);
  // Without a collider the view would take no taps, and the tap on it is the way back to the
  // title.
  root.AddComponent<engine::BoxCollider>();
  // Alpha 0 lets NormalEndLogoIn fade it in; the object itself is active from the start.
  Part(root, "NormalEndLogo", "ED/normal_end_logo", 480, 160, kViewDepth + 1, 0, 240);
  GameObject* msg = Message(root,
                            "夜明けまで、よく耐え抜きました。\n"
                            "ギャラリーで、館に縁のある人々の記録が読めるようになりました。\n"
                            "館のどこかには、まだ拾われていない奇譚が眠っています。");
  // It fades in when shown, and back out by its close button.
  msg->GetComponent<engine::Widget>()->SetAlpha(0);
  // Added while the message is inactive, so it starts when the message is shown. CloseNormalEndMsg
  // looks for this very component to reverse it.
  auto* fade = msg->AddComponent<engine::TweenAlpha>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 0.5f;
  GameObject* close = engine::AddSpriteChild(*msg, "Button_Close", "Atlas_ED", "button_close", kViewDepth + 3, 200,
                                             80)->gameObject();
  close->localPosition = {0, -160, 0};
  close->AddComponent<engine::BoxCollider>();
}

void BuildTrueEnd(GameObject& root) {
  Picture(root, "ED/true_end", engine::kScreenWidth, engine::kScreenHeight, kViewDepth, 1);
  root.AddComponent<engine::BoxCollider>();
  Part(root, "TrueEndLogo", "ED/true_end_logo", 480, 160, kViewDepth + 1, 0, 120);
  Part(root, "MakerLogo", "ED/maker_logo", 360, 120, kViewDepth + 1, 0);
  // Both pictures share depth 26 with the logos, so the logos must be out of sight first:
  // MakerLogo has faded to 0 by then, and StartEDLast switches TrueEndLogo off.
  Part(root, "Masumi1", "ED/masumi1", engine::kScreenWidth, engine::kScreenHeight, kViewDepth + 1, 1)->SetActive(false);
  Part(root, "Masumi2", "ED/masumi2", engine::kScreenWidth, engine::kScreenHeight, kViewDepth + 1, 1)->SetActive(false);
  Message(root,
          "長い夜が、ようやく明けました。\n"
          "タイトル画面とギャラリーに、新しい記録が加わりました。");
}

}  // namespace

void RegisterStage7Endings(engine::World& world) {
  world.RegisterTemplate(Stage7Endings::kNormalEndTemplate, BuildNormalEnd);
  world.RegisterTemplate(Stage7Endings::kTrueEndTemplate, BuildTrueEnd);
}

}  // namespace game
