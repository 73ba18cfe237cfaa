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
// A painted wall: the brush marks in the paint (outside, where a wall is seen whole), or the
// colour alone (inside, where shelves stand in front of it and a software renderer pays for
// every textured pixel).
Finish Plaster(engine::Color color);
Finish FlatPaint(engine::Color color);
// Poured and cast concrete, stone sills and kerbs.
Finish Concrete(engine::Color color);
Finish Bricks();
// The sales floor's big ceramic tiles, and a plain white ceiling (its lamps make the pattern).
Finish FloorTiles();
Finish Ceiling();
Finish Asphalt();
Finish Paving();
Finish Grass();
Finish Leaves(engine::Color color);
Finish Bark();
// Woven cloth: seat covers, canvas, mats.
Finish Fabric(engine::Color color);
// The ribbed belt of a checkout counter, ribs across x.
Finish Belt();
// Corrugated board of cartons and cargo boxes, and cartons stacked on a pallet.
Finish Cardboard(engine::Color color);
Finish CartonStack();
// Perforated board for shelf backs and rack uprights, and the wire decks of racks.
Finish Pegboard(engine::Color color);
Finish WireDeck(engine::Color color);
// Ribbed steel cladding.
Finish Cladding(engine::Color color);
// A facade of windows in a `wall` of that colour, one bay a repeat.
Finish WindowBays(engine::Color wall);
// Striped awning canvas: `stripe` alternating with white.
Finish Canvas(engine::Color stripe);
// See-through glass, `opacity` below 1, tinted.
Finish Glass(engine::Color tint, float opacity);
// A lamp's diffuser or a lit screen: the colour, glowing.
Finish Glow(engine::Color color);

}  // namespace content::surfaces
