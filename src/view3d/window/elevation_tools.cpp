// The elevation view's own tools: what a press picks, selects, places or drags.
#include "view3d/window/elevation_tools.h"

#include "building/openings/accessory_settings.h"
#include "building/openings/wall_accessories.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/edits/selection_filter.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "plan/tools/building/opening_tools.h"
#include "plan/tools/tool_modifiers.h"
#include "view3d/scene/scene_records.h"
#include "view3d/window/elevation_drag.h"
#include "view3d/window/elevation_menus.h"
#include "view3d/window/elevation_placement.h"
#include "view3d/window/elevation_rects.h"
#include "view3d/window/scene_picking.h"

namespace {

// Groups that stand for one object in the elevation view (library symbols, imported meshes) and
// the patio group whose floors are not picked apart from it.
constexpr int32_t kSymbolGroupSubkind = 111;
constexpr int32_t kFurnitureGroupSubkind = 191;
constexpr int32_t kImportedMeshSubkind = 194;
constexpr int32_t kPatioGroupSubkind = 170;
constexpr int32_t kCabinetGroupSubkind = 136;

const char kWallSectionText[] = "Please click-and-drag on a wall section when using this tool.";

bool InRange(int32_t value, int32_t first, int32_t last) {
    return value >= first && value <= last;
}

void WallSectionMessage() {
    ShowPlacementAlert(kWindowPlacementAlert, kWallSectionText);
}

void DeselectAll(Document* doc) {
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 1);
}

// The test is a range over tool ids, so an id that falls between the two constants counts as a
// fixture here, and PlaceOnSection then deselects its item once the drag ends.
bool IsPlumbingFixtureTool(int16_t tool) {
    return tool >= kToiletTool && tool <= kShowerTool;
}

// The item inside a wall that the record's faces were built for, when it is one the view selects.
PlanObject* WallItemOfRecord(const SceneRecord* record) {
    // No subject means the faces were built for no item, so the caller sees a press on the bare
    // wall.
    PlanObject* sub = record->subjectObject;
    if (!sub) {
        return nullptr;
    }
    switch (sub->Kind) {
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::Accessory: return sub;
    case ObjectKind::WallSymbol: return IsMovableWallSymbolCode(sub->Subkind) ? sub : nullptr;
    // A cabinet part answers with its parent, so that the whole cabinet is selected and dragged.
    // The cabinet group itself, and a cabinet without a parent, answer as they are.
    case ObjectKind::WallCabinet:
        return sub->Subkind != kCabinetGroupSubkind && sub->Parent ? sub->Parent : sub;
    default: return nullptr;
    }
}

bool IsRegeneratedSymbolKind(int16_t kind) {
    return kind == ObjectKind::LibraryObject || kind == ObjectKind::Cabinet || kind == 69 ||
           InRange(kind, 79, 82) || kind == 88 || kind == 98 || kind == 110 || InRange(kind, 118, 123) ||
           InRange(kind, 146, 149) || InRange(kind, 229, 247);
}

// What a press on the record of `hit` acts on, by the hit object's kind; `wallTool` is cleared
// when the press found an item in the wall and went back to the Select tool.
PlanObject* TargetOfHit(const SceneRecord* record, PlanObject* hit, bool* wallTool) {
    // The hit is the innermost object; the root decides how symbols, imported meshes and island
    // cabinets are treated, because those act as one piece.
    PlanObject* root = GetRootObject(hit);
    switch (hit->Kind) {
    case ObjectKind::Wall: {
        // An item in the wall wins over the wall. With the door tool pressed on an existing
        // window, the tool reverts to Select and the window is returned, so it is selected instead
        // of getting a door on top. On a bare wall section the wall is returned while a placement
        // tool is current, and null with the Select tool, which makes the press count as one on
        // nothing selectable.
        PlanObject* item = WallItemOfRecord(record);
        if (*wallTool && item) {
            RevertToSelectTool(1);
            *wallTool = false;
        }
        return item ? item : (*wallTool ? hit : nullptr);
    }
    case ObjectKind::Floor:
    case ObjectKind::Cutout:
        return root && root->Kind == ObjectKind::Group && root->Subkind == kPatioGroupSubkind ? nullptr : hit;
    case ObjectKind::Roof:
    case ObjectKind::Stairway:
    case ObjectKind::Railing:
    case ObjectKind::Deck:
    case ObjectKind::Edging:
    case ObjectKind::Fence:
    case ObjectKind::FreehandRoof: return hit;
    // Null makes RunElevationTool treat these kinds as background: without Shift the selection is
    // cleared, and a right press opens the directions' menu.
    case ObjectKind::Pathway:
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
    case ObjectKind::Plant:
    case ObjectKind::GeneratedMesh: return nullptr;
    default: break;
    }
    if (IsRegeneratedSymbolKind(hit->Kind)) {
        return root;
    }
    if (root && ((root->Kind == ObjectKind::Group &&
                  (root->Subkind == kSymbolGroupSubkind || root->Subkind == kFurnitureGroupSubkind ||
                   root->Subkind == kImportedMeshSubkind)) ||
                 root->Kind == ObjectKind::IslandCabinet)) {
        return root;
    }
    return nullptr;
}

