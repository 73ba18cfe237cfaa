/*
 * Lists the interface's two calls for the engine's reflection.
 */
#include "packages/minimap/RouteNavigation.h"

namespace minimap {

DK_REFLECT(RouteNavigation) {
  DK_OP(SetDestination);
  DK_OP(RouteOff);
}

}  // namespace minimap
