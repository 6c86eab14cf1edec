// Door and window symbols in the plan, on screen, on paper and in the DXF export.
#include "plan/drawing/opening_symbols.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_symbol_steps.h"
#include "plan/view/gdi_scopes.h"

using namespace plan_symbols;

namespace {

constexpr float kTwoPi = 6.2831853f;
// The blank reaches this far beyond each wall face; a window's box 4.
constexpr float kBlankBeyondFace = 3.0f;
constexpr float kWindowBeyondFace = 4.0f;
// The arc runs this far inside the opening's width; the leaf starts this far from the hinge and
// reaches as far beyond the width.
constexpr float kArcInset = 3.0f;
constexpr float kLeafGap = 5.0f;
constexpr float kArcLargestStep = 2.0f;
// This is a bit in the swing flags, tested with a mask, so other bits may be set beside it.
constexpr int16_t kSwingOpensForward = 4;
constexpr int kLeastSwingDegrees = 3;
constexpr int kMostForwardSwing = 180;
constexpr int kMostBackwardSwing = 179;

constexpr int16_t kPlainDoor = 500;
constexpr int16_t kOffsetPanelDoor = 502;
constexpr int16_t kHeightOutlineDoor = 503;
constexpr int16_t kOpeningOnlyDoorA = 504;
constexpr int16_t kOpeningOnlyDoorB = 505;
constexpr int16_t kPocketDoor = 510;
constexpr int16_t kFoldingDoor = 511;

// The exchange file's polyline records of these figures.
constexpr int32_t kPolylineEntity = 200;
constexpr int32_t kExportWhite = 0xFFFFFF;
constexpr int32_t kExportBlack = 0;
constexpr int32_t kExportSolid = 6;
constexpr int32_t kExportDashed = 13;

const COLORREF kHaloOuter = RGB(142, 221, 142);
const COLORREF kHaloInner = RGB(9, 200, 0);
const COLORREF kGlassLine = RGB(230, 230, 230);
const COLORREF kPaperWhite = RGB(255, 255, 255);

Pt Whole(Pt p) {
    // Adding a half before truncating rounds coordinates from zero up to the nearest whole number:
    // 2.4 becomes 2 and 2.5 becomes 3.
    return {std::trunc(p.x + 0.5f), std::trunc(p.y + 0.5f)};
}

// An offset made whole by truncating each of its parts, as the leaf's ends are placed.
Pt TruncatedPolar(float angle, float length) {
    const Pt p = Polar(angle, length);
    return {std::trunc(p.x), std::trunc(p.y)};
}

// What every door and window drawer reads: the opening's ends on the wall's centre line and half
// the wall's thickness, in display units.
struct Opening {
    // The settings and the record are borrowed from the document and the object, so an Opening
    // must not outlive the drawing call that filled it.
    const DesignSettings* settings;
    const OpeningRecord* record;
    Pt start, end;
    float half;
};

bool ReadOpening(HDC dc, PlanObject* obj, Opening* opening) {
    const Document* doc = g_App.currentDocument;
    if (!dc || !obj || !doc || !doc->settings) {
        return false;
    }
    // An opening can be drawn only with its record, its wall and two points. All are checked
    // before the result is written, so a false return leaves it unfilled and callers must stop
    // there.
    const OpeningRecord* record = OpeningRecordOf(obj);
    const PlanObject* wall = obj->Parent;
    const PathPoint* s = obj->FirstPoint;
    const PathPoint* e = s ? s->Next : nullptr;
    if (!record || !wall || !e) {
        return false;
    }
    opening->settings = doc->settings;
    opening->record = record;
    opening->start = {s->X, s->Y};
    opening->end = {e->X, e->Y};
    // The wall's LineWidth is its thickness in plan units. It is converted first and then halved,
    // giving the distance from the centre line to either face.
    opening->half = PlanUnitsToDisplay(wall->LineWidth, doc->settings, false) / 2.0f;
    return true;
}

HDC Target(HDC dc) {
    return g_App.printMode && g_App.printDC ? g_App.printDC : dc;
}

// The selection highlight redraws a door in its own pen over the symbol.
bool HighlightOverride() {
    return g_App.highlightPenActive && !g_App.printMode;
}

COLORREF LineColour(const Opening& o) {
    return HighlightOverride() ? PlanDeviceColour(g_App.highlightPenColour) : PlanDeviceColour(o.settings->ForegroundColor);
}

int LineWidth() {
    return HighlightOverride() ? g_App.highlightPenWidth : 1;
}

COLORREF BlankColour(const Opening& o) {
    // Paper has no plan background, so the blank is white there; on screen it takes the design's
    // background to look like a gap in the wall.
    return g_App.printMode ? kPaperWhite : PlanDeviceColour(o.settings->BackgroundColor);
}

// A pen or brush made for one drawing step, selected for the life of the returned scope; one that
// could not be made leaves the context's own in place.
SelectedGdiObject Pen(HDC dc, int style, int width, COLORREF colour) {
    return SelectedGdiObject(dc, dc ? CreatePen(style, width, colour) : nullptr, true);
}

SelectedGdiObject Brush(HDC dc, COLORREF colour) {
    return SelectedGdiObject(dc, dc ? CreateSolidBrush(colour) : nullptr, true);
}

// The plan segment step: projected, on paper scaled, on screen haloed for an object with a green
// tip, in the pen the context holds.
void Segment(HDC dc, Pt a, Pt b) {
    // Projected points are ordered x, height, y, so the plan's y goes into the third place and the
    // height stays 0.
    const float first[3] = {a.x, 0.0f, a.y};
    const float second[3] = {b.x, 0.0f, b.y};
    StrokePlanSegment(dc, first, second);
}

// A corner of a filled figure by the segment step's rules.
POINT Corner(Pt p) {
    float at[2];
    ProjectPlanPoint(p.x, 0.0f, p.y, true, at);
    return {RoundToDevice(at[0]), RoundToDevice(at[1])};
}


// The hinge and the far end of the opening, kept while a swing is exported: the swing's polyline
// ends with them.
Pt g_exportedHinge = {0.0f, 0.0f};
Pt g_exportedFarEnd = {0.0f, 0.0f};

// These styles have a hinged leaf and an arc. For them the record's swingOrOffset is read as an
// angle; for the other styles DrawDoorOpening does not use it.
bool IsSwingStyle(int16_t style) {
    switch (style) {
    case 501: case 506: case 507: case 508: case 509: case 512: case 513:
        return true;
    default:
        return false;
    }
}

void DrawBlank(HDC dc, PlanObject* door, const Opening& o, Pt hinge, Pt farEnd, float angle) {
    const Pt normal = Polar(angle + kHalfPi, 1.0f);
    // With a half thickness of 3 the blank reaches 6 to either side of the centre line, 12 in all,
    // so the lines of both wall faces are covered.
    const float reach = o.half + kBlankBeyondFace;
    const Pt corners[4] = {hinge + reach * normal, farEnd + reach * normal, farEnd - reach * normal,
                           hinge - reach * normal};
    HDC target = Target(dc);
    {
        // Pen and brush share the colour, otherwise the blank would show an outline of its own
        // across the wall.
        const COLORREF blank = BlankColour(o);
        const SelectedGdiObject pen = Pen(target, PS_SOLID, 1, blank);
        const SelectedGdiObject brush = Brush(target, blank);
        const POINT polygon[4] = {Corner(corners[0]), Corner(corners[1]), Corner(corners[2]), Corner(corners[3])};
        Polygon(target, polygon, 4);
    }
    if (g_App.dxfExportActive) {
        g_App.exportCurrentObject = door;
        ExportPolyline(corners, 4, kExportWhite, true, kExportSolid, false);
    }
}

void DrawHeaderOrThreshold(HDC dc, const Opening& o, Pt hinge, Pt farEnd, float angle) {
    const SelectedGdiObject pen = Pen(Target(dc), PS_DOT, LineWidth(), LineColour(o));
    switch (o.record->style) {
    case kPlainDoor: case kOpeningOnlyDoorA: case kOpeningOnlyDoorB: {
        // A header over the opening: the wall's two faces run on across it, dotted.
        const Pt face = o.half * Polar(angle + kHalfPi, 1.0f);
        Segment(dc, hinge + face, farEnd + face);
        Segment(dc, hinge - face, farEnd - face);
        break;
    }
    // These styles draw their own panels along the opening, so a line on the centre would run
    // through them.
    case kOffsetPanelDoor: case kPocketDoor: case kFoldingDoor:
        break;
    default:
        // The remaining styles, the swinging ones among them, get one dotted line along the wall's
        // centre from end to end.
        Segment(dc, hinge, farEnd);
        break;
    }
}

} // namespace