// The selection rules for a target with the Select tool; true when the press goes on to act
// (drag) on it. A pending Match Accessory takes the first left press on a door or window.
bool SelectTarget(Document* doc, PlanObject* target, bool shift, UINT message, bool* done) {
    // Shift toggles the pressed object and leaves the rest of the selection alone; without it the
    // object is selected on its own unless it was selected already.
    const int8_t mode = shift ? kToggleSelection : kSelectObjects;
    // A group counts as selected when a point of a member at any depth is. The first press selects
    // it and returns false, so nothing moves; the next press finds it selected and returns true,
    // which lets the drag start. With Shift the press toggles and does not drag.
    if (target->Kind == ObjectKind::Group) {
        if (!shift && !HasSelectedPointAtAnyDepth(target)) {
            DeselectAll(doc);
        }
        if (!HasSelectedPointAtAnyDepth(target) || shift) {
            SetObjectSelected(target, mode, 1);
            return false;
        }
        return true;
    }
    // The pending match is used up by the first left press that gets here, whether or not it hit a
    // door or window: on another kind the flag is cleared and the press carries on as an ordinary
    // selection. Groups have returned before this point and leave the match pending, as does a
    // right press.
    if (message == WM_LBUTTONDOWN && g_AccessorySettings.autoSize) {
        g_AccessorySettings.autoSize = 0;
        if (target->Kind == ObjectKind::Door || target->Kind == ObjectKind::Window) {
            NoteElevationCall("FitWallItemsToOpening", target);
            // The undo state is stored only when the fit reports success, so a press without
            // effect adds no undo step.
            if (FitWallItemsToOpening(target)) {
                // These two captions are stored as they are.
                StoreUndoState(target->Kind == ObjectKind::Door ? "Match Accessory To Door"
                                                                 : "Match Accessory To Window");
            }
            // The panel is updated and `done` set even when the fit did nothing; the caller then
            // closes the press without a menu or a drag.
            UpdatePropertyPanel(1);
            *done = true;
            return false;
        }
    }
    // Read before DeselectAll, because the tests below need to know how the object stood when the
    // press came, not after the selection was cleared.
    const bool selected = HasSelectedPoint(target);
    if (!shift && !selected) {
        DeselectAll(doc);
    }
    if (!selected || shift) {
        SetObjectSelected(target, mode, 1);
        return false;
    }
    SetObjectSelected(target, kSelectObjects, 1);
    return true;
}

// A new item's drag: the Select tool stands in for the time of it, and the selection boxes are
// left off the restored frame.
void RunPlacementDrag(PlanObject* item, const ElevationRect& rect, const ElevationRect& limits, int32_t x,
                      int32_t y) {
    // A new item moves alone, so its own rectangle also serves as the rectangle of the whole drag.
    // DragSelection differs here: it widens the latter by the other selected objects.
    ElevationDragState drag = {item, rect, limits, rect};
    // The tool id is kept across the drag and put back afterwards, so the placement tool is
    // current again when the drag returns.
    const int16_t tool = g_App.currentToolId;
    g_App.currentToolId = kSelectObjectsTool;
    g_ElevationDragArmed = 1;
    // RestoreElevationBackground tests this flag before it draws boxes, so it has to be cleared as
    // soon as the drag returns or the boxes would stay away.
    g_ElevationDragging = 1;
    RunElevationDrag(View3DWindow(), x, y, drag);
    g_ElevationDragging = 0;
    g_App.currentToolId = tool;
}

