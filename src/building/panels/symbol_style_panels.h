// The style panels of the receptacle and switch tools: which of a few related symbols the tool
// places next. Their create and fill operations are in building/panels/panel_entries.h.
#pragma once
#include <cstdint>

// Where the design keeps each tool's choice (DesignSettings::SectionSymbolValues): 8 the first
// picture, 9 the second, 10 the third.
constexpr int kReceptacleStyleSlot = 0;
constexpr int kFloorCeilingReceptacleSlot = 1;
constexpr int kMultiWaySwitchSlot = 2;
constexpr int kDimmerSwitchSlot = 3;

// The gang switch tool's choice, kept for the program's run: the picture its panel shows (662 two
// gangs ... 665 five).
extern int16_t g_GangSwitchPicture;

// The picture a panel shows for a stored choice (a value other than 9 or 10 is the first), and the
// value stored for a picture of the panel; the panel is named by its tool (7101, 7102, 7106, 7107,
// 7148). 0 for a tool without a style panel.
int16_t SymbolStylePicture(int16_t tool, int32_t stored);
int32_t SymbolStyleValue(int16_t tool, int16_t picture);
