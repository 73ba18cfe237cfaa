#pragma once

#include "content/GameLevel/StoreParts.h"
#include "engine/render/Color.h"

// The finishes the store, its fixtures and the town are made of. Each texture behind them is
// generated once for the process, on first use, and tiled by the metre over the part it is on,
// so the grain, tiles and slabs keep their size whatever the part's.
namespace content::surfaces {

// Powder-coated steel or enamel: the colour, smooth, a little gloss.
Finish PaintedMetal(engine::Color color);
// Bare steel with its brushing.
Finish BrushedSteel(engine::Color tint = engine::Color::white);
// Varnished wood, grain along the part's length.
Finish Wood(engine::Color tint);
// Moulded plastic and laminate: smooth and glossy.
Finish Plastic(engine::Color color);
// Matte black rubber: belts, mats, tyres, seals.
Finish Rubber(engine::Color color = {0.10f, 0.10f, 0.11f, 1.0f});
// A painted wall.
Finish Plaster(engine::Color color);
// Poured and cast concrete, stone sills and kerbs.
Finish Concrete(engine::Color color);
Finish Bricks();
// The sales floor's big ceramic tiles, and the ceiling's panels.
Finish FloorTiles();
Finish CeilingPanels();
Finish Asphalt();
Finish Paving();
Finish Grass();
Finish Leaves(engine::Color color);
Finish Bark();
// Woven cloth: seat covers, canvas, mats.
Finish Fabric(engine::Color color);
// The ribbed belt of a checkout counter, ribs across x.
Finish Belt();
// A till's keypad: once over the face it is on.
Finish Keypad(engine::Color keys);
// A shelf's price tags, one under each of `slots` item places 0.5 m apart: once over a strip
// exactly as long as the places.
Finish PriceTags(int slots);
// Corrugated board of cartons and cargo boxes, and cartons stacked on a pallet.
Finish Cardboard(engine::Color color);
Finish CartonStack();
// Perforated board for shelf backs and rack uprights, and the wire decks of racks.
Finish Pegboard(engine::Color color);
Finish WireDeck(engine::Color color);
// Ribbed steel cladding.
Finish Cladding(engine::Color color);
// A facade of windows, one bay a repeat: `variant` picks one of a few walls.
Finish WindowBays(int variant);
// See-through glass, `opacity` below 1, tinted.
Finish Glass(engine::Color tint, float opacity);
// A lamp's diffuser or a lit screen: the colour, glowing.
Finish Glow(engine::Color color);

}  // namespace content::surfaces
