// The Ceiling/Floor Builder.
#include "building/rooms/ceiling_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "building/generation/child_regeneration.h"
#include "building/rooms/ceiling_builder_ids.h"
#include "building/rooms/room_queries.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

// Builds floor, ceiling and soffit slabs from the one selected wall by way of a modal dialog.
// ShowCeilingFloorBuilder has CollectBuilderOutline pick the wall and derive the starting values,
// and the dialog shows them through CeilingBuilderState. On OK, ApplyBuilder writes the ticked
// options' fields back and calls BuildCeilingFloor and BuildSoffits. The values are shared state,
// partly in CeilingBuilderDefaults and partly in the globals here. The two build functions take
// theirs as arguments instead and leave storing the undo state to ApplyBuilder.
SoffitMode g_SoffitMode = SoffitMode::kSeparate;

namespace {

// Where CeilingBuilderDefaults keeps each kept value.
enum { kFloorThickness, kCeilingElevation, kCeilingThickness, kSoffitThickness, kSoffitExtension };

constexpr int32_t kFloorTexture = 1700;
constexpr int32_t kFloorPlanBits = 2;
// The lowest top starts above any wall.
constexpr float kNoTop = 32000.0f;
constexpr const char* kUndoCaption = "Build Ceiling/Floor";
constexpr RGB16 kUnsetColour = {0xFFFF, 0xFFFF, 0xFFFF};

// Borrowed, never freed here. It is cleared when the dialog is asked for and set by
// CollectBuilderOutline.
PlanObject* g_BuilderWall = nullptr;
// These four are worked out again from the wall at each opening, so what the user typed for them
// does not carry over to the next wall.
float g_FloorElevation = 0.0f;
float g_FloorExtension = 0.0f;
float g_CeilingExtension = 0.0f;
float g_SoffitElevation = 0.0f;

Layer* CurrentFloor() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->activeLayer : nullptr;
}

// The side an extension moves a slab edge to: away from the region the wall encloses; a negative
// extension takes the other side, towards the inside.
int16_t SlabSide(const PlanObject* wall, float extension) {
    int16_t side = OutlineRunsClockwise(wall) ? kOffsetLeft : kOffsetRight;
    // Only the sign picks the side; callers pass the distance on as an absolute value. For a
    // clockwise wall, 3 goes left (outwards) and -3 goes right (inwards).
    if (extension < 0.0f) {
        side = side == kOffsetLeft ? kOffsetRight : kOffsetLeft;
    }
    return side;
}

void PaintFloorPoints(PlanObject* slab, int32_t texture) {
    for (PathPoint* p = slab->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = texture;
        p->Colour = p->Colour2 = kUnsetColour;
        p->TextureScales[0][0] = p->TextureScales[0][1] = 100;
        p->TextureScales[1][0] = p->TextureScales[1][1] = 100;
    }
}

// The values every slab of the builder shares.
void MakeSlab(PlanObject* slab, float elevation, float thickness, int32_t texture) {
    // The outline must be complete before this runs, since PaintFloorPoints reaches only the
    // points already on the slab.
    slab->Closed = 1;
    slab->Kind = ObjectKind::Floor;
    slab->Subkind = 0;
    slab->PlanBits = kFloorPlanBits;
    slab->FillColour = slab->LineColour = kUnsetColour;
    slab->Option = 0;
    slab->Material2 = texture;
    slab->Colour2 = kUnsetColour;
    slab->Material3 = 0;
    slab->Colour3 = kUnsetColour;
    // Elevation is the underside and Params[2] the height above it, as GetRoomSlabRange reads
    // them: 96 with a thickness of 4 spans 96 to 100.
    slab->Elevation = elevation;
    slab->Params[2] = thickness;
    slab->TextureScales[0][0] = slab->TextureScales[0][1] = 100;
    slab->TextureScales[1][0] = slab->TextureScales[1][1] = 100;
    slab->PointRows = 1;
    UpdateTextureProjection(slab);
    AssignRowLengths(slab);
    PaintFloorPoints(slab, texture);
    UpdateObjectBoundsAll(slab);
    ApplyFramingDefaults(slab, nullptr);
}

void FinishSlab(PlanObject* slab) {
    // Kept apart from MakeSlab because BuildSoffitSlab adds its slab to the layer between the two.
    RegenerateSideStrips(slab);
    RefreshObject3D(slab);
}