// Creates the item on the pressed wall section, sets its height, rebuilds it in the scene and lets
// the same press drag it on. Tools other than door, window and accessory go to the wall symbol
// placement. Null means that nothing was placed and the Select tool is current again.
PlanObject* PlaceOnSection(PlanObject* wall, PathPoint* start, int32_t x, int32_t y, int16_t tool) {
    ElevationRect rect;
    // Cleared first so that a refusal left from an earlier press is not taken for one of this
    // placement.
    g_ElevationPlacementRefused = 0;
    PlanObject* item = nullptr;
    if (tool == kDoorTool || tool == kWindowTool) {
        item = PlaceOpeningOnWallSection(wall, start, x, y, &rect);
    } else if (tool == kAccessoryTool) {
        item = PlaceAccessoryOnWallSection(wall, start, x, y, &rect);
    } else {
        item = PlaceWallSymbolOnWallSection(wall, start, x, y, &rect);
    }
    // Either sign of failure ends the placement, and the flag is reset so that it does not outlive
    // this press.
    if (!item || g_ElevationPlacementRefused) {
        g_ElevationPlacementRefused = 0;
        RevertToSelectTool(1);
        return nullptr;
    }
    ElevationMatrices m;
    // Without a projection no limits can be measured, so the item stays where the placement put it
    // and no drag begins.
    if (!SetupElevationProjection(&m)) {
        return item;
    }
    // The order matters: the limits are measured for the item just created, the elevation is set
    // within them, and the attachment and its 3D object are rebuilt before the drag, which then
    // shows the item at its new height.
    const ElevationRect limits = GetElevationDragLimits(item, m);
    SetPlacedItemElevation(item, rect, limits);
    RegenerateWallAttachment(item);
    RefreshObject3D(item);
    RunPlacementDrag(item, rect, limits, x, y);
    if (IsPlumbingFixtureTool(tool)) {
        SetObjectSelected(item, kDeselectObjects, 0);
    }
    return item;
}

// Drags an already selected object. The limits are those of the pressed object alone, while the
// drag rectangle is widened to take in the rest of the selection.
void DragSelection(Document* doc, PlanObject* target, int32_t x, int32_t y) {
    ElevationMatrices m;
    if (!SetupElevationProjection(&m)) {
        return;
    }
    ElevationDragState drag = {};
    drag.object = target;
    drag.objectRect = GetObjectScreenRect(target, m);
    drag.limits = GetElevationDragLimits(target, m);
    drag.dragRect = drag.objectRect;
    g_ElevationDragArmed = 1;
    GrowDragRectBySelection(doc->firstLayer, m, &drag.dragRect);
    const ElevationRect& d = drag.dragRect;
    if (d.left != 0.0f && d.top != 0.0f && d.right != 0.0f && d.bottom != 0.0f) {
        RunElevationDrag(View3DWindow(), x, y, drag);
    }
}

// Every press that did not return early ends here: the working elevation shows the selection's,
// the property panel follows it, and the overlay is shown again.
void ClosePress(Document* doc) {
    // Restoring the background copies the frame and draws the selection boxes into the overlay, so
    // it must come after the selection has changed and before the overlay is presented.
    RefreshWorkingElevation(doc->settings, doc->firstLayer);
    UpdatePropertyPanel(1);
    RestoreElevationBackground();
    PresentElevationOverlay();
}

} // namespace

