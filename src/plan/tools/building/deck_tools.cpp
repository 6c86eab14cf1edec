// The deck tools: decks drawn or traced along walls, and deck cut-outs.
#include "plan/tools/building/deck_tools.h"

#include <windows.h>

#include "building/generation/child_regeneration.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/deck_wall_trace.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/object_deletion.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "io/shape_conversion.h"
#include "io/undo_ring.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

// Stands for "no colour": decks and cut-outs get it in their colour fields, with all three
// channels at 0xFFFF.
constexpr RGB16 kUnset = {0xFFFF, 0xFFFF, 0xFFFF};
// Shared by decks and deck cut-outs, so both land on the same plan.
constexpr int32_t kDeckPlanBits = 64;
constexpr int32_t kDeckStyle = 1301;
constexpr int32_t kDeckBoardTexture = 2300;
constexpr int32_t kDeckFrameTexture = 2210;
// The same number as kDeckStyle, but for another field: the style goes into a deck's Material,
// this into a cut-out's Material2 and its points. Changing one does not call for changing the
// other.
constexpr int32_t kDeckCutTexture = 1301;
constexpr int32_t kDeckCutoutSubkind = 51;

// A drawn deck's side flags: rail and post with the Deck tool; skirting when the design has it.
constexpr int32_t kDrawnRailingFlags = 0x21;
// Combined with the railing flags by OR: a deck with rail, post and skirting has 0x21 | 4 = 0x25
// on every side.
constexpr int32_t kSkirtingFlag = 4;

// Press and release closer than this (window pixels) are a click: the trace tools make no deck.
constexpr float kTraceDragDistance = 20.0f;
// The arrow that shows which way the deck goes out from the wall.
constexpr float kArrowStroke = 75.0f;
// In radians: 0.5236 is 30 degrees.
constexpr float kArrowSpread = 0.5236f;
constexpr float kFeedbackDimensionOffset = 5.0f;

constexpr char kBuildDeckCaption[] = "Build Deck";
constexpr char kTracePressHelp[] = "Please click-and-drag outward on a wall segment, to create the deck.";
constexpr char kCustomTracePressHelp[] =
    "Please click-and-drag on a wall segment. Drag in the direction to create the deck.";

// Null without an open document as well as without settings, so callers need only one check.
const DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Takes plan (x, y) pairs and widens them to the (x, height, y) triples the plan stroke expects,
// with height 0.
void Stroke(HDC dc, const float* a, const float* b) {
    const float from[3] = {a[0], 0.0f, a[1]};
    const float to[3] = {b[0], 0.0f, b[1]};
    StrokePlanSegment(dc, from, to);
}

void Dimension(HDC dc, const float* a, const float* b) {
    DrawDimensionBetweenPoints(dc, a, b, a, b, 0, kFeedbackDimensionOffset, 1, 0, 0.0f, 0, nullptr);
}

// Two strokes from `tip` back towards `towards`, 30 degrees either side.
void Arrow(HDC dc, const float* tip, const float* towards) {
    float unused = 0.0f;
    // The angle runs from the tip back to `towards`, so the head points away from `towards`. With
    // a stroke of 75 and 30 degrees of spread, each barb ends about 65 back along the line and
    // 37.5 to its side. The distance between the two points does not change the size of the head.
    const float angle = VectorAngleAndLength(tip[0], tip[1], towards[0], towards[1], &unused);
    for (float spread : {kArrowSpread, -kArrowSpread}) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle + spread, kArrowStroke, &dx, &dy);
        const float end[2] = {tip[0] + dx, tip[1] + dy};
        Stroke(dc, tip, end);
    }
}

// Four of the strokes close a four-sided figure through orr, ol, sl and sr; the fifth runs from s
// to o and carries the arrow head at o.
void DrawTraceFeedback(HDC dc, const DeckTraceFrame& f) {
    Stroke(dc, f.o, f.s);
    Stroke(dc, f.orr, f.sr);
    Stroke(dc, f.ol, f.sl);
    Stroke(dc, f.orr, f.ol);
    Stroke(dc, f.sl, f.sr);
    Dimension(dc, f.s, f.o);
    Dimension(dc, f.orr, f.ol);
    Arrow(dc, f.o, f.s);
}

void DrawDirectionFeedback(HDC dc, const DeckTraceDirection& d) {
    Stroke(dc, d.end, d.start);
    Arrow(dc, d.end, d.start);
    Dimension(dc, d.start, d.end);
}