bool BothEndsSelected(const PathPoint* a, const PathPoint* b) {
    return a && b && a->Selected && b->Selected;
}

// The segments of the wall (index of the start point) that the soffits and the lowest top count:
// those with both ends selected, the closing one of a closed wall included.
std::vector<int> SelectedSegments(const PlanObject* wall) {
    std::vector<const PathPoint*> points;
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        points.push_back(p);
    }
    std::vector<int> segments;
    const int n = (int)points.size();
    // Segment i runs from point i to point i + 1. The result is in ascending order, which
    // BuildSoffits relies on to find neighbouring segments.
    for (int i = 0; i + 1 < n; i++) {
        if (BothEndsSelected(points[i], points[i + 1])) {
            segments.push_back(i);
        }
    }
    // The closing segment has the index of the last point. In a closed wall of 4 points with 3, 0
    // and 1 selected, the result is 0 and 3. With only two points the closing segment would run
    // back over the first one, so it is not counted.
    if (wall->Closed && n > 2 && BothEndsSelected(points[n - 1], points[0])) {
        segments.push_back(n - 1);
    }
    return segments;
}

float SegmentTop(const PathPoint* start, RoomSet* rooms) {
    // Measured from the wall's base, not from the floor's zero: CollectBuilderOutline adds the
    // wall's elevation. Only the height at the start point counts for a segment.
    return WallHeightAt(start) + GetRoomFloorDepth(rooms, WallSegmentKey(start));
}

float LowestTop(const PlanObject* wall, RoomSet* rooms) {
    float lowest = kNoTop;
    const std::vector<int> segments = SelectedSegments(wall);
    int index = 0;
    // The index moves with the point, so it can be compared with the start indices from
    // SelectedSegments.
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next, index++) {
        if (std::find(segments.begin(), segments.end(), index) != segments.end()) {
            lowest = std::min(lowest, SegmentTop(p, rooms));
        }
    }
    if (segments.empty()) {
        // Nothing picked along the wall (the wall itself selected): its lowest segment holds.
        const int last = wall->Closed ? wall->PointCount : wall->PointCount - 1;
        // An open wall of 4 points has 3 segments and a closed one 4, so the last point of an open
        // wall is left out: no segment starts there.
        index = 0;
        for (const PathPoint* p = wall->FirstPoint; p && index < last; p = p->Next, index++) {
            lowest = std::min(lowest, SegmentTop(p, rooms));
        }
    }
    return lowest;
}

PathPoint* PointAt(PlanObject* obj, int index) {
    // Gives null for an index past the end, which is why BuildSoffits compares the point counts
    // before it uses this.
    PathPoint* p = obj->FirstPoint;
    for (; p && index > 0; index--) {
        p = p->Next;
    }
    return p;
}

// One soffit through the given corners, in order.
PlanObject* BuildSoffitSlab(Layer* layer, const std::vector<const PathPoint*>& corners, float elevation,
                            float thickness) {
    const DesignSettings* s = CurrentDesignSettings();
    PlanObject* slab = CreatePlanObject(ObjectKind::Floor, 1, 1, &kUnsetColour, &kUnsetColour,
                                        s ? (float)s->LineWeight : 1.0f, s ? s->LineStyle : kInsideFrameLineStyle,
                                        0, nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    if (!slab) {
        return nullptr;
    }
    // Each corner becomes a new point that takes over just the position, so the offset outlines
    // the corners come from can be freed once the slab is built.
    for (const PathPoint* c : corners) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, c->X, 0.0f, c->Y, nullptr, nullptr, slab);
        // The slab is not on the layer's list yet, so a half-built one is simply freed and the
        // caller does not count it.
        if (!p) {
            FreePlanObject(slab);
            return nullptr;
        }
        AppendPathPoint(p, slab);
    }
    // Soffits get texture 0, while the floor and ceiling slabs get kFloorTexture.
    MakeSlab(slab, elevation, thickness, 0);
    AddObjectToLayer(slab, layer);
    FinishSlab(slab);
    return slab;
}

