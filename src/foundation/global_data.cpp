/*
 * Builds the component's method table once and shares it, adding no names.
 */
#include "foundation/global_data.hpp"

namespace game {

const engine::MethodTable& GlobalData::Methods() const {
  static const engine::MethodTable table(&Component::Methods());
  return table;
}

}  // namespace game
