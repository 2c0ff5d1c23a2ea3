#pragma once
#include "screens/gallery/gallery_conversation_base.hpp"

namespace game {

// The after story, open once the true end has been reached: its first conversation, then the
// table decides when it closes.
class AfterStory : public GalleryConversatiobBase {
 public:
  static constexpr int kTable = 9999;

  void Start() override;
  void CustomFunc00() override;
  void EndAfterStory() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
