// Small scenes for the engine: settings for a picture of a given size, objects sent through the
// engine's calls, and the picture read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "photorender/engine_scene.h"
#include "photorender/render_engine.h"

struct Rgb {
    int r, g, b;
};

Rgb RgbOf(uint32_t pixel);

// Settings for a preview of width x height looking straight down from altitude over (0, 0), the
// picture's top towards +x and its right towards +z; the backdrop green.
RenderSettings AerialSettings(int width, int height, float altitude);

// A flat horizontal rectangle at the height, in one colour (0 to 65535 per channel).
void SendGround(float x0, float z0, float x1, float z1, float height, LumoraColor colour);
// An axis-aligned box from (x0, 0, z0) to (x1, height, z1).
void SendBox(float x0, float z0, float x1, float z1, float height, LumoraColor colour);
void SendAmbient(float level);

// Where a ground point of the given height lands in a picture from AerialSettings.
void PixelOf(const RenderSettings& s, float x, float z, float height, int* px, int* py);

// Initialises, sends the scene through build(), draws and terminates; returns the kept picture.
template <typename Build>
Picture RenderWith(const RenderSettings& s, Build build) {
    if (LumoraInitialize(&s) != 1) {
        return Picture();
    }
    build();
    LumoraDrawScene();
    LumoraTerminate();
    return LastRenderedPicture();
}

// A temporary folder removed with its files at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    std::string File(const char* name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// Writes an 8-bit BMP with the palette colours given (0x00RRGGBB) and pixel rows from the top;
// run-length encoded when asked, without the file header when asked (as library pictures may be).
void WriteIndexedBitmap(const std::string& path, int width, int height, const std::vector<uint32_t>& palette,
                        const std::vector<uint8_t>& indices, bool runLength, bool fileHeader = true);
