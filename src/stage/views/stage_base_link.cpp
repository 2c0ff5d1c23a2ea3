/*
 * Passes the conversation window's calls on to the StageBase held in a Ref. The Ref is read again
 * on every call, and once it yields no stage, actions do nothing and queries answer with a fixed
 * default.
 */
#include "stage/views/stage_base_link.hpp"

#include "stage/stage_base.hpp"

namespace game {

StageBaseForwarder::StageBaseForwarder(StageBase* stage) : stage_(stage) {}

StageBase* StageBaseForwarder::target() const { return stage_.get(); }

void StageBaseForwarder::ButtonNavigationClicked(NavigationDirection dir) {
  if (auto* s = stage_.get()) s->ButtonNavigationClicked(dir);
}
void StageBaseForwarder::OnButtonNextClicked() {
  if (auto* s = stage_.get()) s->OnButtonNextClicked();
}
void StageBaseForwarder::OnButtonSkipClicked() {
  if (auto* s = stage_.get()) s->OnButtonSkipClicked();
}
bool StageBaseForwarder::isNavigationShow() const {
  auto* s = stage_.get();
  // Without a stage this answers true, unlike conversationOpen, which answers false.
  return !s || s->isNavigationShow();
}
bool StageBaseForwarder::conversationOpen() const {
  auto* s = stage_.get();
  return s && s->conversationOpen();
}
void StageBaseForwarder::ShowConversationAtIndex(std::string index) {
  if (auto* s = stage_.get()) s->ShowConversationAtIndex(std::move(index));
}
void StageBaseForwarder::ShowDetailOfItem(std::string index) {
  if (auto* s = stage_.get()) s->ShowDetailOfItem(std::move(index));
}
std::string StageBaseForwarder::GetItemValue(std::string index, std::string column) {
  auto* s = stage_.get();
  // An empty string stands for a missing stage, so a caller can't tell that from a cell that is
  // itself empty.
  return s ? s->GetItemValue(std::move(index), std::move(column)) : std::string();
}

}  // namespace game
