// Click selection in the 3D view: the scene is drawn once in selection mode around the click, and
// the nearest hit names the scene record whose object is selected as a click in the plan would.
#include "view3d/window/scene_picking.h"

#include <windows.h>

#include <GL/gl.h>

#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/edits/selection_filter.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/tool_modifiers.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/view_window.h"

namespace {

constexpr GLsizei kSelectionEntries = 10000;
constexpr int32_t kPickQuality = 8;
constexpr int16_t kWallTopFace = 190;
constexpr int16_t kDeckParts[] = {39, 42, 43, 44, 51, 52};

void DeselectAll(Document* doc) {
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 1);
}

// The nearest hit's first name: the earlier of equally near hits wins. 0 for none.
uint32_t NearestName(const GLuint* buffer, GLint hits) {
    double best = 100.0;
    uint32_t chosen = 0;
    const GLuint* p = buffer;
    for (GLint i = 0; i < hits; i++) {
        const GLuint names = p[0];
        const double depth = p[1] / 4294967295.0;
        for (GLuint n = 0; n < names; n++) {
            if (depth < best) {
                best = depth;
                chosen = p[3 + n];
            }
        }
        p += 3 + names;
    }
    return chosen;
}

// The floor or ceiling of rooms: every room of the working floor that shows it is selected.
void SelectRoomsShowing(const Document* doc, const PlanObject* surface) {
    ClearRoomSelection();
    const Layer* floor = doc->activeLayer;
    RoomSet* rooms = floor ? floor->Rooms : nullptr;
    if (!rooms) {
        return;
    }
    for (int32_t i = 0; i < rooms->roomCount; i++) {
        Room& room = rooms->rooms[i];
        if (room.floorSurface == surface || room.floorUnderside == surface || room.ceiling == surface) {
            room.selected = 1;
        }
    }
}

// The wall segment the record was built for: its start point and the next (the first point for
// the closing segment of a closed wall).
void SelectWallSegment(PlanObject* wall, PathPoint* start) {
    if (!start) {
        return;
    }
    PathPoint* end = start->Next;
    if (!end && wall->Closed) {
        end = wall->FirstPoint;
    }
    SetPointSelected(start, kSelectObjects, 1);
    if (end && end != start) {
        SetPointSelected(end, kSelectObjects, 1);
    }
}

void SelectIfAllowed(PlanObject* obj) {
    if (obj && IsAllowedBySelectionFilter(obj)) {
        SetObjectSelected(obj, kSelectObjects, 1);
    }
}

// What a hit on a record of `owner` selects, by the owner's kind.
void SelectByOwnerKind(const SceneRecord* record, PlanObject* owner, PlanObject* root) {
    PlanObject* subject = record->subjectObject;
    switch (owner->Kind) {
    case ObjectKind::Wall:
        if (!subject) {
            return;
        }
        switch (subject->Kind) {
        case ObjectKind::Wall:
        case kWallTopFace:
            SelectWallSegment(owner, record->wallPoint);
            return;
        case ObjectKind::Door:
        case ObjectKind::Window:
        case ObjectKind::WallSymbol:
        case ObjectKind::Accessory:
            SelectIfAllowed(subject);
            return;
        case ObjectKind::WallCabinet:
            if (IsAllowedBySelectionFilter(subject)) {
                PlanObject* chosen = subject->Subkind == kSubkindCabinetGroup ? subject : subject->Parent;
                if (chosen) {
                    SetObjectSelected(chosen, kSelectObjects, 1);
                }
            }
            return;
        default:
            return;
        }
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        if (subject && (subject->Kind == ObjectKind::Skylight || subject->Kind == ObjectKind::DormerCutout)) {
            SetObjectSelected(subject, kSelectObjects, 1);
        } else if (owner->Kind == ObjectKind::FreehandRoof) {
            // Its points are what the user edits.
            for (PathPoint* p = owner->FirstPoint; p; p = p->Next) {
                SetPointSelected(p, kSelectObjects, 1);
            }
        } else {
            SetObjectSelected(owner, kSelectObjects, 1);
        }
        return;
    case ObjectKind::Deck:
        if (subject) {
            for (int16_t kind : kDeckParts) {
                if (subject->Kind == kind) {
                    SetObjectSelected(root, kSelectObjects, 1);
                    return;
                }
            }
        }
        return;
    default:
        SetObjectSelected(root, kSelectObjects, 1);
        return;
    }
}