void EnableOption(HWND dialog, int option, bool on) {
    // The link between a check box and its controls lies in the resource ids. For an option with
    // id 100 these would be 101 to 103 and 1001 to 1003, so renumbering a check box means
    // renumbering its controls too.
    for (int i = 1; i <= 3; i++) {
        EnableWindow(GetDlgItem(dialog, option + i), on);
        EnableWindow(GetDlgItem(dialog, option * 10 + i), on);
    }
    if (option == IDC_BUILD_SOFFITS) {
        EnableWindow(GetDlgItem(dialog, IDC_SEPARATE_SOFFITS), on);
        EnableWindow(GetDlgItem(dialog, IDC_JOIN_SOFFITS), on);
    }
}

void FillOption(HWND dialog, int option, float thickness, float elevation, float extension) {
    // The three fields follow the check box in this order: thickness, elevation, extension.
    SetDialogItemLength(dialog, option + 1, thickness, false);
    SetDialogItemLength(dialog, option + 2, elevation, false);
    SetDialogItemLength(dialog, option + 3, extension, false);
}

bool Checked(HWND dialog, int item) {
    return IsDlgButtonChecked(dialog, item) == BST_CHECKED;
}

void CentreOnScreen(HWND dialog) {
    RECT box;
    GetWindowRect(dialog, &box);
    const int w = box.right - box.left, h = box.bottom - box.top;
    // Centres on the primary screen, not on the frame window: a dialog 400 wide on a screen of
    // 1920 starts at 760.
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ApplyBuilder(HWND dialog) {
    PlanObject* wall = g_BuilderWall;
    const bool floor = Checked(dialog, IDC_BUILD_FLOOR);
    const bool ceiling = Checked(dialog, IDC_BUILD_CEILING);
    const bool soffits = Checked(dialog, IDC_BUILD_SOFFITS);
    // Only ticked options are read back, so the values of an unticked one stay as they were.
    if (floor) {
        CeilingBuilderDefaults[kFloorThickness] = ParseLengthFromDialogItem(dialog, IDC_FLOOR_THICKNESS_FIELD);
        g_FloorElevation = ParseLengthFromDialogItem(dialog, IDC_FLOOR_ELEVATION_FIELD);
        g_FloorExtension = ParseLengthFromDialogItem(dialog, IDC_FLOOR_EXTENSION_FIELD);
    }
    if (ceiling) {
        CeilingBuilderDefaults[kCeilingThickness] = ParseLengthFromDialogItem(dialog, IDC_CEILING_THICKNESS_FIELD);
        CeilingBuilderDefaults[kCeilingElevation] = ParseLengthFromDialogItem(dialog, IDC_CEILING_ELEVATION_FIELD);
        g_CeilingExtension = ParseLengthFromDialogItem(dialog, IDC_CEILING_EXTENSION_FIELD);
    }
    if (soffits) {
        CeilingBuilderDefaults[kSoffitThickness] = ParseLengthFromDialogItem(dialog, IDC_SOFFIT_THICKNESS_FIELD);
        g_SoffitElevation = ParseLengthFromDialogItem(dialog, IDC_SOFFIT_ELEVATION_FIELD);
        CeilingBuilderDefaults[kSoffitExtension] = ParseLengthFromDialogItem(dialog, IDC_SOFFIT_EXTENSION_FIELD);
        g_SoffitMode = Checked(dialog, IDC_SEPARATE_SOFFITS) ? SoffitMode::kSeparate : SoffitMode::kJoin;
    }
    // Taken after the fields are stored, so the build uses what was just typed.
    const CeilingBuilderValues v = CeilingBuilderState();
    int made = 0;
    if (floor || ceiling) {
        made += BuildCeilingFloor(wall, floor, v.floorThickness, v.floorElevation, v.floorExtension, ceiling,
                                  v.ceilingThickness, v.ceilingElevation, v.ceilingExtension);
    }
    if (soffits && wall->PointCount > 2) {
        made += BuildSoffits(wall, v.soffitThickness, v.soffitElevation, v.soffitExtension, v.soffitMode);
    }
    if (made > 0) {
        // One OK is one step, however many slabs it made.
        StoreUndoState(kUndoCaption);
    }
    // Left until the slabs exist, because BuildSoffits picks its segments by the selected points
    // of the wall. It happens even when nothing was made.
    SetObjectSelected(wall, kDeselectObjects, 1);
}

INT_PTR CALLBACK CeilingFloorBuilderDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        const CeilingBuilderValues v = CeilingBuilderState();
        for (int option : {IDC_BUILD_FLOOR, IDC_BUILD_CEILING, IDC_BUILD_SOFFITS}) {
            // Every opening starts with all three options off, so OK without a tick builds
            // nothing, although the fields are already filled.
            CheckDlgButton(dialog, option, BST_UNCHECKED);
            EnableOption(dialog, option, false);
        }
        FillOption(dialog, IDC_BUILD_FLOOR, v.floorThickness, v.floorElevation, v.floorExtension);
        FillOption(dialog, IDC_BUILD_CEILING, v.ceilingThickness, v.ceilingElevation, v.ceilingExtension);
        FillOption(dialog, IDC_BUILD_SOFFITS, v.soffitThickness, v.soffitElevation, v.soffitExtension);
        CheckRadioButton(dialog, IDC_SEPARATE_SOFFITS, IDC_JOIN_SOFFITS,
                         v.soffitMode == SoffitMode::kJoin ? IDC_JOIN_SOFFITS : IDC_SEPARATE_SOFFITS);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_BUILD_FLOOR: case IDC_BUILD_CEILING: case IDC_BUILD_SOFFITS:
            EnableOption(dialog, LOWORD(wParam), Checked(dialog, LOWORD(wParam)));
            return TRUE;
        case IDOK:
            ApplyBuilder(dialog);
            // EndDialog only marks the dialog for closing; the redraw and the panel update below
            // still run.
            EndDialog(dialog, 1);
            if (HWND frame = FrameWindow()) {
                RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            }
            UpdatePropertyPanel(1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

} // namespace

CeilingBuilderValues CeilingBuilderState() {
    // The values go by position in CeilingBuilderValues. Thickness comes before elevation here,
    // while the enum has the ceiling's the other way round, so the two orders must not be mixed
    // up.
    return {CeilingBuilderDefaults[kFloorThickness],
            g_FloorElevation,
            g_FloorExtension,
            CeilingBuilderDefaults[kCeilingThickness],
            CeilingBuilderDefaults[kCeilingElevation],
            g_CeilingExtension,
            CeilingBuilderDefaults[kSoffitThickness],
            g_SoffitElevation,
            CeilingBuilderDefaults[kSoffitExtension],
            g_SoffitMode};
}

PlanObject* BuilderWall() {
    return g_BuilderWall;
}

bool CollectBuilderOutline() {
    Layer* layer = CurrentFloor();
    // The room set is required because the segment tops include the room floor depth looked up in
    // it.
    if (!CurrentDesignSettings() || !layer || !layer->Rooms) {
        return false;
    }
    PlanObject* found = nullptr;
    int walls = 0;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall && IsObjectSelected(obj)) {
            found = obj;
            walls++;
        }
    }
    // Exactly one selected wall is accepted. On any failure the globals are left untouched, which
    // is why ShowCeilingFloorBuilder clears the wall first.
    if (walls != 1) {
        return false;
    }
    g_BuilderWall = found;
    g_FloorElevation = found->Elevation;
    // The wall's outline is its centre line, so minus half its width brings the slab edge to the
    // inner face: a wall 6 wide gives -3.
    g_FloorExtension = g_CeilingExtension = -(found->LineWidth / 2.0f);
    // With the lowest top at 96 and the wall's base at 12, soffits and ceiling both start at 108.
    g_SoffitElevation = LowestTop(found, layer->Rooms) + found->Elevation;
    CeilingBuilderDefaults[kCeilingElevation] = g_SoffitElevation;
    return true;
}

