// Records are read field by field from the exchange file held in memory; a count of points or of
// text bytes larger than what is left of the file ends the reading there, so a damaged or cut file
// brings in its complete records and nothing made up.
#include "exchange/dxf_import.h"

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "exchange/dxf_exchange_file.h"
#include "exchange/dxf_export_sink.h"
#include "plan/view/plan_drawing_context.h"

namespace {

// Rebuilds plan objects on the active layer from the exchange file's records. ImportExchangeFile
// opens the file, checks the header and lets ReadDxfExchangeRecords look for open tags, each of
// which hands over to ReadDxfEntity. That creates an object, fills it from the header, point and
// text fields in file order, and then keeps, replaces or discards it. The read position in the
// exchange file is shared by all these steps, so a field skipped or added in one shifts everything
// after it. g_cutShort carries a truncated record's failure up to the loop, and g_tail speeds up
// appending.
constexpr float kClosingTolerance = 0.005f;
constexpr float kLeastTextHeight = 2.0f;
// Three floats of four bytes, used to check a point count against the bytes left.
constexpr size_t kPointBytes = 12;
constexpr float kArcSpanDegrees = 90.0f;
// Set when a record runs past the end of the file: the reading stops there.
bool g_cutShort = false;
// The last object of the layer being read into: a drawing of many thousand entities would
// otherwise walk the whole list for every object it appends.
PlanObject* g_tail = nullptr;

void AppendToLayer(PlanObject* obj, Layer* layer) {
    // The short way is taken only if g_tail is a top-level object of this layer with nothing after
    // it; otherwise AddObjectToLayer finds the place. g_tail is not moved here, because the new
    // object may still be discarded; ReadDxfEntity moves it once the object is kept.
    if (g_tail && g_tail->Layer == layer && !g_tail->Parent && !g_tail->Next) {
        obj->Layer = layer;
        obj->Parent = nullptr;
        obj->Prev = g_tail;
        obj->Next = nullptr;
        g_tail->Next = obj;
        return;
    }
    AddObjectToLayer(obj, layer);
}

// The kind-specific slot (IntParams[1]) of a line: its point editing on.
constexpr int32_t kLineSlot = 1;
constexpr int32_t kDisplayBit = 1;
// What ResizeRectObject reads: the text's width and height (RunTimeValues).
constexpr int kTextWidthValue = 0;
constexpr int kTextHeightValue = 1;

// A partial read at the end of the file counts as failure, although some bytes of value may have
// been overwritten by then.
bool ReadInt(int32_t* value) {
    return ReadExchangeBytes(value, sizeof *value) == (int32_t)sizeof *value;
}

bool ReadFloat(float* value) {
    return ReadExchangeBytes(value, sizeof *value) == (int32_t)sizeof *value;
}

RGB16 ColourOfFile(uint32_t colour) {
    // Takes red from the lowest byte, as FileColour packs it; the top byte is ignored.
    return Rgb16FromBytes((uint8_t)colour, (uint8_t)(colour >> 8), (uint8_t)(colour >> 16));
}

bool IsText(int32_t code) {
    return code == kDxfTextEntity || code == kDxfParagraphTextEntity;
}

DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

void Discard(PlanObject* obj) {
    FreePlanObject(obj);
}

// The header fields after the code: kind, colours, closed flag, width, style and option.
bool ReadHeader(PlanObject* obj, int32_t code) {
    // The design settings must exist, as they are used without a check; ReadDxfExchangeRecords
    // makes sure of that before the first record.
    const DesignSettings* s = Settings();
    if (IsText(code)) {
        obj->Kind = ObjectKind::MultiLineText;
    } else {
        obj->Kind = ObjectKind::DetailObject;
        // Codes other than line, circle and arc become polygons, including polylines and filled
        // areas. Ignored entities pass through here too, so that their fields are consumed before
        // they are dropped.
        obj->Subkind = code == kDxfLineEntity     ? kSubkindDetailLine
                       : code == kDxfCircleEntity ? kSubkindDetailCircle
                       : code == kDxfArcEntity    ? kSubkindDetailArc
                                                  : kSubkindDetailPolygon;
    }
    obj->PlanBits = (int32_t)s->CurrentPlanBits;
    obj->IntParams[0] |= kDisplayBit;
    int32_t constant = 0, closed = 0, style = 0, option = 0;
    uint32_t fill = 0, line = 0;
    float width = 0.0f;
    if (!ReadInt(&constant) || ReadExchangeBytes(&fill, 4) != 4 || ReadExchangeBytes(&line, 4) != 4 ||
        !ReadInt(&closed) || !ReadFloat(&width) || !ReadInt(&style) || !ReadInt(&option)) {
        g_cutShort = true;
        return false;
    }
    obj->FillColour = ColourOfFile(fill);
    obj->LineColour = ColourOfFile(line);
    obj->Closed = closed != 0;
    // A width below 1 is stored as -1: 0 and 0.5 both become -1, while 12 stays 12.
    obj->LineWidth = width < 1.0f ? -1.0f : width;
    obj->LineStyle = LineStyleOfExportCode(style);
    // Only the low 16 bits count. Turning 1 into 2 undoes the mapping in WriteExportCircle.
    const int16_t low = (int16_t)(option & 0xFFFF);
    obj->Option = low == 1 ? 2 : low;
    return true;
}

bool ReadPoints(PlanObject* obj, int32_t code) {
    int32_t count = 0;
    // With 24 bytes left a count of 2 passes, while 3 would need 36 and ends the reading. The
    // product is formed in 64 bits so that a huge count cannot overflow and slip through. This
    // check is also why the reads in the loop go untested.
    if (!ReadInt(&count) || count < 0 || (uint64_t)count * kPointBytes > (uint64_t)DxfExchangeBytesLeft()) {
        g_cutShort = true;
        return false;
    }
    float first[3] = {};
    for (int32_t i = 0; i < count; ++i) {
        float p[3];
        ReadFloat(&p[0]);
        ReadFloat(&p[1]);
        ReadFloat(&p[2]);
        if (i == 0) {
            std::memcpy(first, p, sizeof first);
        }
        // A polyline that comes back to its first point is a closed one.
        if (code == kDxfPolylineEntity && i == count - 1 && count > 2 && std::fabs(p[0] - first[0]) < kClosingTolerance &&
            std::fabs(p[1] - first[1]) < kClosingTolerance && std::fabs(p[2] - first[2]) < kClosingTolerance) {
            // The repeated point is dropped and the flag replaces it: a triangle stored as four
            // points, the last within 0.005 of the first, becomes three points and closed.
            // Two-point polylines are left out, since dropping one would leave a single point.
            obj->Closed = 1;
            continue;
        }
        // The file's y is negated into the plan's depth and its third value becomes the height:
        // (10, -20, 0) gives X 10, Height 0 and Y 20.
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, p[0], p[2], -p[1], nullptr, nullptr, obj);
        if (point) {
            AppendPathPoint(point, obj);
        }
    }
    return true;
}

