/*
 * Builds a mailto address with the app's and the device's details filled in, and opens it through
 * the platform.
 */
#include "screens/inquiry_mail.hpp"

#include "engine/audio.hpp"
#include "engine/platform.hpp"
#include "engine/world.hpp"

namespace game {

std::string InquiryMailUrl(const engine::Platform& platform, std::string_view email) {
  std::string subject = "[問い合わせ:" + platform.productName() + " (" + platform.version() + ")]";
  std::string os, error;
  if (platform.ReadOsDescription(os, error)) {
    // "A/B" becomes "A"; without a "/", find returns npos and the whole text stays.
    os = os.substr(0, os.find('/'));
  } else {
    os = "Unknown " + error;
  }
  std::string br(platform.lineBreak());
  std::string body = "=========" + br + "[OSVer：" + os + "]" + br + "[端末：" + platform.deviceModel() + "]" + br +
                     "=========" + br + "問い合わせ内容をお願いします";
  using engine::Platform;
  // Escaping keeps an "&" or a line break inside its own field; the recipient goes in as given.
  return "mailto:" + std::string(email) + "?subject=" + Platform::EscapeUriComponent(subject) +
         "&body=" + Platform::EscapeUriComponent(body);
}

void OpenInquiryMail(engine::World& world, std::string_view email) {
  world.audio().PlaySound("button");
  world.platform().OpenURL(InquiryMailUrl(world.platform(), email));
}

}  // namespace game