void DrawDoorPlanSymbol(HDC dc, PlanObject* door, int32_t flags, const DragRecord* drag) {
    const Document* doc = g_App.currentDocument;
    const OpeningRecord* record = door ? OpeningRecordOf(door) : nullptr;
    if (!dc || !doc || !doc->settings || !record) {
        return;
    }
    // The opening has to come first: its blank is a filled polygon and would wipe out panels drawn
    // before it.
    DrawDoorOpening(dc, door, flags, drag);
    switch (record->style) {
    case kOffsetPanelDoor: DrawDoorOffsetPanels(dc, door, flags, drag); break;
    case kHeightOutlineDoor: DrawDoorHeightOutline(dc, door, flags, drag); break;
    case kPocketDoor: DrawDoorPocketPanel(dc, door, flags, drag); break;
    case kFoldingDoor: DrawDoorFoldLines(dc, door, flags, drag); break;
    // Swinging doors need nothing more, as DrawDoorOpening has already drawn their leaf and arc;
    // the plain openings consist of the blank and header alone.
    default: break;
    }
}

void DrawDoorOpening(HDC dc, PlanObject* door, int32_t, const DragRecord*) {
    Opening o;
    if (!ReadOpening(dc, door, &o)) {
        return;
    }
    const bool flipped = o.record->flip != 0;
    // The flip decides which end carries the hinge. With flip 0 the hinge is at the opening's
    // second point and the angle below runs from there back to the first.
    const Pt hinge = flipped ? o.start : o.end;
    const Pt farEnd = flipped ? o.end : o.start;
    const Pt hingeWhole = Whole(hinge);
    const Pt farWhole = Whole(farEnd);
    float width;
    const float angle = AngleFrom(hinge, farEnd, &width);
    const bool swings = IsSwingStyle(o.record->style);
    // The leaf's direction is the wall's angle plus the record's swing, both in radians. Its
    // length is the opening's width, so a closed leaf would just span the opening.
    const Pt leafEnd = swings ? hingeWhole + TruncatedPolar(angle + o.record->swingOrOffset, width) : hingeWhole;

    // The highlight pass runs over a symbol that is already there; a blank at this point would
    // erase it.
    if (!g_App.highlightPenActive) {
        DrawBlank(dc, door, o, hinge, farEnd, angle);
    }
    DrawHeaderOrThreshold(dc, o, hinge, farEnd, angle);
    if (swings) {
        // The exact ends are stored just before the call because DrawDoorSwing receives whole
        // coordinates only, while the exported polyline is to end on the true ones. A direct call
        // of DrawDoorSwing during an export would use the ends stored last.
        g_exportedHinge = hinge;
        g_exportedFarEnd = farEnd;
        // The values were made whole above, so the casts drop no fraction.
        const POINT p = {(LONG)hingeWhole.x, (LONG)hingeWhole.y};
        const POINT q = {(LONG)farWhole.x, (LONG)farWhole.y};
        const POINT w = {(LONG)leafEnd.x, (LONG)leafEnd.y};
        DrawDoorSwing(dc, p, q, w, angle, width, o.record->optionA, LineColour(o));
    }
}

