#pragma once
#include <string>

#include "engine/world.hpp"
#include "stage/views/view_types.hpp"

namespace engine {
class GameObject;
}

namespace game {

// What the conversation window calls on the stage engine. StageBase implements it; the window
// finds it on the object tagged "SceneManager".
class StageBaseLink {
 public:
  virtual ~StageBaseLink() = default;
  virtual void ButtonNavigationClicked(NavigationDirection direction) = 0;
  virtual void OnButtonNextClicked() = 0;
  virtual void OnButtonSkipClicked() = 0;
  virtual bool isNavigationShow() = 0;
  virtual void ShowConversationAtIndex(const std::string& index) = 0;
  virtual void ShowDetailOfItem(const std::string& index) = 0;
  // Queues the rows of the conversation and returns the first row's cell in that column.
  virtual std::string GetItemValue(const std::string& index, const std::string& column) = 0;
  // From the scene reference holder: the middle layer and the plain texture template.
  virtual engine::GameObject* MiddleLayer() = 0;
  virtual engine::TemplateRef TexturePrefabs() = 0;
};

// The trick box's step counter (Stage4); closing the box view resets it.
class TrickBoxStage {
 public:
  virtual ~TrickBoxStage() = default;
  virtual void resetBoxStep() = 0;
};

}  // namespace game