// The text fields after the insertion point: the text, its box from the measured size, its font.
bool ReadText(PlanObject* obj) {
    float height = 0.0f, angle = 0.0f;
    int32_t length = 0, justification = 0, reserved = 0;
    // The length is checked before anything is allocated or copied. A zero or negative length
    // passes and becomes a single blank below, so the text to be measured is not empty.
    if (!ReadFloat(&height) || !ReadFloat(&angle) || !ReadInt(&length) || length > DxfExchangeBytesLeft()) {
        g_cutShort = true;
        return false;
    }
    if (height < kLeastTextHeight) {
        height = kLeastTextHeight;
    }
    obj->Params[0] = angle;
    // Any angle other than exactly zero changes the kind; ReadDxfEntity therefore tests the
    // record's code, not the kind, to recognise a text.
    if (angle != 0.0f) {
        obj->Kind = ObjectKind::RotatedText;
    }
    char* text = static_cast<char*>(AllocRecord((size_t)(length > 0 ? length : 1) + 1, "TextString"));
    if (!text) {
        return false;
    }
    if (length < 1) {
        std::strcpy(text, " ");
    } else {
        ReadExchangeBytes(text, length);
        text[length] = '\0';
    }
    obj->KindData = text;
    if (!ReadInt(&justification) || !ReadInt(&reserved)) {
        g_cutShort = true;
        return false;
    }
    obj->IntParams[0] = justification;
    LOGFONTA* font = AllocRecordOf<LOGFONTA>("FontRecord");
    if (!font) {
        return false;
    }
    *font = g_App.currentTextFont;
    // A negative lfHeight asks Windows for the character height without the internal leading; 12.4
    // becomes -12.
    font->lfHeight = -(LONG)std::lround(height);
    obj->FontRecord = font;
    int textHeight = 0;
    const int width = MeasurePlanText(text, font, &textHeight);
    PathPoint* p = obj->FirstPoint;
    if (!p) {
        return false;
    }
    // With the point at (100, 200), measured width 50 and text height 12, z0 is 188, z1 is 175 and
    // x runs from 100 to 201.
    p->Y -= (float)textHeight;
    float x0 = p->X, x1 = x0 + 1.0f + 2.0f * (float)width;
    const float z0 = p->Y, z1 = z0 - 1.0f - (float)textHeight;
    // Justification 1 moves the box left by its full width and 2 by half of it. A box from 100 to
    // 201 becomes -1 to 100, or 49.5 to 150.5.
    const float shift = justification == 1 ? x1 - x0 : justification == 2 ? (x1 - x0) / 2.0f : 0.0f;
    x0 -= shift, x1 -= shift;
    // The box's corners, the insertion point taking the last place.
    const float corners[3][2] = {{x0, z1}, {x1, z1}, {x1, z0}};
    PathPoint* after = nullptr;
    // Each corner goes in after the one before it. If one cannot be made it is left out and
    // `after` stays on the last that was, so the order of the others holds.
    for (const auto& c : corners) {
        PathPoint* corner = CreatePathPoint(1, 0, 0, nullptr, c[0], p->Height, c[1], nullptr, nullptr, obj);
        if (corner) {
            InsertPathPointAfter(corner, obj, after);
            after = corner;
        }
    }
    p->X = x0;
    p->Y = z0;
    UpdateObjectBoundsAll(obj);
    // These must be set before ReadDxfEntity calls ResizeRectObject, which works from the two
    // RunTimeValues. The width is the measured one, not the wider box made above.
    obj->Params[1] = (float)width;
    obj->Params[2] = height;
    obj->RunTimeValues[kTextWidthValue] = (float)width;
    obj->RunTimeValues[kTextHeightValue] = height;
    return true;
}