// Works in stages: pick the surface, turn away empty space and objects that may not be touched,
// find the target, update the selection, then open a menu, place an item or drag. Each stage
// relies on the checks before it, so a new early exit has to decide whether the press still needs
// ClosePress.
PlanObject* RunElevationTool(int32_t x, int32_t y, UINT message) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return nullptr;
    }
    const bool shift = IsKeyDownNow(VK_SHIFT);
    // Taken once at the start; TargetOfHit clears it when the press goes back to the Select tool,
    // so later tests must use this variable.
    bool wallTool = IsElevationPlacementTool(g_App.currentToolId);
    SurfacePick pick = {};
    if (!PickSurfaceAt3D(x, y, false, &pick)) {
        ClosePress(doc);
        return nullptr;
    }
    PlanObject* target = nullptr;
    const SceneRecord* record = pick.what == PickedSurface::kRecord ? pick.record : nullptr;
    if (pick.what == PickedSurface::kBackdrop || pick.what == PickedSurface::kNothing) {
        // Shift on empty space keeps the selection and opens no menu, so that a missed click while
        // collecting objects loses nothing.
        if (shift) {
            if (wallTool) {
                WallSectionMessage();
            }
        } else {
            DeselectAll(doc);
            if (wallTool) {
                WallSectionMessage();
            } else if (message == WM_RBUTTONDOWN) {
                ShowElevationDirectionMenu();
            }
        }
        ClosePress(doc);
        return nullptr;
    }
    // The pick found a surface that is no scene record. There is no object to act on, and unlike
    // on empty space the selection is kept.
    if (!record) {
        if (wallTool) {
            WallSectionMessage();
        }
        ClosePress(doc);
        return nullptr;
    }
    PlanObject* hit = record->ownerObject;
    PlanObject* root = hit ? GetRootObject(hit) : nullptr;
    if (!hit || !root) {
        ClosePress(doc);
        return nullptr;
    }
    // Objects of another floor than the active one, or excluded by the filter, act like background
    // for a plain press: the selection is cleared, but no menu opens.
    if (root->Layer != doc->activeLayer || !IsAllowedBySelectionFilter(root)) {
        if (!shift) {
            DeselectAll(doc);
        }
        ClosePress(doc);
        return nullptr;
    }
    hit->Needs3DRebuild = 1;
    target = TargetOfHit(record, hit, &wallTool);
    // Stays true unless SelectTarget says that this press merely changed the selection.
    bool acts = true;
    if (target) {
        // With a placement tool still current only a wall can take the item. A press on a roof or
        // a floor, for example, shows the message and leaves the selection as it was.
        if (wallTool && target->Kind != ObjectKind::Wall) {
            WallSectionMessage();
            return nullptr;
        }
        if (target->Kind == ObjectKind::Wall || wallTool) {
            DeselectAll(doc);
        } else {
            bool done = false;
            acts = SelectTarget(doc, target, shift, message, &done);
            if (done) {
                ClosePress(doc);
                return target;
            }
        }
    } else if (!shift) {
        DeselectAll(doc);
    }
    // A right press opens the menu whatever `acts` says, so an object selected by this very press
    // gets its menu at once. The working elevation is refreshed first, so that it matches the new
    // selection while the menu is open.
    if (message == WM_RBUTTONDOWN) {
        RefreshWorkingElevation(doc->settings, doc->firstLayer);
        if (target) {
            ShowElevationObjectMenu(target);
        } else {
            ShowElevationDirectionMenu();
        }
    } else if (target && acts) {
        const int16_t tool = g_App.currentToolId;
        if (wallTool) {
            // The record's wall point names the section under the cursor, which tells the
            // placement where along the wall to work.
            PlanObject* item = PlaceOnSection(target, record->wallPoint, x, y, tool);
            if (!item) {
                return nullptr;
            }
            ClosePress(doc);
            return item;
        }
        DragSelection(doc, target, x, y);
    }
    ClosePress(doc);
    return target;
}

// The list decides whether a press places an item or selects. PlaceOnSection treats an id listed
// here as a wall symbol unless it is the door, window or accessory tool, so a tool of another sort
// needs a branch there too.
bool IsElevationPlacementTool(int16_t tool) {
    switch (tool) {
    case kDoorTool: case kWindowTool: case kAccessoryTool:
    case kReceptacle110Tool: case kSpecialReceptacle110Tool: case kReceptacle220Tool:
    case kSwitchTool: case kMultiWaySwitchTool: case kDimmerSwitchTool: case kFloodLightTool:
    case kCableOutletTool: case kPhoneOutletTool: case kSmokeDetectorTool: case kThermostatTool:
    case kWallSpeakerTool: case kSecurityCameraTool: case kSecurityContactTool: case kMotionDetectorTool:
    case kWallGlassBreakDetectorTool: case kSecurityKeypadTool: case kSecurityControlPanelTool:
    case kWallAccessKeypadTool: case kTouchPanelTool: case kBackupGeneratorPanelTool: case kCircuitPanelTool:
    case kIntercomTool: case kCat5Tool: case kCat6Tool: case kGangSwitchTool:
    case kHoseBibTool: case kGasBibTool: case kToiletTool: case kSingleSinkTool: case kDoubleSinkTool:
    case kTripleSinkTool: case kSinkTool: case kBathTubTool: case kSpaTubTool: case kShowerTool:
    case kIrrigationControlPanelTool:
    case kBaseboardHeaterTool:
        return true;
    default:
        return false;
    }
}