void DrawDoorSwing(HDC dc, POINT hinge, POINT farEnd, POINT leafEnd, float wallAngle, float width,
                   int16_t swingFlags, COLORREF colour) {
    (void)farEnd;
    if (!dc || !g_App.currentDocument) {
        return;
    }
    const Pt h = {(float)hinge.x, (float)hinge.y};
    const Pt w = {(float)leafEnd.x, (float)leafEnd.y};
    // The arc's square around the hinge, made whole side by side, then drawn 3 inside the width.
    const float rect[4] = {std::trunc(h.y - width) + kArcInset, std::trunc(h.x - width) + kArcInset,
                           std::trunc(h.y + width) - kArcInset, std::trunc(h.x + width) - kArcInset};
    // The angle is measured again from the whole points instead of being passed in, so the arc
    // ends where the drawn leaf lies.
    float leafAngle = AngleFrom(h, w);
    float startDegrees = wallAngle * kDegreesPerRadian;
    // The arc's start is brought to a positive angle: -90 becomes 270.
    if (startDegrees < 0.0f) {
        startDegrees += 360.0f;
    }
    // The leaf runs from 5 off the hinge to 5 beyond the opening's width.
    const Pt tip = h + TruncatedPolar(leafAngle, width + kLeafGap);
    // The near end is found by going back from the tip. With a width of 30 along an axis the tip
    // lies 35 from the hinge, and going back 35 - 5 = 30 stops 5 short of the hinge.
    float farLength;
    const float back = AngleFrom(tip, h, &farLength);
    const Pt nearEnd = tip + TruncatedPolar(back, farLength - kLeafGap);

    float wall = wallAngle;
    // Both angles are brought down by a full turn when they exceed half a turn. Otherwise a wall
    // at 350 degrees and a leaf at 10 would seem 340 apart instead of 20.
    if (leafAngle > kPi) {
        leafAngle -= kTwoPi;
    }
    if (wall > kPi) {
        wall -= kTwoPi;
    }
    // The sweep is first made positive and then, without the forward bit, turned into the backward
    // way round. Wall 0 and leaf 90 give 90 with the bit and -270 without; wall 0 and leaf 270
    // give 270 with it and -90 without.
    float sweep = (leafAngle - wall) * kDegreesPerRadian;
    if (sweep < 0.0f) {
        sweep += 360.0f;
    }
    if (!(swingFlags & kSwingOpensForward)) {
        sweep -= 360.0f;
    }
    const int turn = (int)std::trunc(sweep + 0.5f);
    const bool forward = turn >= kLeastSwingDegrees && turn <= kMostForwardSwing;
    const bool backward = turn >= -kMostBackwardSwing && turn <= -kLeastSwingDegrees;
    // A sweep outside both ranges draws nothing, neither arc nor leaf. This catches a nearly
    // closed door and also a flag that disagrees with the leaf's side, such as the 270 and -270
    // above.
    if (!forward && !backward) {
        return;
    }
    const int penWidth = HighlightOverride() ? g_App.highlightPenWidth : 1;
    const SelectedGdiObject pen = Pen(Target(dc), PS_SOLID, penWidth, colour);
    int32_t count = 0;
    if (!g_App.dxfExportActive) {
        SampleArcPoints(dc, rect, startDegrees, sweep, 2, 0.0f, nullptr, nullptr, nullptr, 1, &count, 0,
                        kArcLargestStep);
    } else {
        // Collecting is switched on before the arc is sampled and off after the record is written.
        // In between, the arc's points and the tail are gathered into a single polyline.
        g_App.exportCollecting = 1;
        SampleArcPoints(dc, rect, startDegrees, sweep, 2, 0.0f, nullptr, nullptr, nullptr, 1, &count, 0,
                        kArcLargestStep);
        // After the arc the polyline goes to the far end, along the opening to the hinge and out
        // to the leaf's tip, so arc, threshold and leaf form one exported figure.
        const Pt tail[3] = {g_exportedFarEnd, g_exportedHinge, tip};
        for (const Pt& p : tail) {
            AddExportPolylinePoint(p.x, p.y, p.x, p.y);
        }
        const ExportPolylineRecord record = {kPolylineEntity, 0, kExportWhite, 0, 0.0f, kExportSolid, 0};
        WriteExportPolyline(&record);
        g_App.exportCollecting = 0;
    }
    Segment(dc, nearEnd, tip);
}

