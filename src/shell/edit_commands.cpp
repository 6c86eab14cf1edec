// The edit commands of the frame: undo and redo, the private clipboard (cut, copy, paste), and
// the commands that change the selected objects through the object machinery: delete, nudge, flip
// and mirror, align to grid, align objects, float, floors and plans, the whole-plan flips, text
// font, drawing order, line thickness and style, smoothing and grouping, and the conversion of the
// selected shapes. Each ends with a redraw and, where the command changed the design, one undo
// step.
#include "core/view/view_projection.h"
#include "shell/command_families.h"

#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/geometry/extents.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "io/clipboard.h"
#include "io/shape_conversion.h"
#include "io/undo_ring.h"
#include "shell/drawing_utils.h"
#include "shell/edit_dialog_commands.h"
#include "shell/shell_windows.h"
#include "shell/side_panes.h"
#include "shell/tool_panes.h"
#include "shell/undo_preferences.h"

namespace {

constexpr WORD kCut = IDM_EDIT_CUT, kCopy = IDM_EDIT_COPY, kPaste = IDM_EDIT_PASTE, kPasteWhereCopied = IDM_EDIT_PASTE_WHERE_COPIED,
               kPasteAtCursor = IDM_PASTE_AT_CURSOR;
constexpr WORD kUndo = IDM_EDIT_UNDO, kRedo = IDM_EDIT_REDO, kUndoPreferences = IDM_EDIT_UNDO_PREFERENCES;
constexpr WORD kMirrorHorizontal = IDM_EDIT_MIRROR_HORIZONTAL, kMirrorVertical = IDM_EDIT_MIRROR_VERTICAL;
constexpr WORD kAlignToGridCentre = IDM_EDIT_ALIGN_TO_GRID_CENTER;
constexpr WORD kTopViewCommand = IDM_TOP_VIEW;

void StoreStep(const char* caption) {
    StoreUndoState(GetLocalizedString(caption));
}

void ShowInformation(const char* text) {
    ShowMessageBox(nullptr, text, g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

int32_t CountSelection(Layer* first) {
    g_App.groupCount = 0;
    ApplyKindUpdateToAllFloors(first, kCountSelectionUpdate, nullptr);
    return g_App.groupCount;
}

// Delete and Nudge repeat their work on the elevation view's own layer while it shows.
void RepeatInElevationView(int32_t command, DesignSettings* settings, bool objectCommandOnly) {
    Document* doc = g_App.currentDocument;
    if (!settings || !settings->ElevationViewShown || !doc->elevEditLayer || !g_Windows.pane3DWindow ||
        !IsWindowVisible(g_Windows.pane3DWindow)) {
        return;
    }
    if (!objectCommandOnly) {
        ApplyKindUpdateToFloor(doc->elevEditLayer, command, settings);
    }
    ApplyObjectCommandToFloor(doc->elevEditLayer, 1, command, settings);
}

void Delete(WORD id, const CommandSnapshot& snapshot) {
    ApplyKindUpdateToAllFloors(snapshot.firstLayer, id, snapshot.settings);
    // Doors, windows and other items are removed by the per-object pass, which tests their own
    // selection: their hosts are not selected with them.
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 0, id, snapshot.settings);
    RepeatInElevationView(id, snapshot.settings, false);
    RebuildPlantBar();
    RedrawDesignViews();
    StoreStep("Delete");
    if (id == kClearCommand) {
        RebuildPlantBar();
    } else {
        UpdatePropertyPanel(1);
    }
}

// Cut: the selection goes to the clipboard and is deleted. Doors, windows and the other parts
// attached to a selected wall or roof are deselected first: they go with their host, and copied
// on their own they would be pasted twice.
void Cut(const CommandSnapshot& snapshot) {
    Document* doc = g_App.currentDocument;
    DeselectAttachments();
    CopySelectionToClipboard();
    ApplyKindUpdateToAllFloors(snapshot.firstLayer, kCutCommand, nullptr);
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, kCutCommand, snapshot.settings);
    if (doc->activeLayer) {
        RebuildRooms(doc->activeLayer);
    }
    BuildRoomRoofsAllFloors();
    RedrawDesignViews();
    StoreStep("Cut");
    UpdatePropertyPanel(1);
    RebuildPlantBar();
}

// Pastes place the objects in the top view, so another view is left first.
void PasteInTopView(HWND frame, const CommandSnapshot& snapshot) {
    if (snapshot.settings->ViewPlane != kPlanViewPlane) {
        SendMessageA(frame, WM_COMMAND, kTopViewCommand, 0);
    }
    PasteClipboard();
}

void Paste(HWND frame, const CommandSnapshot& snapshot) {
    PasteInTopView(frame, snapshot);
    StoreStep("Paste");
    if (g_App.manualUpdate == 0) {
        SwitchToolCategory(0, 0);
    }
}

// The flip and mirror commands work about the centre of the selection's extent in the view plane.
void SetMirrorCentreFromSelection(Layer* first, const DesignSettings* settings) {
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByFloors(first, 1, extent, 1);
    int a = kAxisX, b = kAxisY;
    ViewPlaneAxes(settings->ViewPlane, &a, &b);
    // Extent3D order: lowest height, x, y, then highest height, x, y.
    const int index[3] = {1, 0, 2};
    g_App.mirrorCentre[0] = extent[index[a]] + (extent[index[a] + 3] - extent[index[a]]) / 2.0f;
    g_App.mirrorCentre[1] = extent[index[b]] + (extent[index[b] + 3] - extent[index[b]]) / 2.0f;
}

// Turns the selected objects half a turn about the selection's centre; flipDone tells whether
// some object was flipped.
void FlipSelection(int32_t command, const CommandSnapshot& snapshot) {
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, kSelectCommand, snapshot.settings);
    SetMirrorCentreFromSelection(snapshot.firstLayer, snapshot.settings);
    g_App.flipDone = 0;
    TransformRecord record = {};
    record.angle = 3.1415927f;
    record.centre[0] = g_App.mirrorCentre[0];
    record.centre[2] = g_App.mirrorCentre[1];
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, command, &record);
}

