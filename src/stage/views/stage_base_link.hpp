#pragma once
#include <string>

#include "engine/ref.hpp"
#include "foundation/types.hpp"

namespace game {

// What the conversation window calls on the stage engine, with StageBase's own signatures, so
// that StageBase implements it by naming it as a base. The window finds it on the object tagged
// "SceneManager"; tests put a stand-in stage there.
class StageBaseLink {
 public:
  virtual ~StageBaseLink() = default;
  virtual void ButtonNavigationClicked(NavigationDirection dir) = 0;
  virtual void OnButtonNextClicked() = 0;
  virtual void OnButtonSkipClicked() = 0;
  virtual bool isNavigationShow() const = 0;
  // A conversation, notice or item detail is open and has not ended yet.
  virtual bool conversationOpen() const = 0;
  virtual void ShowConversationAtIndex(std::string index) = 0;
  virtual void ShowDetailOfItem(std::string index) = 0;
  // Queues the rows of the conversation and returns the first row's cell in that column.
  virtual std::string GetItemValue(std::string index, std::string column) = 0;
};

class StageBase;

// The window's link to the real stage engine: forwards every call to the StageBase it names.
class StageBaseForwarder final : public StageBaseLink {
 public:
  explicit StageBaseForwarder(StageBase* stage);
  StageBase* target() const;

  void ButtonNavigationClicked(NavigationDirection dir) override;
  void OnButtonNextClicked() override;
  void OnButtonSkipClicked() override;
  bool isNavigationShow() const override;
  bool conversationOpen() const override;
  void ShowConversationAtIndex(std::string index) override;
  void ShowDetailOfItem(std::string index) override;
  std::string GetItemValue(std::string index, std::string column) override;

 private:
  engine::Ref<StageBase> stage_;
};

// The trick box's swipe count (Stage4); closing the box view resets it.
class TrickBoxStage {
 public:
  virtual ~TrickBoxStage() = default;
  virtual void resetBoxStep() = 0;
};

}  // namespace game