void DrawDoorOffsetPanels(HDC dc, PlanObject* door, int32_t, const DragRecord*) {
    Opening o;
    if (!ReadOpening(dc, door, &o)) {
        return;
    }
    const bool flipped = o.record->flip != 0;
    // The base end is the opposite of the hinge in DrawDoorOpening: with flip 0 it is the first
    // point here.
    const Pt b0 = flipped ? o.end : o.start;
    const Pt b1 = flipped ? o.start : o.end;
    float length;
    const float angle = AngleFrom(b0, b1, &length);
    const Pt middle = b0 + Polar(angle, length / 2.0f);
    // The two panels lie on opposite sides of the centre line, each reaching to a wall face. For
    // an opening from (0, 0) to (40, 0) and a half thickness of 3, the first covers x 0 to 20 and
    // y 0 to 3, the second x 10 to 30 and y -3 to 0.
    const Pt out = Polar(angle + kHalfPi, o.half);
    const Pt quarter = b0 + Polar(angle, length / 4.0f);
    const Pt threeQuarters = b0 + Polar(angle, 3.0f * length / 4.0f);
    const Pt in = Polar(angle - kHalfPi, o.half);
    {
        const SelectedGdiObject pen = Pen(Target(dc), PS_SOLID, LineWidth(), LineColour(o));
        Segment(dc, middle + out, middle);
        Segment(dc, middle + out, b0 + out);
        Segment(dc, middle, b0);
        Segment(dc, b0 + out, b0);
        Segment(dc, quarter + in, quarter);
        Segment(dc, quarter + in, threeQuarters + in);
        Segment(dc, quarter, threeQuarters);
        Segment(dc, threeQuarters + in, threeQuarters);
    }
    if (g_App.dxfExportActive) {
        // The corners are listed round each panel, unlike the segments above, which are drawn in
        // no connected order.
        const Pt first[4] = {middle + out, middle, b0, b0 + out};
        ExportPolyline(first, 4, kExportWhite, true, kExportSolid, true);
        const Pt second[4] = {quarter + in, quarter, threeQuarters, threeQuarters + in};
        ExportPolyline(second, 4, kExportBlack, true, kExportSolid, false);
    }
}

