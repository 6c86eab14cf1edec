/*
 * Builds test scenes from complete begin/end groups of engine calls and works out where their
 * points land in the picture. The Send functions belong between LumoraInitialize and
 * LumoraDrawScene, the order RenderWith keeps. PixelOf repeats the projection of the camera that
 * AerialSettings sets up, so a change to the one needs a change to the other. The temporary folder
 * and the bitmap writer deal with files on disk and share no state with the scene calls.
 */
#include "render_fixture.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>

Rgb RgbOf(uint32_t pixel) {
    return {(int)((pixel >> 16) & 0xFF), (int)((pixel >> 8) & 0xFF), (int)(pixel & 0xFF)};
}

RenderSettings AerialSettings(int width, int height, float altitude) {
    // Fields not set below stay zero, among them the output request and the progress callback, so
    // a test sets just what it is about.
    RenderSettings s = {};
    s.viewRect = {0, 0, width, height};
    s.style = kRenderStyleShaded;
    s.navigationMode = 3;
    s.aerialAltitude = altitude;
    s.orbitFieldOfView = 60.0f;
    s.backdropColor = {0, 0xFFFF, 0};
    s.quality = 1.1f;
    return s;
}

namespace {

void SendQuad(const float (*corners)[3]) {
    LumoraBeginPlane(0);
    for (int i = 0; i < 4; ++i) {
        LumoraPoint p;
        // Callers give heights upwards; the sign is turned here, so a roof at 100 goes to the
        // engine as y = -100.
        LumoraAddPointToPlane(LumoraMake3DPoint(&p, corners[i][0], -corners[i][1], corners[i][2], 0, 0));
    }
    LumoraEndPlane();
}

} // namespace

void SendGround(float x0, float z0, float x1, float z1, float height, LumoraColor colour) {
    LumoraBeginPlaneObject(173, 2, 1, 0);
    const float quad[4][3] = {{x0, height, z0}, {x1, height, z0}, {x1, height, z1}, {x0, height, z1}};
    SendQuad(quad);
    LumoraSetPlaneObjectColor(&colour);
    LumoraSetPlaneObjectTranslucency(255);
    LumoraEndPlaneObject();
}

void SendBox(float x0, float z0, float x1, float z1, float height, LumoraColor colour) {
    LumoraBeginPlaneObject(15, 2, 2, 0);
    const float h = height;
    const float faces[6][4][3] = {
        {{x0, h, z0}, {x1, h, z0}, {x1, h, z1}, {x0, h, z1}}, {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}},
        {{x0, 0, z0}, {x1, 0, z0}, {x1, h, z0}, {x0, h, z0}}, {{x0, 0, z1}, {x1, 0, z1}, {x1, h, z1}, {x0, h, z1}},
        {{x0, 0, z0}, {x0, 0, z1}, {x0, h, z1}, {x0, h, z0}}, {{x1, 0, z0}, {x1, 0, z1}, {x1, h, z1}, {x1, h, z0}}};
    for (const auto& face : faces) {
        SendQuad(face);
    }
    LumoraSetPlaneObjectColor(&colour);
    LumoraEndPlaneObject();
}

void SendAmbient(float level) {
    LumoraBeginLight(2);
    LumoraSetLightIntensity(level);
    LumoraEndLight();
}

// The field of view spans the picture's height. At altitude 1000, 60 degrees and 200 x 100 pixels,
// half is 577.35 for the ground, so x = 288.675, z = 0 lands at (100, 25). A higher point has less
// depth and lands further from the centre; the height must stay below the altitude, or half is no
// longer positive.
void PixelOf(const RenderSettings& s, float x, float z, float height, int* px, int* py) {
    const int w = s.viewRect.right, h = s.viewRect.bottom;
    const float depth = s.aerialAltitude - height;
    const float half = depth * std::tan(s.orbitFieldOfView * 0.5f * 3.14159265f / 180.0f);
    *px = (int)std::floor((z / (half * w / h) + 1.0f) * 0.5f * w);
    *py = (int)std::floor((1.0f - x / half) * 0.5f * h);
}

TempFolder::TempFolder() {
    char base[MAX_PATH], name[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    GetTempFileNameA(base, "prt", 0, name);
    // GetTempFileNameA has created an empty file to reserve the name, and a folder cannot be made
    // while that file exists.
    DeleteFileA(name);
    CreateDirectoryA(name, nullptr);
    path_ = name;
}

TempFolder::~TempFolder() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            DeleteFileA((path_ + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        // The search handle has to be closed first, as an open one can keep the folder from being
        // removed.
        FindClose(search);
    }
    RemoveDirectoryA(path_.c_str());
}

void WriteIndexedBitmap(const std::string& path, int width, int height, const std::vector<uint32_t>& palette,
                        const std::vector<uint8_t>& indices, bool runLength, bool fileHeader) {
    std::vector<uint8_t> data;
    for (int y = height - 1; y >= 0; --y) { // stored bottom-up
        const uint8_t* row = &indices[(size_t)y * width];
        if (runLength) {
            for (int x = 0; x < width;) {
                // A run's length is stored in one byte: 300 equal pixels become a run of 255 and
                // one of 45.
                int run = 1;
                while (x + run < width && run < 255 && row[x + run] == row[x]) {
                    ++run;
                }
                data.push_back((uint8_t)run);
                data.push_back(row[x]);
                x += run;
            }
            data.push_back(0), data.push_back(0);
        } else {
            data.insert(data.end(), row, row + width);
            // Each earlier row ended on a multiple of 4, so the total size serves for this row
            // too: width 5 adds three zeros.
            while (data.size() % 4) {
                data.push_back(0);
            }
        }
    }
    if (runLength) {
        data.push_back(0), data.push_back(1);
    }
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih + 256 * 4;
    fh.bfSize = fh.bfOffBits + (DWORD)data.size();
    ih.biSize = sizeof ih;
    ih.biWidth = width;
    ih.biHeight = height;
    ih.biPlanes = 1;
    ih.biBitCount = 8;
    ih.biCompression = runLength ? BI_RLE8 : BI_RGB;
    ih.biSizeImage = (DWORD)data.size();
    ih.biClrUsed = 256;
    FILE* f = fopen(path.c_str(), "wb");
    if (fileHeader) {
        fwrite(&fh, sizeof fh, 1, f);
    }
    fwrite(&ih, sizeof ih, 1, f);
    for (int i = 0; i < 256; ++i) {
        const uint32_t c = i < (int)palette.size() ? palette[i] : 0;
        const uint8_t quad[4] = {(uint8_t)(c & 0xFF), (uint8_t)((c >> 8) & 0xFF), (uint8_t)((c >> 16) & 0xFF), 0};
        fwrite(quad, 4, 1, f);
    }
    fwrite(data.data(), 1, data.size(), f);
    fclose(f);
}
