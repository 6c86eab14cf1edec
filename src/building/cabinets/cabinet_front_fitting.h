// Fitting a cabinet's block of doors and block of drawers into its front, around each other,
// their rails and stiles, the toe kick and the oven or refrigerator space.
#pragma once

struct CabinetRecord;

// Layout bits of CabinetRecord::layoutFlags: where the doors stand beside the drawers, and the
// blocks stacked one above the other rather than side by side.
constexpr unsigned kDoorsOnTop = 0x1;
constexpr unsigned kDoorsOnBottom = 0x2;
constexpr unsigned kDoorsOnRight = 0x4;
constexpr unsigned kDoorsOnLeft = 0x8;
constexpr unsigned kFrontOpening = 0x10;
constexpr unsigned kRightShelfStack = 0x20;
constexpr unsigned kLeftShelfStack = 0x40;
constexpr unsigned kDoorsStacked = 0x100;
constexpr unsigned kDrawersStacked = 0x1000;

// Fits both blocks: with the doors on the bottom or on the right the drawers first, with the
// doors on top or on the left the doors first (the second block is fitted around the first one's
// new sizes); with none of the four placement bits nothing. Nothing for null.
void LayoutCabinetFronts(CabinetRecord* record);

// The door block (base cabinets, islands, full cabinets and bookshelves beside or above or below
// the drawers; refrigerators above their space; ovens below the oven) and the drawer block (the
// first four kinds). Each writes the size of one front; nothing without doors (drawers).
void LayoutCabinetDoors(CabinetRecord* record);
void LayoutCabinetDrawers(CabinetRecord* record);