void Flip(WORD id, const CommandSnapshot& snapshot) {
    FlipSelection(id, snapshot);
    UpdatePropertyPanel(1);
    RedrawDesignViews();
    if (g_App.flipDone) {
        StoreStep("Flip");
    }
}

// Mirror: a copy of the selection pasted where it was and flipped about the selection's centre,
// in one undo step. The copy, paste and flip count no change of their own, so undoing the mirror
// leaves the design's change count where it was.
void Mirror(WORD id, HWND frame, const CommandSnapshot& snapshot) {
    const uint8_t undoWasDisabled = g_App.undoDisabled;
    g_App.undoDisabled = 1;
    g_App.mirrorInProgress = 1;
    CopySelectionToClipboard();
    PasteInTopView(frame, snapshot);
    FlipSelection(id == kMirrorHorizontal ? kFlipHorizontalCommand : kFlipVerticalCommand, snapshot);
    g_App.mirrorInProgress = 0;
    g_App.undoDisabled = undoWasDisabled;
    if (g_App.flipDone) {
        StoreStep("Mirror");
    }
    UpdatePropertyPanel(1);
    RedrawDesignViews();
}

void FloatAboveTopography(const CommandSnapshot& snapshot) {
    g_App.floatRefused = 0;
    ApplyKindUpdateToAllFloors(snapshot.firstLayer, kFloatAboveTopographyUpdate, snapshot.settings);
    if (g_App.floatRefused) {
        ShowInformation("One or more of these objects cannot float above the topography.  The elevation of these "
                        "objects will not be changed.");
    }
    RefreshWorkingElevation(snapshot.settings, snapshot.firstLayer);
    RedrawDesignViews();
    StoreStep("Float Above Topography");
}

void MoveOrCopyToFloor(WORD id) {
    Document* doc = g_App.currentDocument;
    if (!doc->settings || !doc->firstLayer || !doc->activeLayer) {
        return;
    }
    const bool up = id == kMoveToFloorAboveUpdate || id == kCopyToFloorAboveUpdate;
    if (!AdjacentFloor(doc->activeLayer, up)) {
        static const char* const kNoFloor[4] = {
            "You are currently on the top floor.  There are no floors above the top floor to move the selected "
            "objects.",
            "You are currently on the bottom floor.  There are no floors below the bottom floor to move the "
            "selected objects.",
            "You are currently on the top floor.  There are no floors above the top floor to copy the selected "
            "objects.",
            "You are currently on the bottom floor.  There are no floors below the bottom floor to copy the "
            "selected objects.",
        };
        ShowInformation(kNoFloor[id - kMoveToFloorAboveUpdate]);
        return;
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    ApplyKindUpdateToFloor(doc->activeLayer, id, doc->settings);
    RebuildPlantBar();
    SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
    RedrawDesignViews();
    static const char* const kCaptions[4] = {"Move To Upper Floor", "Move To Lower Floor", "Copy To Upper Floor",
                                             "Copy To Lower Floor"};
    StoreStep(kCaptions[id - kMoveToFloorAboveUpdate]);
}

void MoveToPlan(WORD id, const CommandSnapshot& snapshot) {
    ApplyKindUpdateToAllFloors(snapshot.firstLayer, id, snapshot.settings);
    SetSelectionOnFloors(snapshot.firstLayer, kDeselectObjects, 1);
    RebuildPlantBar();
    RedrawDesignViews();
    StoreStep("Move To Plan");
}

// The line thickness and style presets set the design's pen and give it to the selected shapes;
// the step is stored only when some object was selected.
void ApplyLineThickness(int16_t width, const CommandSnapshot& snapshot) {
    snapshot.settings->LineWeight = width;
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, kLineThicknessCommand, snapshot.settings);
    RedrawDesignViews();
    if (CountSelection(snapshot.firstLayer) > 0) {
        StoreStep("Line Thickness");
    }
}

