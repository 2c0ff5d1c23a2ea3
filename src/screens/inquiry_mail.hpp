#pragma once
#include <string>
#include <string_view>

namespace engine {
class Platform;
class World;
}  // namespace engine

namespace game {

// The inquiry mail's "mailto:" address: the subject names the app and its version, the body the
// operating system (up to its first "/") and the device, both percent-encoded. The menu and the
// social manager both send this one mail.
std::string InquiryMailUrl(const engine::Platform& platform, std::string_view email);

// Plays "button" and opens the inquiry mail.
void OpenInquiryMail(engine::World& world, std::string_view email);

}  // namespace game
