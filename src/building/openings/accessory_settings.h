// What the Accessory tool and the accessory panel keep for the program's life, not saved with the
// design: the size of the next accessory, the translucency slider's last value and the armed
// AutoSize. Each starts at 0 with the program.
#pragma once
#include <cstdint>

struct AccessorySettings {
    // The next accessory's width, height and top elevation in the design's length unit; 0 stands
    // for a frame around the design's default window (the tool works it out when it places one).
    float width, height, elevation;
    int32_t translucency;  // 0 opaque to 255 transparent
    // Armed by the panel's AutoSize button: the next left click on a door or window fits the
    // selected accessories to it; any other press, and every fill of the panel, disarms it.
    uint8_t autoSize;
};
extern AccessorySettings g_AccessorySettings;

// An accessory keeps its translucency, 0 opaque to 255 transparent, in this of its saved Params;
// a new accessory starts opaque.
constexpr int kAccessoryTranslucencyParam = 4;