// The curve inscribed in the box of the record's first two points, as a new object of the current
// layer; an arc from `start` through `sweep` degrees, open, else a closed circle.
PlanObject* RebuildCurve(PlanObject* record, bool arc) {
    // Takes over the record: it is discarded on failure as well as on success, so a caller must go
    // on with the returned object only.
    PathPoint* a = record->FirstPoint;
    PathPoint* b = a ? a->Next : nullptr;
    PathPoint* c = b ? b->Next : nullptr;
    DesignSettings* s = Settings();
    Document* doc = g_App.currentDocument;
    if (!a || !b || (arc && !c) || !s || !doc || !doc->activeLayer) {
        Discard(record);
        return nullptr;
    }
    // The values are copied out before the record is discarded, as its points must not be read
    // afterwards. Taking minimum and maximum lets the two corners come in any order.
    const float x1 = std::fmin(a->X, b->X), x2 = std::fmax(a->X, b->X);
    const float z1 = std::fmin(a->Y, b->Y), z2 = std::fmax(a->Y, b->Y);
    const float start = arc ? c->X : 0.0f;
    // An arc's third point carries angles, not a position: x is the start and y the sweep. A sweep
    // of 90 in the file was stored as -90 and is turned back here.
    const float sweep = arc ? -c->Y : 360.0f;  // the file's y, negated when it was read
    Discard(record);
    PlanObject* curve = CreateArcObject(x1, z1, x2, z2, start, sweep, 0.0f, kPlanViewPlane, kArcSpanDegrees);
    if (!curve) {
        return nullptr;
    }
    // A circle leaves out the curve's last point, since the closed polygon joins its end to its
    // start by itself. Five curve points thus become four.
    const int32_t count = arc ? curve->PointCount : curve->PointCount - 1;
    PlanObject* made = nullptr;
    if (count >= 2) {
        // One block holds three arrays of three floats per point. For four points the incoming
        // tangents start at float 12, the outgoing ones at 24, and the block has 36.
        float* arrays = static_cast<float*>(AllocRecord(sizeof(float) * 9 * (size_t)count, "ArcPoints"));
        if (arrays) {
            float* positions = arrays;
            float* tangentsIn = arrays + 3 * count;
            float* tangentsOut = arrays + 6 * count;
            int32_t i = 0;
            for (const PathPoint* p = curve->FirstPoint; p && i < count; p = p->Next, ++i) {
                const float at[3] = {p->X, p->Height, p->Y};
                std::memcpy(positions + 3 * i, at, sizeof at);
                std::memcpy(tangentsIn + 3 * i, p->ControlA, sizeof p->ControlA);
                std::memcpy(tangentsOut + 3 * i, p->ControlB, sizeof p->ControlB);
            }
            made = arc ? CreatePolylineObject(positions, nullptr, tangentsIn, tangentsOut, nullptr, nullptr, count,
                                              doc->activeLayer, 1)
                       : CreatePolygonObject(positions, nullptr, tangentsIn, tangentsOut, nullptr, nullptr, count,
                                             doc->activeLayer, 1);
            FreeRecord(arrays);
        }
    }
    // The curve served only as a source of points and tangents, so it is freed whether or not the
    // final object could be made.
    FreePlanObject(curve);
    if (made) {
        // Replaces the kind set by the polyline or polygon constructor, so that the curve counts
        // as a detail object like the other imported figures.
        made->Kind = ObjectKind::DetailObject;
        made->Subkind = arc ? kSubkindDetailArc : kSubkindDetailCircle;
        made->PlanBits = (int32_t)s->CurrentPlanBits;
        made->LineWidth = -1.0f;
        made->Option = 0;
        made->IntParams[0] |= kDisplayBit;
        made->IntParams[1] = 0;
    }
    return made;
}

} // namespace

