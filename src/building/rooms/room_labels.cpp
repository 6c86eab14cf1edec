// Room labels: name, size and area of each room in the design's units, measured in the plan
// window and placed where the whole box fits inside the room.
#include "building/rooms/room_labels.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/derived_serials.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kSquareFeetPerSquareMetre = 10.76391044943201f;
constexpr int kLabelTextSize = 1024;
constexpr int kGridCells = 13;
constexpr float kNoDistance = 32000.0f;
constexpr int32_t kFloorPlanBits = 2;
constexpr int32_t kCentredText = 1;

// The context and font labels are measured with: the plan window's context with a font made
// from the label font, or nothing without a plan window.
struct LabelMeasurer {
    HWND window = nullptr;
    HDC dc = nullptr;
    HFONT font = nullptr;
    HGDIOBJ previousFont = nullptr;

    void Open() {
        window = PlanViewWindow();
        dc = window ? GetDC(window) : nullptr;
        if (!dc) {
            return;
        }
        font = CreateFontIndirectA(&g_App.defaultObjectFont);
        if (!font) {
            // No font, no measure: the label keeps an empty box rather than one in a wrong font.
            ReleaseDC(window, dc);
            dc = nullptr;
            return;
        }
        previousFont = SelectObject(dc, font);
    }

    void Close() {
        if (dc) {
            SelectObject(dc, previousFont);
            DeleteObject(font);
            ReleaseDC(window, dc);
        }
        *this = LabelMeasurer{};
    }

    // The extent of one line; 0 by 0 without a context.
    SIZE Measure(const char* line, int length) const {
        SIZE size = {0, 0};
        if (dc && length > 0) {
            GetTextExtentPoint32A(dc, line, length, &size);
        }
        return size;
    }
};

LabelMeasurer g_batchMeasurer;
int g_batchDepth = 0;

const DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

long RoundHalfUp(float value) {
    return (long)(value + 0.5f);
}

// Appends a line to the text, a line break before it when the text holds one already.
void AppendLine(char* text, int32_t size, const char* line) {
    if (!line[0]) {
        return;
    }
    const size_t used = strlen(text);
    snprintf(text + used, (size_t)size - used, "%s%s", used ? "\n" : "", line);
}

// The label box: 1.2 times the widest line by 1.2 times the lines' heights, each cut to whole units.
void MeasureLabel(const LabelMeasurer& measurer, const char* text, float* width, float* height) {
    long widest = 0, total = 0;
    for (const char* line = text; *line;) {
        const char* end = strchr(line, '\n');
        const int length = end ? (int)(end - line) : (int)strlen(line);
        const SIZE size = measurer.Measure(line, length);
        widest = size.cx > widest ? size.cx : widest;
        total += size.cy;
        line += length + (end ? 1 : 0);
    }
    *width = (float)(long)(1.2f * (float)widest);
    *height = (float)(long)(1.2f * (float)total);
}

// The box's corners at a centre, in the order they are tested and stored.
void BoxCorners(float cx, float cz, float w, float h, float corners[4][2]) {
    const float left = cx - w / 2.0f, right = cx + w / 2.0f, top = cz - h / 2.0f, bottom = cz + h / 2.0f;
    const float points[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    memcpy(corners, points, sizeof points);
}

bool BoxFits(const RoomSet* set, const Room* room, float cx, float cz, float w, float h) {
    float corners[4][2];
    BoxCorners(cx, cz, w, h, corners);
    for (const auto& corner : corners) {
        if (!PointInRoom(corner[0], corner[1], set, room)) {
            return false;
        }
    }
    return true;
}

// Where the label's centre goes: the centre of the bounds when the box fits there; else the
// nearest cell centre of a 13 by 13 grid over the bounds at which the box fits; else the nearest
// cell centre inside the room (the box then overlaps the walls); else the centre of the bounds.
void PlaceLabel(const RoomSet* set, const Room* room, float w, float h, float* x, float* z) {
    const float* b = room->bounds;
    const float cx = (b[1] + b[3]) / 2.0f, cz = (b[0] + b[2]) / 2.0f;
    *x = cx;
    *z = cz;
    if (PointInRoom(cx, cz, set, room) && BoxFits(set, room, cx, cz, w, h)) {
        return;
    }
    const float sx = (float)RoundHalfUp((b[3] - b[1]) / (float)kGridCells);
    const float sz = (float)RoundHalfUp((b[2] - b[0]) / (float)kGridCells);
    float bestInside = kNoDistance, bestFitting = kNoDistance;
    bool fitting = false;
    for (int i = 0; i < kGridCells; i++) {
        const float a = (float)(long)((float)i * sx + b[1]);
        const float right = (float)(long)(a + sx);
        for (int j = 0; j < kGridCells; j++) {
            const float c = (float)(long)((float)j * sz + b[0]);
            const float bottom = (float)(long)(c + sz);
            const float px = (a + right) / 2.0f, pz = (c + bottom) / 2.0f;
            if (!PointInRoom(px, pz, set, room)) {
                continue;
            }
            const float distance = std::sqrt((px - cx) * (px - cx) + (pz - cz) * (pz - cz));
            // A cell whose box fits wins over every cell whose box does not, whatever their order.
            if (distance < bestInside) {
                bestInside = distance;
                if (!fitting) {
                    *x = px, *z = pz;
                }
            }
            if (distance < bestFitting && BoxFits(set, room, px, pz, w, h)) {
                bestFitting = distance;
                fitting = true;
                *x = px, *z = pz;
            }
        }
    }
}

// The label object itself: the box as a closed polygon made on the floor, taken off the floor's
// list and made a text. Owns `text` and `font` from here on, also when it fails (they are freed).
PlanObject* CreateLabelObject(Layer* floor, char* text, LOGFONTA* font, float cx, float cz, float w, float h) {
    float corners[4][2];
    BoxCorners(cx, cz, w, h, corners);
    float positions[12], tangents[12] = {};
    for (int i = 0; i < 4; i++) {
        positions[3 * i] = corners[i][0];
        positions[3 * i + 1] = 0.0f;
        positions[3 * i + 2] = corners[i][1];
    }
    // A label is rebuilt on every opening and never saved: it takes no serials from the design.
    const Document* doc = g_App.currentDocument;
    DerivedSerialsScope serials(doc ? doc->settings : nullptr);
    PlanObject* label = CreatePolygonObject(positions, nullptr, tangents, tangents, nullptr, nullptr, 4, floor, 0);
    if (label) {
        UnlinkPlanObject(label);
        ClearDerivedSerials(label);
    }
    // A box that lost a corner for want of memory is no label.
    if (!label || label->PointCount != 4) {
        FreePlanObject(label);
        FreeRecord(text);
        FreeRecord(font);
        return nullptr;
    }
    SetObjectSelected(label, kDeselectObjects, 0);
    label->Kind = ObjectKind::MultiLineText;
    label->KindData = text;
    label->FontRecord = font;
    // A text's box size rides in its first two run-time values, as the text tools keep it.
    label->RunTimeValues[0] = w;
    label->RunTimeValues[1] = h;
    label->IntParams[0] = kCentredText;
    label->Params[0] = 0.0f;
    label->PlanBits = kFloorPlanBits;
    return label;
}

} // namespace