int BuildCeilingFloor(PlanObject* wall, bool buildFloor, float floorThickness, float floorElevation,
                      float floorExtension, bool buildCeiling, float ceilingThickness, float ceilingElevation,
                      float ceilingExtension) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!wall || !s) {
        return 0;
    }
    struct Request {
        bool wanted;
        float thickness, elevation, extension;
    };
    int made = 0;
    // Floor and ceiling are handled independently: if one outline cannot be made, the other is
    // still tried, and the result is 0, 1 or 2.
    for (const Request& r : {Request{buildFloor, floorThickness, floorElevation, floorExtension},
                             Request{buildCeiling, ceilingThickness, ceilingElevation, ceilingExtension}}) {
        if (!r.wanted) {
            continue;
        }
        // The side carries the sign of the extension, so the distance is passed without it.
        PlanObject* slab = OffsetOutline(wall, SlabSide(wall, r.extension),
                                         PlanUnitsToDisplay(std::fabs(r.extension), s, false), 1);
        if (!slab) {
            continue;
        }
        MakeSlab(slab, r.elevation, r.thickness, kFloorTexture);
        FinishSlab(slab);
        SetObjectSelected(slab, kSelectObjects, 0);
        made++;
    }
    return made;
}

int BuildSoffits(PlanObject* wall, float thickness, float elevation, float extension, SoffitMode mode) {
    const DesignSettings* s = CurrentDesignSettings();
    // An extension of 0 would put both long edges of the soffit on the same line, leaving no area.
    if (!wall || !s || extension == 0.0f || wall->PointCount <= 2) {
        return 0;
    }
    const int16_t side = SlabSide(wall, extension);
    const float half = PlanUnitsToDisplay(wall->LineWidth / 2.0f, s, false);
    // Both outlines lie on the same side of the wall. In plan units, a wall 6 wide with an
    // extension of 12 has the face 3 from the centre line and the outer edge 15 from it.
    PlanObject* face = OffsetOutline(wall, side, half, 0);
    PlanObject* outer = OffsetOutline(wall, side, half + PlanUnitsToDisplay(std::fabs(extension), s, false), 0);
    int made = 0;
    // Corners are paired by index, so an offset that gained or lost a point would join the wrong
    // ones; then no soffit is built at all.
    if (face && outer && face->PointCount == wall->PointCount && outer->PointCount == wall->PointCount) {
        const int n = wall->PointCount;
        const std::vector<int> segments = SelectedSegments(wall);
        // Runs of consecutive segments; separate soffits make every segment a run of its own.
        std::vector<std::vector<int>> runs;
        for (int i : segments) {
            // Segments 0, 1 and 3 become the runs {0, 1} and {3} when joined, and three runs when
            // separate.
            if (mode == SoffitMode::kJoin && !runs.empty() && runs.back().back() + 1 == i) {
                runs.back().push_back(i);
            } else {
                runs.push_back({i});
            }
        }
        // With 4 points and segments 0, 2 and 3, the runs {0} and {2, 3} become {2, 3, 0}. A
        // selection right round the wall is already a single run and is left alone.
        if (mode == SoffitMode::kJoin && runs.size() > 1 && wall->Closed && runs.front().front() == 0 &&
            runs.back().back() == n - 1) {
            // A run through the closing segment goes on into the first run.
            runs.back().insert(runs.back().end(), runs.front().begin(), runs.front().end());
            runs.erase(runs.begin());
        }
        for (const std::vector<int>& run : runs) {
            std::vector<const PathPoint*> corners;
            // Goes along the wall face, crosses to the outer outline and comes back in reverse, so
            // the edge does not cross itself. The run {2, 3, 0} of 4 points gives face 2, 3, 0, 1
            // and then outer 1, 0, 3, 2.
            for (int i : run) {
                corners.push_back(PointAt(face, i));
            }
            // A segment list holds start points only, so the end of the last segment is added
            // here; the remainder takes the closing segment's end back to point 0.
            corners.push_back(PointAt(face, (run.back() + 1) % n));
            corners.push_back(PointAt(outer, (run.back() + 1) % n));
            for (auto it = run.rbegin(); it != run.rend(); ++it) {
                corners.push_back(PointAt(outer, *it));
            }
            if (BuildSoffitSlab(wall->Layer, corners, elevation, thickness)) {
                made++;
            }
        }
    }
    // The two offset outlines are only working copies and never join the drawing as slabs.
    FreePlanObject(face);
    FreePlanObject(outer);
    return made;
}

INT_PTR ShowCeilingFloorBuilder(DesignSettings* settings) {
    g_BuilderWall = nullptr;
    // Returns 0 without showing anything when there is no single selected wall, the same result as
    // Cancel; OK gives 1.
    if (!CollectBuilderOutline() || !g_BuilderWall || !settings) {
        return 0;
    }
    // Without a separate resource module the dialog template is taken from the executable itself.
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    return DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_CEILING_FLOOR_BUILDER), FrameWindow(),
                           CeilingFloorBuilderDlgProc, 0);
}
