// The picture boards' panel repainting its preview for a selected board whose picture is 2048 by
// 1536 pixels: the picture turned into the working BMP and drawn scaled into the preview's area.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_harness.h"
#include "building/panels/vistalux_panel.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Writes a large ramp picture to the temporary folder, builds a one-floor document with a single
// selected board that names it, and times the panel's preview into a memory bitmap.
// DrawVistaluxPreview is given just a context and an area, so the board has to reach it through
// g_App and the selection. The row therefore saves g_App whole before changing it and puts it back
// after freeing its own records.
constexpr int kPictureWidth = 2048;
constexpr int kPictureHeight = 1536;

// A 24-bit BMP of a colour ramp, the size of a photograph.
bool WriteRampPicture(const std::string& path) {
    // BMP rows are padded to a multiple of 4 bytes. 2048 pixels take 6144, which needs no padding;
    // 2049 would take 6147, rounded up to 6148.
    const int stride = (kPictureWidth * 3 + 3) & ~3;
    // The vector starts zeroed, so header fields not written below stay 0, among them the
    // compression field, where 0 means uncompressed.
    std::vector<unsigned char> file(54 + (size_t)stride * kPictureHeight);
    const uint32_t size = (uint32_t)file.size(), offset = 54, header = 40, pixels = (uint32_t)stride * kPictureHeight;
    const int32_t w = kPictureWidth, h = kPictureHeight;
    const uint16_t planes = 1, bits = 24;
    file[0] = 'B';
    file[1] = 'M';
    // Copied bytewise because offsets such as 2, 10 and 14 are not aligned for a 32-bit store.
    std::memcpy(&file[2], &size, 4);
    std::memcpy(&file[10], &offset, 4);
    std::memcpy(&file[14], &header, 4);
    std::memcpy(&file[18], &w, 4);
    std::memcpy(&file[22], &h, 4);
    std::memcpy(&file[26], &planes, 2);
    std::memcpy(&file[28], &bits, 2);
    std::memcpy(&file[34], &pixels, 4);
    for (int y = 0; y < kPictureHeight; y++) {
        unsigned char* row = &file[54 + (size_t)y * stride];
        for (int x = 0; x < kPictureWidth; x++) {
            // The divisors fit the picture's size: 2047 / 8, 1535 / 6 and 3582 / 14 all give 255,
            // so no channel wraps.
            row[3 * x] = (unsigned char)(x / 8);
            row[3 * x + 1] = (unsigned char)(y / 6);
            row[3 * x + 2] = (unsigned char)((x + y) / 14);
        }
    }
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) {
        return false;
    }
    const bool written = fwrite(file.data(), 1, file.size(), out) == file.size();
    fclose(out);
    return written;
}

void PictureBoardPreviewRow(BenchRun& run) {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string picture = std::string(temp) + "board_picture.bmp";
    if (!WriteRampPicture(picture)) {
        run.Fail("the picture could not be written");
        return;
    }
    const AppState saved = g_App;
    Document doc = {};
    doc.settings = CreateDesignSettings();
    Layer* floor = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    // Must precede AppendFloor, which is passed the floor but no document.
    g_App.currentDocument = &doc;
    AppendFloor(floor);
    doc.activeLayer = floor;
    snprintf(g_App.vistaluxImagePath, sizeof g_App.vistaluxImagePath, "%sboard_preview.bmp", temp);
    PlanObject* board = CreatePlanObject(ObjectKind::VistaluxImage, 0, 1, nullptr, nullptr, 1.0f,
                                         kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    for (float x : {0.0f, 60.0f}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, 0.0f, nullptr, nullptr, board), board);
    }
    // The board keeps this pointer, so the path goes into a record of its own instead of the local
    // string. The 5 extra bytes hold the terminating null and four to spare.
    char* path = static_cast<char*>(AllocRecord(picture.size() + 5, "Picture.Path"));
    snprintf(path, picture.size() + 5, "%s", picture.c_str());
    board->OwnedRecord = path;
    AddObjectToLayer(board, floor);
    SetObjectSelected(board, kSelectObjects, 0);

    // The preview's area as the panel lays it out.
    const RECT area = {0, 0, 128, 87};
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
    // compatible with it would be monochrome too.
    HBITMAP target = CreateCompatibleBitmap(screen, area.right + 2, area.bottom + 2);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, target);
    run.Note("2048 x 1536 picture");
    run.Time([&] { DrawVistaluxPreview(dc, area); });
    // The picture is drawn 116 wide by 87 high, centred; its middle is not the panel's colour.
    const COLORREF middle = GetPixel(dc, 64, 43);
    // GetPixel returns CLR_INVALID when the point cannot be read, which counts as a failure as
    // well.
    if (middle == g_App.paneBackgroundColour || middle == CLR_INVALID) {
        run.Fail("the preview drew no picture");
    }
    // A bitmap still selected into a context cannot be deleted, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    FreeLayer(floor);
    FreeRecord(doc.settings);
    g_App = saved;
    DeleteFileA(picture.c_str());
}
BENCH_ROW("picture board panel: preview of a 2048 x 1536 picture", PictureBoardPreviewRow);

} // namespace