// Selects what the record of `name` shows; 1 when a pick took place.
uint8_t SelectPicked(Document* doc, SceneRecord* record) {
    PlanObject* owner = record ? record->ownerObject : nullptr;
    PlanObject* root = owner ? GetRootObject(owner) : nullptr;
    if (!root) {
        return 0;
    }
    ReadModifierKeys();
    if (!(g_ToolModifiers & kShiftModifier)) {
        DeselectAll(doc);
    }
    uint8_t result = 0;
    if (owner->Kind == ObjectKind::RoomFloorSurface || owner->Kind == ObjectKind::RoomBaseSurface) {
        SelectRoomsShowing(doc, owner);
        result = 1;
    }
    if (root->Layer == doc->activeLayer && IsAllowedBySelectionFilter(root)) {
        SelectByOwnerKind(record, owner, root);
        result = 1;
    }
    return result;
}

} // namespace

bool PickSurfaceAt3D(int x, int y, bool withPlants, SurfacePick* pick) {
    *pick = {};
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s || !MakeViewContextCurrent()) {
        return false;
    }
    GLuint* buffer = static_cast<GLuint*>(AllocRecord(sizeof(GLuint) * kSelectionEntries, "PickBuffer"));
    if (!buffer) {
        return false;
    }
    glSelectBuffer(kSelectionEntries, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    g_Frame.pickPoint[0] = (float)x;
    g_Frame.pickPoint[1] = (float)y;
    g_Frame.picking = g_Frame.namePlants = g_Frame.rendering = 1;
    g_App.outlineOnlyPass = 1;
    g_Frame.plantPick = withPlants ? 1 : 0;
    const int32_t quality = s->ImageQuality;
    s->ImageQuality = kPickQuality;
    ForgetRecordNames();
    Reset3DView();
    // The ground, the terrain and all else drawn before the records answer to name 1.
    glLoadName(1);
    DrawScene3DFast(s);
    DrawSceneFacesCached(g_Scene.firstRecord);
    s->ImageQuality = quality;
    glFlush();
    g_Frame.picking = g_Frame.namePlants = g_Frame.rendering = g_Frame.plantPick = 0;
    g_App.outlineOnlyPass = 0;
    const GLint hits = glRenderMode(GL_RENDER);
    // The lists recorded while picking carry the pick region and the names: the next frame,
    // an arrow-key step among them, must not replay them.
    Reset3DView();
    // A buffer too small for the hits (-1) tells no hit at all, not a count of hits.
    if (hits <= 0) {
        pick->what = PickedSurface::kBackdrop;
    } else {
        const uint32_t name = NearestName(buffer, hits);
        if (name == 1) {
            pick->what = PickedSurface::kGround;
        } else if (name != 0) {
            pick->record = RecordOfName(name);
            pick->what = pick->record ? PickedSurface::kRecord : PickedSurface::kNothing;
        }
    }
    ForgetRecordNames();
    FreeRecord(buffer);
    return true;
}

uint8_t PickObjectAt3D(int x, int y) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return 0;
    }
    ReadModifierKeys();
    SurfacePick pick;
    uint8_t result = 0;
    if (PickSurfaceAt3D(x, y, (g_ToolModifiers & kCtrlModifier) != 0, &pick)) {
        if (pick.what == PickedSurface::kBackdrop || pick.what == PickedSurface::kGround) {
            DeselectAll(doc);
        } else if (pick.what == PickedSurface::kRecord) {
            result = SelectPicked(doc, pick.record);
        }
    }
    if (result) {
        ShowNewSelectionInSidePane();
        RedrawDesignViews();
    } else {
        UpdatePropertyPanel(1);
    }
    return result;
}