void ApplyLineStyle(int16_t style, const CommandSnapshot& snapshot) {
    snapshot.settings->LineStyle = style;
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, kLineStyleCommand, snapshot.settings);
    RedrawDesignViews();
    if (CountSelection(snapshot.firstLayer) > 0) {
        StoreStep("Line Style");
    }
}

// Group steps: refused (with the default beep) when a selected object tree holds too many groups;
// otherwise the selected objects become the members of one new group when enough are selected.
void Group(WORD id, const CommandSnapshot& snapshot) {
    g_App.groupCountTooLarge = 0;
    g_App.groupCount = 0;
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, kCountGroupsCommand, nullptr);
    if (g_App.groupCountTooLarge) {
        MessageBeep(0);
        return;
    }
    g_App.groupBeingBuilt = nullptr;
    const int32_t needed = id == kGroupUpdate || id == IDM_GROUP_IMPORTED_CABINET ? 2 : 1;
    if (CountSelection(snapshot.firstLayer) < needed) {
        return;
    }
    ApplyKindUpdateToAllFloors(snapshot.firstLayer, kGroupUpdate, nullptr);
    // After an insert the new group is the object the insert made: its caller names it, turns it
    // or gives it its cabinet header.
    if (id != kGroupUpdate && g_App.groupBeingBuilt) {
        g_App.returnedObject = g_App.groupBeingBuilt;
    }
    g_App.groupBeingBuilt = nullptr;
    RedrawDesignViews();
}

bool InRange(WORD id, WORD first, WORD last) {
    return id >= first && id <= last;
}

} // namespace