void ComposeRoomLabelText(const Room* room, char* text, int32_t size) {
    if (!text || size <= 0) {
        return;
    }
    text[0] = '\0';
    const DesignSettings* settings = Settings();
    if (!room || !settings) {
        return;
    }
    if (room->showName && room->name) {
        AppendLine(text, size, room->name);
    }
    if (room->showDimensions) {
        const float width = (float)RoundHalfUp(DisplayUnitsToPlan(room->bounds[3] - room->bounds[1], settings, false));
        const float depth = (float)RoundHalfUp(DisplayUnitsToPlan(room->bounds[2] - room->bounds[0], settings, false));
        char widthText[kMeasureTextSize] = "", depthText[kMeasureTextSize] = "";
        FormatLength(width, widthText);
        FormatLength(depth, depthText);
        char line[2 * kMeasureTextSize + 4];
        snprintf(line, sizeof line, "%s x %s", widthText, depthText);
        AppendLine(text, size, line);
    }
    if (room->showArea) {
        char line[64];
        if (settings->UnitSystem == kUnitSystemImperial) {
            snprintf(line, sizeof line, GetLocalizedString("%ld sq.ft."), RoundHalfUp(room->netArea));
        } else {
            snprintf(line, sizeof line, GetLocalizedString("%ld sq.m."),
                     RoundHalfUp(room->netArea / kSquareFeetPerSquareMetre));
        }
        AppendLine(text, size, line);
    }
}

void FormatRoomLabel(RoomSet* set, Room* room) {
    if (!room) {
        return;
    }
    FreePlanObject(room->labelObject);
    room->labelObject = nullptr;
    if (!set || !set->layer || !Settings()) {
        return;
    }
    char composed[kLabelTextSize];
    ComposeRoomLabelText(room, composed, sizeof composed);
    if (!composed[0]) {
        return;
    }
    char* text = CopyText(composed, "TextObject.Text");
    LOGFONTA* font = AllocRecordOf<LOGFONTA>("FontRecord");
    if (!text || !font) {
        FreeRecord(text);
        FreeRecord(font);
        return;
    }
    *font = g_App.defaultObjectFont;
    float w = 0.0f, h = 0.0f;
    if (g_batchDepth > 0) {
        MeasureLabel(g_batchMeasurer, text, &w, &h);
    } else {
        LabelMeasurer measurer;
        measurer.Open();
        MeasureLabel(measurer, text, &w, &h);
        measurer.Close();
    }
    float cx = 0.0f, cz = 0.0f;
    PlaceLabel(set, room, w, h, &cx, &cz);
    room->labelObject = CreateLabelObject(set->layer, text, font, cx, cz, w, h);
}

void RebuildRoomLabels(Layer* floor) {
    RoomSet* set = floor ? floor->Rooms : nullptr;
    if (!set) {
        return;
    }
    RoomLabelBatch batch;
    for (int32_t i = 0; set->rooms && i < set->roomCount; i++) {
        FormatRoomLabel(set, &set->rooms[i]);
    }
}

void RebuildRoomLabelsAllFloors() {
    const Document* doc = g_App.currentDocument;
    RoomLabelBatch batch;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        RebuildRoomLabels(layer);
    }
}

RoomLabelBatch::RoomLabelBatch() : opened_(g_batchDepth == 0) {
    if (opened_) {
        g_batchMeasurer.Open();
    }
    g_batchDepth++;
}

RoomLabelBatch::~RoomLabelBatch() {
    g_batchDepth--;
    if (opened_) {
        g_batchMeasurer.Close();
    }
}