void DrawDoorHeightOutline(HDC dc, PlanObject* door, int32_t, const DragRecord*) {
    Opening o;
    if (!ReadOpening(dc, door, &o)) {
        return;
    }
    const float angle = AngleFrom(o.start, o.end);
    // The flip picks the side of the wall and the door's height sets how far the outline stands
    // off. From (0, 0) to (36, 0) with flip 0 and height 80 the offset is (0, -80).
    const Pt out = Polar(o.record->flip ? angle + kHalfPi : angle - kHalfPi, o.record->height);
    {
        const SelectedGdiObject pen = Pen(Target(dc), PS_DASH, LineWidth(), LineColour(o));
        // Three sides are enough on the plan, since DrawDoorOpening has already drawn a dotted
        // line along the fourth. The exported outline has all four corners.
        Segment(dc, o.start, o.start + out);
        Segment(dc, o.end, o.end + out);
        Segment(dc, o.start + out, o.end + out);
    }
    if (g_App.dxfExportActive) {
        const Pt outline[4] = {o.start, o.start + out, o.end + out, o.end};
        ExportPolyline(outline, 4, kExportBlack, true, kExportDashed, false);
    }
}

void DrawDoorPocketPanel(HDC dc, PlanObject* door, int32_t, const DragRecord*) {
    Opening o;
    if (!ReadOpening(dc, door, &o)) {
        return;
    }
    const bool flipped = o.record->flip != 0;
    const Pt b0 = flipped ? o.start : o.end;
    const Pt b1 = flipped ? o.end : o.start;
    float length;
    const float angle = AngleFrom(b0, b1, &length);
    // The pocket lies half an opening beyond b0, inside the wall.
    const Pt pocket = b0 + Polar(AngleFrom(b1, b0), length / 2.0f);
    const Pt middle = b0 + Polar(angle, length / 2.0f);
    // The panel is half as thick as the wall, a quarter to either side of the centre line, so it
    // stays between the faces.
    const Pt side = Polar(angle + kHalfPi, o.half / 2.0f);
    HDC target = Target(dc);
    {
        // The hidden half is drawn in the blank's colour so that it shows up against the filled
        // wall body. During the highlight both halves take the highlight colour.
        const COLORREF pocketColour = HighlightOverride() ? LineColour(o) : BlankColour(o);
        const SelectedGdiObject pen = Pen(target, PS_SOLID, LineWidth(), pocketColour);
        Segment(dc, pocket + side, pocket - side);
        Segment(dc, pocket + side, b0 + side);
        Segment(dc, pocket - side, b0 - side);
    }
    {
        const SelectedGdiObject pen = Pen(target, PS_SOLID, LineWidth(), LineColour(o));
        // There is no line across at b0, so this visible half runs on into the hidden one. For an
        // opening from (0, 0) to (40, 0) with b0 at the origin, the panel reaches from x = -20 to
        // x = 20, the opening's full width.
        Segment(dc, middle + side, middle - side);
        Segment(dc, middle + side, b0 + side);
        Segment(dc, middle - side, b0 - side);
    }
    if (g_App.dxfExportActive) {
        // The export has one box for the whole panel, from the pocket's end to the middle of the
        // opening, without the change of colour at b0.
        const Pt outline[4] = {pocket + side, pocket - side, middle - side, middle + side};
        ExportPolyline(outline, 4, kExportBlack, true, kExportSolid, false);
    }
}

