/*
 * Registers the icon interface for reflection, exposing removal by name.
 */
#include "packages/minimap/MapIcons.h"

namespace minimap {

DK_REFLECT(MapIcons) {
  DK_OP(RemoveIcon);
}

}  // namespace minimap
