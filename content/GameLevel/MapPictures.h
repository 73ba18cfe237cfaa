#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace content {

// The minimap's pictures, drawn once and shared. The store's is white, so a marker shows the
// colour its image is tinted.
engine::TextureRef MapStorePicture();
engine::TextureRef MapWholesalerPicture();
engine::TextureRef MapParkingPicture();
engine::TextureRef MapFuelPicture();
// The player's parked vehicle, seen from the side.
engine::TextureRef MapVehiclePicture();
// The player's arrow pointing at evenly spaced headings, clockwise from north (up), north first.
const std::vector<engine::TextureRef>& MapArrowPictures();

}  // namespace content