void DrawDoorFoldLines(HDC dc, PlanObject* door, int32_t, const DragRecord*) {
    Opening o;
    if (!ReadOpening(dc, door, &o)) {
        return;
    }
    float length;
    const float angle = AngleFrom(o.start, o.end, &length);
    const Pt tip = o.start + Polar(angle, 0.8f * length);
    const float outward = o.record->flip ? angle + kHalfPi : angle - kHalfPi;
    // The knee lies above the middle of the stretch from start to tip, so both leaves are equally
    // long. For an opening from (0, 0) to (50, 0) with flip 0, the knee is at (20, -10) and the
    // tip at (40, 0).
    const Pt knee = o.start + Polar(angle, 0.4f * length) + Polar(outward, 0.2f * length);
    {
        const SelectedGdiObject pen = Pen(Target(dc), PS_SOLID, LineWidth(), LineColour(o));
        Segment(dc, o.start, knee);
        Segment(dc, knee, tip);
    }
    if (g_App.dxfExportActive) {
        // The fold is exported as an open line of three points, since start and tip are not
        // joined.
        const Pt fold[3] = {o.start, knee, tip};
        ExportPolyline(fold, 3, kExportBlack, false, kExportSolid, false);
    }
}

void DrawWindowPlanSymbol(HDC dc, PlanObject* window, const RECT*, int32_t, const DragRecord*) {
    Opening o;
    // The symbol belongs to the plan view without perspective. The opening is read last, after the
    // cheaper view tests have passed.
    if (GetViewDirectionCommand() != kPlanViewCommand || g_App.perspectiveFlag || !ReadOpening(dc, window, &o)) {
        return;
    }
    float length;
    const float angle = AngleFrom(o.end, o.start, &length);
    const Pt normal = Polar(angle + kHalfPi, 1.0f);
    const float reach = o.half + kWindowBeyondFace;
    // The box goes round its four corners and reaches 4 beyond each face: a half thickness of 3
    // gives 7 to either side, enough to cover the face lines.
    const Pt corners[4] = {o.end + reach * normal, o.start + reach * normal, o.start - reach * normal,
                           o.end - reach * normal};
    // The corners are projected once, so the halo strokes and the final outline fall on exactly
    // the same device points.
    const POINT box[4] = {Corner(corners[0]), Corner(corners[1]), Corner(corners[2]), Corner(corners[3])};
    HDC target = Target(dc);
    {
        const SelectedGdiObject brush = Brush(target, BlankColour(o));
        if (!g_App.printMode && ObjectBeingDrawnHasGreenTip()) {
            {
                // The halo is stroked from the widest pen to the narrowest, 7, 5 and then 1, all
                // centred on the same edge. In the reverse order the wide stroke would hide the
                // others.
                const SelectedGdiObject halo = Pen(target, PS_SOLID, 7, kHaloOuter);
                Polygon(target, box, 4);
            }
            const SelectedGdiObject halo = Pen(target, PS_SOLID, 5, kHaloInner);
            Polygon(target, box, 4);
        }
        const SelectedGdiObject pen = Pen(target, PS_SOLID, 1, PlanDeviceColour(o.settings->ForegroundColor));
        Polygon(target, box, 4);
    }
    // The glass line is left off paper and is not part of the exported figure, which consists of
    // the box alone.
    if (!g_App.printMode) {
        // The glass runs along the centre line, a unit short of each end.
        const Pt along = Polar(angle, 1.0f);
        const float from[3] = {o.end.x + along.x, 0.0f, o.end.y + along.y};
        const float to[3] = {o.start.x - along.x, 0.0f, o.start.y - along.y};
        POINT a, b;
        // No line is drawn when the projection reports that the segment cannot be shown, as the
        // two points are then not to be used.
        if (ProjectPlanSegment(from, to, &a, &b, dc)) {
            const SelectedGdiObject glass = Pen(dc, PS_DOT, 1, kGlassLine);
            MoveToEx(dc, a.x, a.y, nullptr);
            LineTo(dc, b.x, b.y);
        }
    }
    if (g_App.dxfExportActive) {
        g_App.exportCurrentObject = window;
        ExportPolyline(corners, 4, kExportWhite, true, kExportSolid, false);
    }
}