// Looks the text up in the current language at the moment of showing, so callers pass the
// untranslated constants. The box is modal: the call returns only when the user has dismissed it.
void Tell(const char* text) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), g_App.messageCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// Every pointer that ReadTraceDrag follows is tested here first; a press on a wall without both
// segment ends is refused like a press elsewhere.
bool PressedOnWallSegment(const HitRecord& hit) {
    return hit.hit && hit.onSegment && hit.object && hit.point && hit.nextPoint &&
           hit.object->Kind == ObjectKind::Wall;
}

// Each trace tool is armed by its press and disarmed by its message or its release.
bool g_traceArmed = false;
bool g_customTraceArmed = false;

// The pressed wall segment's ends, the press and the cursor, in plan (x, y), refused with the
// tool's message (once: the tool disarms) when the press was not on a wall segment.
struct TraceDrag {
    float press[2], cursor[2], a[2], b[2];
};
// Fills `drag` only when it returns true. The press point is stored as (x, height, y), which is
// why its elements 0 and 2 are taken. On false the caller just returns: the tool is now disarmed,
// and its next call without a new press takes the disarmed branch, which ends the trace.
bool ReadTraceDrag(const HitRecord& hit, float x, float y, bool* armed, const char* help, TraceDrag* drag) {
    if (!PressedOnWallSegment(hit)) {
        *armed = false;
        // Both this and the disarming come before the message, because a message box runs its own
        // message loop and the handler could be called again while it is open.
        g_ToolPress.nothingMade = 1;
        Tell(help);
        return false;
    }
    *drag = {{g_ToolTrack.pressPoint[0], g_ToolTrack.pressPoint[2]},
             {x, y},
             {hit.point->X, hit.point->Y},
             {hit.nextPoint->X, hit.nextPoint->Y}};
    return true;
}

// The end of a trace tool's use: the drag state cleared, the capture given up, the views redrawn.
void EndTrace(bool revert) {
    if (revert) {
        RevertToSelectTool(1);
    }
    g_App.toolDragging = 0;
    EndToolCapture();
    RedrawDesignViews();
}

// Measured in window pixels rather than plan units, so the line between a click and a drag does
// not shift with the zoom.
float WindowDistance(int32_t windowX, int32_t windowY) {
    return Distance2D((float)g_ToolTrack.pressWindowPoint[0], (float)g_ToolTrack.pressWindowPoint[1], (float)windowX,
                      (float)windowY);
}

// The deck is its own undo step; the drag loop then stores none of its own.
void StoreDeckStep() {
    StoreUndoState(GetLocalizedString(kBuildDeckCaption));
    g_ToolPress.nothingMade = 1;
}

// The last step for every deck made here: the deck fields and side flags must already be final,
// since the parts and the 3D form are built from the deck as it stands.
void BuildDeck(PlanObject* deck) {
    ApplyFramingDefaults(deck, nullptr);
    RegenerateDeck(deck);
    RebuildObject3D(deck);
}

} // namespace

// Because side flags are left alone, callers may set them before this call, as CreateTracedDeck
// does, or after it, as InitDeckObject does.
void ApplyDeckFields(PlanObject* deck, const DesignSettings* s) {
    if (!deck || !s) {
        return;
    }
    deck->Kind = ObjectKind::Deck;
    deck->PlanBits = kDeckPlanBits;
    deck->Closed = 1;
    deck->LineColour = deck->FillColour = kUnset;
    deck->Material = kDeckStyle;
    deck->Material2 = kDeckBoardTexture;
    deck->Material3 = deck->Material4 = deck->Material5 = kDeckFrameTexture;
    deck->Colour2 = deck->Colour3 = deck->Colour4 = deck->Colour5 = kUnset;
    for (int i = 0; i < 4; i++) {
        deck->TextureScales[i][0] = deck->TextureScales[i][1] = 100;
    }
    // Age carries the choice of steps on a deck: 0 for open, 1 for closed.
    deck->Age = s->DeckOpenSteps ? 0.0f : 1.0f;
    UpdateTextureProjection(deck);
    AssignRowLengths(deck);
    // Sets one bit and keeps whatever others the outline already has.
    deck->IntParams[0] |= 1;
    deck->Params[0] = s->DeckHeight;
    deck->Params[1] = s->DeckBalusterSpacing;
    // Params[0] keeps the design's own number, while the point heights take this converted value;
    // the two can differ.
    const float h = PlanUnitsToDisplay(s->DeckHeight, s, false);
    SetOutlinePointTextures(deck, kDeckBoardTexture);
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        // A point height of -h lies h above the floor.
        p->Height = -h;
        p->SegmentParams[0] = s->DeckHandrailHeight;
    }
}