int MeasurePlanText(const char* text, const LOGFONTA* font, int* height) {
    HWND view = PlanViewWindow();
    // Without a plan window the screen's device context serves instead. Each has its own release
    // call, so the test on `view` below must match this one.
    HDC dc = view ? GetPlanDC(view) : GetDC(nullptr);
    int measured = 0;
    if (dc) {
        measured = MeasureTextWidth(dc, text, font, height);
        if (view) {
            ReleasePlanDC(view, dc);
        } else {
            ReleaseDC(nullptr, dc);
        }
    }
    // Two units of margin are added and the result is at least 2: a measured 48 gives 50, and a
    // missing device context gives 2. In that last case height is left as the caller set it, so
    // callers should initialise it.
    measured += 2;
    return measured < 2 ? 2 : measured;
}

PlanObject* RebuildDxfCircle(PlanObject* record) {
    return record ? RebuildCurve(record, false) : nullptr;
}

PlanObject* RebuildDxfArc(PlanObject* record) {
    return record ? RebuildCurve(record, true) : nullptr;
}

PlanObject* ReadDxfEntity(Layer* layer) {
    // The open tag has already been consumed by the caller, so the next word is the entity code. A
    // null result does not by itself mean the file is damaged; only g_cutShort tells the loop to
    // stop.
    int32_t code = 0;
    if (!layer || !ReadInt(&code)) {
        return nullptr;
    }
    PlanObject* obj = CreatePlanObject(ObjectKind::DetailObject, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                       0, nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    if (!obj) {
        return nullptr;
    }
    // The object joins the layer before its fields are read, so every failure from here on has to
    // go through Discard rather than a plain return.
    AppendToLayer(obj, layer);
    bool complete = ReadHeader(obj, code) && ReadPoints(obj, code);
    if (complete) {
        UpdateObjectBoundsAll(obj);
        if (IsText(code)) {
            complete = ReadText(obj);
            if (complete) {
                ResizeRectObject(obj);
                obj->Closed = 1;
            }
        }
    }
    // An ignored entity is dropped only now, after its header and points were read, so that the
    // next record is found at the right place.
    if (!complete || code == kDxfIgnoredEntity) {
        Discard(obj);
        return nullptr;
    }
    if (obj->Kind == ObjectKind::DetailObject) {
        if (obj->Subkind == kSubkindDetailLine) {
            obj->IntParams[1] = kLineSlot;
        } else if (obj->Subkind == kSubkindDetailArc) {
            // The rebuilt curve replaces obj, and the old pointer is no longer valid. The result
            // may be null, which the check below catches.
            obj = RebuildDxfArc(obj);
        } else if (obj->Subkind == kSubkindDetailCircle) {
            obj = RebuildDxfCircle(obj);
        } else if (obj->Subkind == kSubkindDetailPolygon && obj->PointCount < 3) {
            // A polyline of two points, such as WriteExportStyledSegment writes, has no area and
            // is kept as a line.
            obj->Subkind = kSubkindDetailLine;
            obj->IntParams[1] = kLineSlot;
        }
    }
    if (!obj) {
        return nullptr;
    }
    // Objects left with a single point or none are discarded. A text passes because ReadText has
    // added the corners of its box.
    if (obj->PointCount > 1) {
        SetObjectSelected(obj, kSelectObjects, 0);
        g_tail = obj;
        return obj;
    }
    Discard(obj);
    return nullptr;
}

int ReadDxfExchangeRecords() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    // Settings() returns null when there is no document, so testing it first also guards the use
    // of doc after it.
    if (!s || !doc->activeLayer) {
        return 0;
    }
    const float zoom = s->PlanZoom;
    // The zoom is held at 1 while records are read and put back after the loop. A return added in
    // between would leave the view at the wrong zoom.
    s->PlanZoom = 1.0f;
    int made = 0;
    int32_t tag = 0;
    g_cutShort = false;
    // One walk to the last object replaces a walk per record. On an empty layer g_tail stays null
    // and the first object goes through AddObjectToLayer.
    g_tail = doc->activeLayer->FirstObject;
    while (g_tail && g_tail->Next) {
        g_tail = g_tail->Next;
    }
    // A record cut short ends the reading: what follows it cannot be trusted.
    while (!g_cutShort && DxfExchangeBytesLeft() >= 4 && ReadInt(&tag) && tag != kDxfFileEndTag) {
        // Other words, among them the close tag 1001 after each record, are passed over four bytes
        // at a time. An ignored or failed entity is not counted, but the loop goes on unless it
        // was cut short.
        if (tag == kDxfRecordOpenTag && ReadDxfEntity(doc->activeLayer)) {
            ++made;
        }
    }
    s->PlanZoom = zoom;
    // Cleared so that no pointer to an object is kept after the import, when the object may be
    // deleted.
    g_tail = nullptr;
    return made;
}

int ImportExchangeFile(const char* path) {
    Document* doc = g_App.currentDocument;
    // Opening comes last in the condition, so none of the other refusals leaves a file open.
    if (!doc || !doc->firstLayer || !path || !OpenDxfExchangeForReading(path)) {
        return 0;
    }
    // The old selection is dropped first because ReadDxfEntity selects each object it keeps. While
    // CenterDesignInBounds runs, the selection thus holds the imported objects, and it is cleared
    // again afterwards.
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    int made = 0;
    if (CheckDxfExchangeHeader()) {
        made = ReadDxfExchangeRecords();
        float box[4];
        CenterDesignInBounds(1, box);
        SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
        RedrawDesignViews();
    } else {
        ShowMessageBox(nullptr, GetLocalizedString("The version of the selected design is not supported."),
                       g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
    // Reached with a refused header as well, because a file left open would make the next import
    // or export fail to open its own. The result is not needed, since nothing was written.
    CloseDxfExchangeFile();
    return made;
}