bool HandleEditCommand(HWND frame, WORD id, LPARAM, const CommandSnapshot& snapshot) {
    Document* doc = g_App.currentDocument;
    if (!doc || !snapshot.settings) {
        return true;
    }
    if (HandleEditDialogCommand(id, snapshot)) {
        return true;
    }
    if (id == kUndo) {
        UndoLastStep();
    } else if (id == kRedo) {
        RedoStep();
    } else if (id == kUndoPreferences) {
        ShowUndoPreferences();
    } else if (id == kCut) {
        Cut(snapshot);
    } else if (id == kCopy) {
        CopySelectionToClipboard();
    } else if (id == kPaste || id == kPasteWhereCopied || id == kPasteAtCursor) {
        if (id != kPaste) {
            g_Clipboard.PasteOffset = 0.0f;
        }
        g_App.pasteAtCursor = id == kPasteAtCursor ? 1 : 0;
        Paste(frame, snapshot);
        g_App.pasteAtCursor = 0;
    } else if (id == kCutCommand || id == kClearCommand) {
        Delete(id, snapshot);
    } else if (InRange(id, IDM_EDIT_NUDGE_UP, IDM_EDIT_NUDGE_RIGHT)) {
        ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, id, snapshot.settings);
        RepeatInElevationView(id, snapshot.settings, true);
        RedrawDesignViews();
        StoreStep("Nudge");
    } else if (id == kFlipHorizontalCommand || id == kFlipVerticalCommand) {
        Flip(id, snapshot);
    } else if (id == kMirrorHorizontal || id == kMirrorVertical) {
        Mirror(id, frame, snapshot);
    } else if (InRange(id, IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT, IDM_EDIT_ALIGN_TO_GRID_BOTTOM_LEFT) ||
               id == kAlignToGridCentre) {
        AlignSelection(id);
        StoreStep("Align To Grid");
        RedrawDesignViews();
    } else if (InRange(id, kAlignTopCommand, kAlignRightCommand)) {
        if (AlignSelectedObjects(id)) {
            StoreStep("Align Objects");
            RedrawDesignViews();
        }
    } else if (id == kFloatAboveTopographyUpdate) {
        FloatAboveTopography(snapshot);
    } else if (InRange(id, kMoveToFloorAboveUpdate, kCopyToFloorBelowUpdate)) {
        MoveOrCopyToFloor(id);
    } else if (InRange(id, kMoveToFoundationPlanUpdate, kMoveToLandscapePlanUpdate) || id == kMoveToDetailPlanUpdate ||
               id == kMoveToFramingPlanUpdate) {
        MoveToPlan(id, snapshot);
    } else if (id == kFlipEntirePlanHorizontalCommand || id == kFlipEntirePlanVerticalCommand) {
        ApplyObjectCommandToAllFloors(snapshot.firstLayer, 0, id, nullptr);
        RedrawDesignViews();
        StoreStep("Flip Entire Plan");
    } else if (id == kTextFontCommand) {
        if (ChooseCurrentTextFont(frame)) {
            ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, kTextFontCommand, &g_App.currentTextFont);
            ApplyObjectCommandToAllFloors(snapshot.firstLayer, 0, kCommandRecomputeExtents, nullptr);
            RedrawDesignViews();
            StoreStep("Font Change");
        }
    } else if (id == kBringToFrontUpdate || id == kSendToBackUpdate) {
        ApplyKindUpdateToAllFloors(snapshot.firstLayer, id, snapshot.settings);
        RedrawDesignViews();
        StoreStep(id == kBringToFrontUpdate ? "Bring to Front" : "Send to Back");
    } else if (InRange(id, IDM_LINE_THICKNESS_1PT, IDM_LINE_THICKNESS_CUSTOM) ||
               id == IDM_LINE_THICKNESS_NONE || id == IDM_LINE_THICKNESS_HAIRLINE) {
        static const int16_t kWidths[] = {1, 2, 4, 6, 8};
        const int16_t width = id == IDM_LINE_THICKNESS_NONE       ? 0
                              : id == IDM_LINE_THICKNESS_HAIRLINE ? -1
                              : id == IDM_LINE_THICKNESS_CUSTOM   ? snapshot.settings->CustomLineWeight
                                                                  : kWidths[id - IDM_LINE_THICKNESS_1PT];
        ApplyLineThickness(width, snapshot);
    } else if (InRange(id, IDM_LINE_STYLE_PRESET_FIRST, IDM_LINE_STYLE_PRESET_LAST) ||
               InRange(id, IDM_LINE_STYLE_MORE_FIRST, IDM_LINE_STYLE_MORE_LAST)) {
        static const int16_t kStyles[] = {6, 7, 8, 9, 10};
        static const int16_t kMoreStyles[] = {12, 14, 13};
        ApplyLineStyle(id <= IDM_LINE_STYLE_PRESET_LAST ? kStyles[id - IDM_LINE_STYLE_PRESET_FIRST]
                                                        : kMoreStyles[id - IDM_LINE_STYLE_MORE_FIRST],
                       snapshot);
    } else if (id == kSmoothCommand || id == kUnsmoothCommand || id == kSmoothSelectedPointsCommand ||
               id == kUnsmoothSelectedPointsCommand) {
        ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, id, snapshot.settings);
        RedrawDesignViews();
        if (id == kSmoothSelectedPointsCommand) {
            StoreStep("Smooth");
        } else if (id == kUnsmoothSelectedPointsCommand) {
            StoreStep("Unsmooth");
        }
    } else if (id == kGroupUpdate || id == IDM_GROUP_IMPORTED_CABINET || id == IDM_GROUP_INSERTED ||
               id == IDM_GROUP_INSERTED_CABINET) {
        Group(id, snapshot);
    } else if (InRange(id, IDM_CONVERT_TO_INTERIOR_WALL, IDM_CONVERT_TO_PATIO)) {
        // The shape panel's Convert menu: one undo step per converted shape, none of its own.
        ConvertSelectedShapes(id);
        SetFocus(g_Windows.planViewWindow);
    } else if (id == IDM_SELECTION_MODE_4 || id == IDM_SELECTION_MODE_5) {
        SetSelectionOnFloors(snapshot.firstLayer, id == IDM_SELECTION_MODE_4 ? 4 : 5, 1);
    }
    return true;
}
