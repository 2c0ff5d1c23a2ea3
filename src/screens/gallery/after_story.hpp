#pragma once
#include "content/content.hpp"
#include "screens/gallery/gallery_conversation_base.hpp"

namespace game {

// The after story, open once the true end has been reached: its first conversation, then the
// table decides when it closes.
class AfterStory : public GalleryConversatiobBase {
 public:
  static constexpr int kTable = 9999;

  // The hooks its table calls by name, each with what it does.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "conversation \"1\""},
      {"EndAfterStory", "the story closes"},
  };
  void Start() override;
  void CustomFunc00() override;
  void EndAfterStory() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