void InitDeckObject(PlanObject* obj) {
    const DesignSettings* s = Settings();
    if (!obj || !s) {
        return;
    }
    ApplyDeckFields(obj, s);
    // The result depends on the tool that is current at the time of the call, so this must run
    // before any switch back to the select tool.
    const int32_t flags =
        (g_App.currentToolId == kDeckTool ? kDrawnRailingFlags : 0) | (s->DeckSkirting ? kSkirtingFlag : 0);
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // A plain assignment: flags the sides had before are replaced, not added to.
        p->SegmentFlags = flags;
    }
    BuildDeck(obj);
}

// Builds the outline through the step function: 1 starts the object from a null deck, 2 adds a
// point and 3 finishes. Each step's return value replaces `deck`, and a null ends the work.
PlanObject* CreateTracedDeck(const std::vector<DeckTracePoint>& outline, Layer* layer, const DesignSettings* s) {
    if (!layer || !s || outline.size() < 3) {
        return nullptr;
    }
    PlanObject* deck = nullptr;
    for (size_t i = 0; i < outline.size(); i++) {
        const DeckTracePoint& p = outline[i];
        deck = BuildPolylineStep(deck, p.x, 0.0f, p.y, layer, i == 0 ? 1 : 2, 0);
        if (!deck) {
            return nullptr;
        }
        // Marked as each point is added. An edge that is neither Wall nor Open passes false for
        // both. ApplyDeckFields below does not touch these flags, so they survive until the parts
        // are built.
        MarkDeckSide(s, deck, p.edge == DeckTraceEdge::Wall, p.edge == DeckTraceEdge::Open);
    }
    BuildPolylineStep(deck, 0.0f, 0.0f, 0.0f, layer, 3, 0);
    ApplyDeckFields(deck, s);
    BuildDeck(deck);
    return deck;
}

// Takes over an outline that is too short: it is freed here, so the caller must not use its
// pointer after a null result. With null settings nothing is freed and the outline stays with the
// caller.
PlanObject* FinishDeckCutout(PlanObject* outline, const DesignSettings* s) {
    if (!outline || !s) {
        return nullptr;
    }
    if (outline->PointCount < 3) {
        FreePlanObject(outline);
        return nullptr;
    }
    outline->Kind = ObjectKind::Cutout;
    outline->Subkind = kDeckCutoutSubkind;
    outline->PlanBits = kDeckPlanBits;
    outline->Closed = 1;
    outline->Material = 0;
    outline->Material2 = kDeckCutTexture;
    outline->Material3 = 0;
    outline->Colour2 = outline->Colour3 = kUnset;
    outline->IntParams[0] |= 1;
    // A cut-out keeps its thickness in Params[2], whereas a deck has its height in Params[0].
    outline->Params[2] = s->DeckHeight;
    for (int i = 0; i < 2; i++) {
        outline->TextureScales[i][0] = outline->TextureScales[i][1] = 100;
    }
    UpdateTextureProjection(outline);
    AssignRowLengths(outline);
    SetOutlinePointTextures(outline, kDeckCutTexture);
    ApplyFramingDefaults(outline, nullptr);
    RegenerateSideStrips(outline);
    RebuildObject3D(outline);
    return outline;
}

void DeckPolygonTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    if (!Settings()) {
        return;
    }
    // Runs in every phase to carry on the point entry; its result is used only at the release.
    PlanObject* outline = RunPointEntryTool(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::Deck);
    if (phase != kToolRelease) {
        return;
    }
    if (!outline || outline->PointCount < 3) {
        if (outline) {
            DeletePlanObject(outline);
        }
        g_ToolPress.nothingMade = 1;
        return;
    }
    InitDeckObject(outline);
}

void DeckCutoutTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const DesignSettings* s = Settings();
    if (!s) {
        return;
    }
    // The points are entered as a Floor outline; FinishDeckCutout then turns the object into a
    // Cutout.
    PlanObject* outline = RunPointEntryTool(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::Floor);
    if (phase != kToolRelease) {
        return;
    }
    if (outline && outline->PointCount < 3) {
        DeletePlanObject(outline);
        outline = nullptr;
    }
    // Covers both an entry that gave no usable outline and a finish that returned null.
    if (!outline || !FinishDeckCutout(outline, s)) {
        g_ToolPress.nothingMade = 1;
    }
}

void DeckWallTraceTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (phase == kToolPress) {
        g_traceArmed = true;
    }
    // Reached when calls go on after the message or a release has disarmed the tool; only a new
    // press arms it again.
    if (!g_traceArmed || !doc || !doc->settings) {
        g_ToolPress.nothingMade = 1;
        EndTrace(true);
        return;
    }
    const HitRecord& hit = g_PressHit;
    TraceDrag d = {};
    if (!ReadTraceDrag(hit, x, y, &g_traceArmed, kTracePressHelp, &d)) {
        return;
    }
    (void)height;
    const DeckTraceFrame frame = DeckTraceFrameOf(d.press, d.cursor, d.a, d.b);
    if (phase != kToolRelease) {
        HWND view = PlanViewWindow();
        if (HDC dc = GetPlanDC(view)) {
            DrawTraceFeedback(dc, frame);
            ReleasePlanDC(view, dc);
        }
        return;
    }
    g_traceArmed = false;
    // Set before the outcome is known, so a short drag or a failed outline leaves no undo step. A
    // deck that is made stores its own through StoreDeckStep.
    g_ToolPress.nothingMade = 1;
    if (WindowDistance(windowX, windowY) >= kTraceDragDistance && doc->activeLayer) {
        if (CreateTracedDeck(TraceDeckOutline(hit.object, hit.point, hit.nextPoint, frame), doc->activeLayer,
                             doc->settings)) {
            StoreDeckStep();
        }
    }
    EndTrace(true);
}

void CustomDeckWallTraceTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer) {
        return;
    }
    if (phase == kToolPress) {
        g_customTraceArmed = true;
    }
    if (!g_customTraceArmed) {
        g_ToolPress.nothingMade = 1;
        EndTrace(false);
        return;
    }
    // A copy, unlike the reference in DeckWallTraceTool: the press is still needed below while the
    // point entry tool runs, whatever happens to the global record.
    const HitRecord hit = g_PressHit;
    TraceDrag d = {};
    if (!ReadTraceDrag(hit, x, y, &g_customTraceArmed, kCustomTracePressHelp, &d)) {
        return;
    }
    const DeckTraceDirection direction = DeckTraceDirectionOf(d.press, d.cursor, d.a, d.b);
    if (phase != kToolRelease) {
        HWND view = PlanViewWindow();
        if (HDC dc = GetPlanDC(view)) {
            DrawDirectionFeedback(dc, direction);
            ReleasePlanDC(view, dc);
        }
        g_ToolPress.deckTraceActive = 1;
        return;
    }
    g_customTraceArmed = false;
    g_ToolPress.nothingMade = 1;
    if (!(WindowDistance(windowX, windowY) > kTraceDragDistance)) {
        EndTrace(true);
        return;
    }
    // Tracing must be begun before the point entry and ended after it, as the entry between them
    // is what follows the wall.
    BeginDeckWallTracing(hit.object, hit.point, hit.nextPoint, direction.towardsB);
    g_ToolPress.deckTraceActive = 1;
    // Entered as a release, at the window point of the press but with the plan point of the
    // current call.
    PlanObject* outline = RunPointEntryTool(hit.cursorX, hit.cursorY, x, height, y, kToolRelease, 0, 1,
                                            ObjectKind::Deck);
    const int32_t traced = EndDeckWallTracing();
    g_ToolPress.deckTraceActive = 0;
    RevertToSelectTool(1);
    if (outline && outline->PointCount < 3) {
        DeletePlanObject(outline);
        outline = nullptr;
    }
    if (outline) {
        ApplyDeckFields(outline, doc->settings);
        int32_t i = 0;
        for (PathPoint* p = outline->FirstPoint; p; p = p->Next, i++) {
            // With `traced` 2, points 0 to 2 get no flags, point 3 gets the flags of a side that
            // is not open, and points from 4 on those of an open side.
            p->SegmentFlags = i <= traced ? 0 : DeckSideFlags(doc->settings, false, i > traced + 1);
        }
        BuildDeck(outline);
        StoreDeckStep();
    }
    g_App.toolDragging = 0;
    EndToolCapture();
    RedrawDesignViews();
}
