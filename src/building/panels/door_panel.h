// The door panel's rules that do not need a window: which picture stands for each door style, which
// control groups a style shows, the swing side of a typed swing angle and which style changes
// open a door to a right angle.
#pragma once
#include <cstdint>

// The control groups a door style shows in the panel.
constexpr uint8_t kDoorSwingGroup = 1;     // the swing angle field
constexpr uint8_t kDoorFlipGroup = 2;      // the Flip Door button
constexpr uint8_t kDoorHardwareGroup = 4;  // the hardware height, offset and object
constexpr uint8_t kDoorBlendGroup = 8;     // the blend texture button
constexpr uint8_t kDoorCatalogGroup = 16;  // the custom doors' folder button

// The pictures of the door styles, 450 to 463, and the neutral picture of an unknown style or of
// doors of different styles.
constexpr int kFirstDoorPicture = 450;
constexpr int kLastDoorPicture = 463;
constexpr int kMixedDoorPicture = 299;

// The picture of a style: 450-463, or 299 for a style that is no door style.
int DoorStylePicture(int16_t style);
// The style a picture of the style menu chooses; a number outside 450-463 counts as 450.
int16_t DoorStyleOfPicture(int picture);
// The groups a style shows (none for an unknown style).
uint8_t DoorStyleGroups(int16_t style);

// The swing side code of a swing angle in whole degrees: 4 when the leaf opens the forward way
// round (0 to 180, or -359 to -181), else 0.
int16_t DoorSwingSideCode(int32_t degrees);

// Whether a door changed from `from` to `to` starts swinging: an opening, sliding, folding or
// double door turned into a hinged one, which is then opened a right angle.
bool DoorStyleStartsSwinging(int16_t from, int16_t to);

// Whether a hardware folder name from the catalog can name a folder below the door hardware: one
// plain name, without "..", a path separator or a drive.
bool IsPlainHardwareFolderName(const char* name);
