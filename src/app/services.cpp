/*
 * Installs the game's adverts in the world with the options' server setting.
 */
#include "app/services.hpp"

#include "ads/ads_install.hpp"
#include "app/driver.hpp"

namespace app {

void InstallServices(engine::World& world, const Options& options) { game::InstallAds(world, options.adsServer); }

}  // namespace app
