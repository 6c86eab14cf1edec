// The panels of the objects that take their look from the component libraries: the plumbing
// fixtures on walls (PROP_TOILET, PROP_SINK, PROP_TUB, PROP_SHOWER: length, width, wall offset and
// Flip), the free-standing heating units and ceiling fans (PROP_FAN ... PROP_HEATPUMP: the
// catalog button alone) and edging (PROP_EDGING: block sizes, spacing, face and heights). Each
// lists its family's components in the library bar and chooses their folder with button 200.
#include <cstdint>

#include "building/openings/custom_components.h"
#include "building/openings/wall_symbol_parts.h"
#include "building/panels/opening_library_lists.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/site/site_regeneration.h"
#include "building/walls/wall_attachments.h"
#include "content/custom_components.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"

namespace {

// Exclusive upper limit for the fixture fields and for the edging's width, depth and height: the
// tests use v < kMostSize, so 9999.5 is accepted and 10000 is refused.
constexpr float kMostSize = 10000.0f;
constexpr float kLeastFixtureSize = 0.01f;
// Also exclusive, because the test is v > least: -1200 is accepted and -1201 refused. The offset
// is the one fixture field that may be zero or negative.
constexpr float kLeastWallOffset = -1201.0f;
// Bounds a half-open range, from -240 inclusive to 240 exclusive, so the spacing may be negative.
constexpr float kMostEdgingSpacing = 240.0f;
// Bit 1 of the edging's IntParams[0]. Bit 0 of the same word holds "vary heights", so an edit of
// one must leave the other in place.
constexpr int32_t kEdgingFaceFlipped = 0x2;
constexpr char kDoesNotFitText[] = "The wall section is not wide enough for this component.";

// A panel can be created, or asked to fill, while no design is open, so the document pointer is
// tested before its settings.
bool HasDesignSettings() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings;
}

// What a fill does first: with is-first the catalog button and the bar hidden (so the first object
// always lists its components), the panel on top of its siblings.
void BeginComponentFill(HWND panel, bool first) {
    // For the later objects of a selection the bar and the button stay as the earlier ones left
    // them. A fill that then finds an object of another kind returns without showing the button,
    // so it stays hidden if that object was the first.
    if (first) {
        ShowPanelItem(panel, IDC_COMPONENT_CATALOG, false);
        if (HWND bar = LibraryBarWindow()) {
            ShowWindow(bar, SW_HIDE);
        }
    }
    // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE: only the
    // stacking order changes. SWP_NOACTIVATE keeps the call from activating the panel.
    if (HWND shown = PropertyPanelWindow()) {
        SetWindowPos(shown, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// The bar mode, the category and the filling function belong together. RunComponentCatalogMenu
// passes the same three to the folder menu, so a newly chosen folder is listed in the same way as
// here.
void ShowComponentLibrary(const ComponentFamily& family) {
    ShowLibraryList(family.barMode, family.category, FillComponentContentList);
}

// Undoes the hiding done by BeginComponentFill. Fills call it once the object is known to belong
// to the family, so the button stands for a list that matches the selection.
void ListComponentsWithButton(HWND panel, const ComponentFamily& family) {
    ShowComponentLibrary(family);
    ShowPanelItem(panel, IDC_COMPONENT_CATALOG, true);
}

void RunComponentCatalogMenu(HWND panel, const ComponentFamily& family) {
    if (HasDesignSettings()) {
        ChooseCatalogFolder(panel, IDC_COMPONENT_CATALOG, family.category, family.barMode, FillComponentContentList);
    }
}

// WM_INITDIALOG beyond the panel conventions: the family's picture on the catalog button and,
// with a design open, its components listed.
void InitComponentPanel(HWND panel, int picture, const ComponentFamily& family) {
    // Without a frame window neither the picture nor the list is set up; the button picture needs
    // no open design, the list does.
    if (!FrameWindow()) {
        return;
    }
    SetPanelButtonPicture(panel, IDC_COMPONENT_CATALOG, picture, false);
    if (HasDesignSettings()) {
        ShowComponentLibrary(family);
    }
}

// The start of each panel's procedure: at WM_INITDIALOG the conventions, the family's picture and
// its list; for a command while a floor is current, the design's settings. Null otherwise, with the
// procedure's answer in `*result`.
DesignSettings* StartComponentPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, int picture,
                                           const ComponentFamily& family, INT_PTR* result) {
    *result = FALSE;
    // The return value of HandlePanelWindowMessage is not needed here: its answer is already in
    // *result, and the null returned below makes the caller pass that answer on. The list comes
    // after the conventions have been applied to the panel.
    if (message == WM_INITDIALOG) {
        HandlePanelWindowMessage(panel, message, wParam, lParam, result);
        InitComponentPanel(panel, picture, family);
        return nullptr;
    }
    return PanelCommandSettings(panel, message, wParam, lParam, result);
}

// --- Plumbing fixtures -------------------------------------------------------------------------

struct FixtureField {
    int16_t id;
    // A pointer to member, so one loop can read or write any of the three values. The record is
    // shared with other openings: a fixture's length is kept in width, its width in height and its
    // wall offset in swingOrOffset.
    float OpeningRecord::*value;
    float least;
};
// The order is fixed, since the index also selects FixturePanel::defaults and captions. Index 1,
// for example, ties IDC_FIXTURE_WIDTH to OpeningRecord::height, to SinkWidth in the sink's row and
// to the caption "Sink Width".
const FixtureField kFixtureFields[] = {
    {IDC_FIXTURE_LENGTH, &OpeningRecord::width, kLeastFixtureSize},
    {IDC_FIXTURE_WIDTH, &OpeningRecord::height, kLeastFixtureSize},
    {IDC_FIXTURE_OFFSET, &OpeningRecord::swingOrOffset, kLeastWallOffset},
};

struct FixturePanel {
    const char* panelTemplate;
    int16_t code;                 // a code of the family, which names its component library
    int picture;
    float DesignSettings::*defaults[3];   // length, width, wall offset (inches)
    const char* captions[4];              // length, width, wall offset, Flip
    bool raiseRemembered;                 // the tool's fill chooses the first component at least
};

// The COMPONENT_PANEL lines at the end refer to these rows by number, 0 to 3. A row that is moved
// or inserted needs those numbers changed too, or a panel would open with another family's
// template and defaults.
const FixturePanel kFixturePanels[] = {
    {IDD_TOILET_PANEL, 90, IDB_TOILET_CATALOG,
     {&DesignSettings::ToiletLength, &DesignSettings::ToiletWidth, &DesignSettings::ToiletWallOffset},
     {"Toilet Length", "Toilet Width", "Toilet Wall Offset", "Toilet Style"}, true},
    {IDD_SINK_PANEL, 91, IDB_SINK_CATALOG,
     {&DesignSettings::SinkLength, &DesignSettings::SinkWidth, &DesignSettings::SinkWallOffset},
     {"Sink Length", "Sink Width", "Sink Wall Offset", "Sink Style"}, false},
    {IDD_TUB_PANEL, 95, IDB_TUB_CATALOG,
     {&DesignSettings::TubLength, &DesignSettings::TubWidth, &DesignSettings::TubWallOffset},
     {"Tub Length", "Tub Width", "Tub Wall Offset", "Tub Style"}, true},
    {IDD_SHOWER_PANEL, 97, IDB_SHOWER_CATALOG,
     {&DesignSettings::ShowerLength, &DesignSettings::ShowerWidth, &DesignSettings::ShowerWallOffset},
     {"Shower Length", "Shower Width", "Shower Wall Offset", "Shower Style"}, false},
};

// The looked-up pointer is dereferenced untested, so the code in a table row has to belong to a
// known family.
const ComponentFamily& FamilyOf(const FixturePanel& kind) {
    return *ComponentFamilyOfCode(kind.code);
}

// Both ends of the family's code range are included. The record is tested here as well, which lets
// the edits run by ForEachSelectedFixture use it without a null check of their own.
bool IsFamilyFixture(const PlanObject* item, const ComponentFamily& family) {
    return item->Kind == ObjectKind::WallSymbol && item->Subkind >= family.firstCode &&
           item->Subkind <= family.lastCode && HasSelectedPoint(item) && OpeningRecordOf(item);
}

// Calls `edit` for every selected fixture of the family on the walls of the current floor.
template <typename Edit>
void ForEachSelectedFixture(const ComponentFamily& family, Edit edit) {
    Layer* floor = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    for (PlanObject* wall = floor ? floor->FirstObject : nullptr; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        // The following item is read before the edit runs, so the walk does not depend on the
        // links of an item the edit has just regenerated.
        PlanObject* next = nullptr;
        for (PlanObject* item = wall->FirstChild; item; item = next) {
            next = item->Next;
            if (IsFamilyFixture(item, family)) {
                edit(item, OpeningRecordOf(item));
            }
        }
    }
}

// Runs once for each object shown, or once with a null object for the tool. The object's values
// come from its record and stay editable; the tool's come from the design settings and are shown
// disabled.
void FillFixturePanel(const FixturePanel& kind, HWND panel, PlanObject* obj, bool first) {
    DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    const ComponentFamily& family = FamilyOf(kind);
    BeginComponentFill(panel, first);
    // The tool branch below disables these fields, so a fill begins by enabling them again;
    // otherwise an object shown after the tool could not be edited.
    for (const FixtureField& field : kFixtureFields) {
        EnablePanelItem(panel, field.id, true);
    }
    if (obj) {
        const OpeningRecord* record = OpeningRecordOf(obj);
        if (!record) {
            return;
        }
        if (obj->Kind == ObjectKind::WallSymbol && obj->Subkind >= family.firstCode && obj->Subkind <= family.lastCode) {
            // The record keeps display units while the fields work in plan units, hence the
            // conversion. CommitFixtureField makes the opposite one, and the two have to stay a
            // pair.
            for (const FixtureField& field : kFixtureFields) {
                SetLengthFieldIfChanged(field.id, DisplayUnitsToPlan(record->*field.value, s, false), s, panel, first);
            }
            ListComponentsWithButton(panel, family);
        }
    } else {
        // A reference into the application state, so raising it changes the remembered entry
        // itself. It must happen before the components are listed. For a toilet or tub a
        // remembered 0 becomes 1 and a remembered 5 stays 5; a sink's or shower's 0 is left alone.
        int32_t& remembered = g_App.libraryBar.rememberedEntry[family.barMode];
        if (kind.raiseRemembered && remembered < 1) {
            remembered = 1;
        }
        // The defaults are already in plan units and need no conversion. Passing true in place of
        // `first` treats them as a fresh value, with nothing to merge.
        for (size_t i = 0; i < 3; i++) {
            SetLengthFieldIfChanged(kFixtureFields[i].id, s->*kind.defaults[i], s, panel, true);
            EnablePanelItem(panel, kFixtureFields[i].id, false);
        }
        ListComponentsWithButton(panel, family);
    }
    FocusPlanView();
}

// Checks the typed length, tries it on every selected fixture and makes it the default of the
// family's tool. A value outside the limits is rejected before anything has been changed.
void CommitFixtureField(const FixturePanel& kind, HWND panel, size_t index, DesignSettings* s) {
    const FixtureField& field = kFixtureFields[index];
    const float v = ParseLengthFromDialogItem(panel, field.id);
    // Written as negated comparisons so that a value that is not a number fails too. A length of
    // exactly 0.01 is refused, since the lower limit is exclusive.
    if (!(v > field.least) || !(v < kMostSize)) {
        RejectPanelEntry(panel, field.id);
        return;
    }
    // Two forms of one value: p, in display units, goes to the records, and v, in plan units, goes
    // to the default.
    const float p = PlanUnitsToDisplay(v, s, false);
    // These counts decide the message and the undo step. With three fixtures of which one refuses,
    // changed is 2 and putBack 1: the message appears and the step is stored. With 0 and 1 there
    // is a message but no caption.
    int changed = 0, putBack = 0;
    ForEachSelectedFixture(FamilyOf(kind), [&](PlanObject* item, OpeningRecord* record) {
        const float before = record->*field.value;
        record->*field.value = p;
        // The check takes the item alone, so the new value has to be in the record before the
        // call. That is why the old one is kept and written back when the wall refuses it.
        if (!WallAttachmentFits(item)) {
            record->*field.value = before;
            putBack++;
            return;
        }
        changed++;
        if (FitWallAttachment(item, 0)) {
            RefreshObject3D(item);
        }
    });
    // The default takes v even when a selected fixture had to keep its old size.
    s->*kind.defaults[index] = v;
    // Shown after the walk, so a selection with several refusals brings up one message.
    if (putBack) {
        ShowMessageBox(nullptr, GetLocalizedString(kDoesNotFitText), g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    }
    // A size no fixture could take leaves nothing to undo.
    FinishPanelEdit(putBack && !changed ? nullptr : kind.captions[index]);
    // Of the three fields, the offset alone also brings the working elevation up to date.
    if (field.id == IDC_FIXTURE_OFFSET) {
        RefreshWorkingElevation(s, g_App.currentDocument->firstLayer);
    }
}

// Flip mirrors every selected custom fixture of the family; one step when any was mirrored.
void FlipFixtures(const FixturePanel& kind) {
    int mirrored = 0;
    ForEachSelectedFixture(FamilyOf(kind), [&](PlanObject* item, OpeningRecord*) {
        // Fixtures that are not placed custom components are passed over and not counted, so a
        // selection made up of them alone stores no undo step.
        if (!IsPlacedCustomComponent(item)) {
            return;
        }
        RegenerateCustomComponent(item, 1);
        mirrored++;
        if (FitWallAttachment(item, 0)) {
            RefreshObject3D(item);
        }
    });
    RedrawDesignViews();
    FocusPlanView();
    if (mirrored) {
        StoreUndoState(GetLocalizedString(kind.captions[3]));
    }
    UpdatePropertyPanel(1);
    FocusPlanView();
}

INT_PTR FixturePanelMessage(const FixturePanel& kind, HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    DesignSettings* s =
        StartComponentPanelMessage(panel, message, wParam, lParam, kind.picture, FamilyOf(kind), &result);
    if (!s) {
        return result;
    }
    const int16_t id = LOWORD(wParam);
    const int16_t code = HIWORD(wParam);
    // The ids in the table differ, so at most one row matches. The value is committed when
    // HandlePanelEditNotify answers true, not at each notification of the edit field.
    for (size_t i = 0; i < 3; i++) {
        if (id == kFixtureFields[i].id && HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            CommitFixtureField(kind, panel, i, s);
        }
    }
    if (id == IDC_FIXTURE_FLIP) {
        FlipFixtures(kind);
    } else if (id == IDC_COMPONENT_CATALOG) {
        RunComponentCatalogMenu(panel, FamilyOf(kind));
    }
    return TRUE;
}

// Windows calls a dialog procedure without saying which table row it serves. The template argument
// fixes the row, giving each panel a procedure of its own around the same shared code.
template <size_t I>
INT_PTR CALLBACK FixturePanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return FixturePanelMessage(kFixturePanels[I], panel, message, wParam, lParam);
}

// --- Heating units and ceiling fans ------------------------------------------------------------

// When a fill lists the family's components: always, or unless the bar already shows them.
enum class ListWhen { Always, UnlessShown };

struct UnitPanel {
    const char* panelTemplate;
    // Compared with PlanObject::Kind in FillUnitPanel, whereas a fixture's code lies in a range
    // that is compared with Subkind. It names the component family as well.
    int16_t code;
    int picture;
    ListWhen withObject, withoutObject;
};

// Rows are addressed by number from the COMPONENT_PANEL lines below, so their order matters here
// too.
const UnitPanel kUnitPanels[] = {
    {IDD_CEILING_FAN_PANEL, 88, IDB_CEILING_FAN_CATALOG, ListWhen::Always, ListWhen::UnlessShown},
    {IDD_WATER_HEATER_PANEL, 98, IDB_WATER_HEATER_CATALOG, ListWhen::UnlessShown, ListWhen::Always},
    {IDD_FURNACE_PANEL, 121, IDB_FURNACE_CATALOG, ListWhen::Always, ListWhen::Always},
    {IDD_AIR_CONDITIONER_PANEL, 122, IDB_AIR_CONDITIONER_CATALOG, ListWhen::Always, ListWhen::Always},
    {IDD_HEAT_PUMP_PANEL, 123, IDB_HEAT_PUMP_CATALOG, ListWhen::Always, ListWhen::Always},
};

// The mode alone is not enough: the bar may be hidden, as BeginComponentFill leaves it for the
// first object, and a hidden bar counts as not showing the list.
bool BarShowsMode(int16_t mode) {
    HWND bar = LibraryBarWindow();
    return g_App.libraryBar.mode == mode && bar && IsWindowVisible(bar);
}

void ListUnitComponents(HWND panel, const ComponentFamily& family, ListWhen when) {
    // Take two selected water heaters, whose row says UnlessShown for objects. For the first the
    // bar has just been hidden, so the list is built; for the second it is skipped if the bar is
    // by then visible in the family's mode.
    if (when == ListWhen::Always || !BarShowsMode(family.barMode)) {
        ShowComponentLibrary(family);
    }
    ShowPanelItem(panel, IDC_COMPONENT_CATALOG, true);
}

void FillUnitPanel(const UnitPanel& kind, HWND panel, PlanObject* obj, bool first) {
    if (!panel || !HasDesignSettings()) {
        return;
    }
    const ComponentFamily& family = *ComponentFamilyOfCode(kind.code);
    BeginComponentFill(panel, first);
    if (obj) {
        const PlanObject* root = GetRootObject(obj);
        if (!root) {
            return;
        }
        // A unit is recognised by the first child of its root object. Its other children leave the
        // bar and the button untouched, so one unit does not list its components several times.
        if (obj->Kind == kind.code && root->FirstChild == obj) {
            ListUnitComponents(panel, family, kind.withObject);
        }
    } else {
        ListUnitComponents(panel, family, kind.withoutObject);
    }
    FocusPlanView();
}

INT_PTR UnitPanelMessage(const UnitPanel& kind, HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    const ComponentFamily& family = *ComponentFamilyOfCode(kind.code);
    // The null returned at WM_INITDIALOG also keeps wParam from being read as a command there: in
    // that message it is a window handle, not a control id.
    if (StartComponentPanelMessage(panel, message, wParam, lParam, kind.picture, family, &result) &&
        LOWORD(wParam) == IDC_COMPONENT_CATALOG) {
        RunComponentCatalogMenu(panel, family);
    }
    return result;
}

template <size_t I>
INT_PTR CALLBACK UnitPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return UnitPanelMessage(kUnitPanels[I], panel, message, wParam, lParam);
}

// --- Edging ------------------------------------------------------------------------------------

struct EdgingField {
    int16_t id;
    // Names the slot explicitly, so unlike the fixture table this one does not rely on the order
    // of its rows. EdgingDefault and SetEdgingDefault use the same numbers.
    int param;                    // Params index: width, depth, height, spacing
    const char* caption;
};
const EdgingField kEdgingFields[] = {
    {IDC_EDGING_WIDTH, 0, "Edging Width"},
    {IDC_EDGING_DEPTH, 1, "Edging Depth"},
    {IDC_EDGING_HEIGHT, 2, "Edging Height"},
    {IDC_EDGING_SPACING, 3, "Edging Width"},
};

const ComponentFamily& EdgingFamily() {
    return *ComponentFamilyOfCode(ObjectKind::Edging);
}

float EdgingDefault(const DesignSettings* s, int param) {
    // The default branch stands for parameter 3, the spacing, which the settings hold as an
    // integer.
    switch (param) {
    case 0: return s->EdgingWidth;
    case 1: return s->EdgingDepth;
    case 2: return s->EdgingHeight;
    default: return (float)s->EdgingWidth2;
    }
}

void SetEdgingDefault(DesignSettings* s, int param, float v) {
    switch (param) {
    case 0: s->EdgingWidth = v; break;
    case 1: s->EdgingDepth = v; break;
    case 2: s->EdgingHeight = v; break;
    default: s->EdgingWidth2 = (int32_t)v; break;
    }
}

// Calls `edit` for every selected edging of the current floor, rebuilding each it changed; returns
// how many changed.
template <typename Edit>
int EditSelectedEdgings(Edit edit) {
    Layer* floor = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    int changed = 0;
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        // The tests run from left to right, so `edit` sees selected edgings only. When it answers
        // false the edging is neither counted nor rebuilt.
        if (obj->Kind != ObjectKind::Edging || !IsObjectSelected(obj) || !edit(obj)) {
            continue;
        }
        changed++;
        // The edging is regenerated first, so that the 3D object is refreshed from the new parts.
        RegenerateEdging(obj);
        RefreshObject3D(obj);
    }
    return changed;
}

// With nothing changed the caption is null and no undo step is named. The panel is filled again in
// either case, so a spacing that ClampEdgingSpacing altered appears with its real value.
void FinishEdgingEdit(int changed, const char* caption) {
    FinishPanelEdit(changed ? caption : nullptr);
    UpdatePropertyPanel(1);
}

void CommitEdgingField(HWND panel, const EdgingField& field, DesignSettings* s) {
    const float v = ParseLengthFromDialogItem(panel, field.id);
    const bool spacing = field.id == IDC_EDGING_SPACING;
    const bool accepted = spacing ? v >= -kMostEdgingSpacing && v < kMostEdgingSpacing : v > 0.0f && v < kMostSize;
    if (!accepted) {
        RejectPanelEntry(panel, field.id);
        return;
    }
    const int changed = EditSelectedEdgings([&](PlanObject* edging) {
        edging->Params[field.param] = v;
        // The clamp follows a change of width or of spacing but not of depth or height. It reads
        // the edging, so it has to come after the new value is stored.
        if (field.param == 0 || spacing) {
            ClampEdgingSpacing(edging);
        }
        return true;
    });
    SetEdgingDefault(s, field.param, v);
    FinishEdgingEdit(changed, field.caption);
}

void SwitchVaryHeights(HWND panel, DesignSettings* s) {
    const bool on = IsDlgButtonChecked(panel, IDC_EDGING_VARY_HEIGHTS) == BST_CHECKED;
    s->VaryEdgingHeights = on ? 1 : 0;
    const int changed = EditSelectedEdgings([on](PlanObject* edging) {
        // Sets or clears bit 0 alone: with the box checked, flags 2 become 3 and the flipped face
        // is kept.
        edging->IntParams[0] = on ? (edging->IntParams[0] | 1) : (edging->IntParams[0] & ~1);
        return true;
    });
    FinishEdgingEdit(changed, "Vary Edging Heights");
}

void SwitchFlipFace(HWND panel, DesignSettings* s) {
    const bool on = IsDlgButtonChecked(panel, IDC_EDGING_FLIP_FACE) == BST_CHECKED;
    s->FlipEdgingFace = on ? 1 : 0;
    const int changed = EditSelectedEdgings([on](PlanObject* edging) {
        int32_t& flags = edging->IntParams[0];
        // Mirroring twice restores the block, so an edging that already faces the wanted way must
        // be skipped, or its parts would turn back while the flag stayed. Flags 1 with the box
        // checked become 3 and the parts are mirrored; flags 3 are left alone.
        if (((flags & kEdgingFaceFlipped) != 0) == on) {
            return false;
        }
        flags = on ? (flags | kEdgingFaceFlipped) : (flags & ~kEdgingFaceFlipped);
        // The block's template lies about the origin: it is mirrored across the run.
        MirrorPartList(edging->ComponentParts, kAxisY, 0.0f);
        // The template parts and the edging's own children are both mirrored, which keeps them on
        // the same side until EditSelectedEdgings regenerates the edging.
        MirrorPartList(edging->FirstChild, kAxisY, 0.0f);
        return true;
    });
    FinishEdgingEdit(changed, "Flip Edging Face Direction");
}

INT_PTR CALLBACK EdgingPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    DesignSettings* s =
        StartComponentPanelMessage(panel, message, wParam, lParam, IDB_EDGING_CATALOG, EdgingFamily(), &result);
    if (!s) {
        return result;
    }
    const int16_t id = LOWORD(wParam);
    const int16_t code = HIWORD(wParam);
    for (const EdgingField& field : kEdgingFields) {
        if (id == field.id && HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            CommitEdgingField(panel, field, s);
        }
    }
    switch (id) {
    case IDC_EDGING_VARY_HEIGHTS: SwitchVaryHeights(panel, s); break;
    case IDC_EDGING_FLIP_FACE: SwitchFlipFace(panel, s); break;
    case IDC_CURVE_ADJUST:
    case IDC_CURVE_STRAIGHTEN:
        if (code == BN_CLICKED) {
            // Handed to the frame in the form of a menu command, with zero in lParam and in the
            // high word of wParam. SendMessageA returns when the frame has dealt with it, so the
            // focus goes to the plan view last.
            SendMessageA(FrameWindow(), WM_COMMAND, id == IDC_CURVE_ADJUST ? IDM_SMOOTHING_DIALOG : IDM_UNSMOOTH_SELECTED_POINTS,
                         0);
            FocusPlanView();
        }
        break;
    case IDC_COMPONENT_CATALOG: RunComponentCatalogMenu(panel, EdgingFamily()); break;
    default: break;
    }
    return TRUE;
}

} // namespace

// Each family's create and fill operations: its template and procedure, its row of the tables.
#define COMPONENT_PANEL(Name, Table, Proc, fill, Index)                                                 \
    HWND Create##Name##Panel() {                                                                       \
        return CreatePanelDialog(Table[Index].panelTemplate, Proc<Index>);                             \
    }                                                                                                  \
    void Fill##Name##Panel(HWND panel, PlanObject* obj, bool first) {                                  \
        fill(Table[Index], panel, obj, first);                                                         \
    }

// Each line defines a Create and a Fill function, here CreateToiletPanel and FillToiletPanel. They
// stand outside the unnamed namespace so that other sources can link to them.
COMPONENT_PANEL(Toilet, kFixturePanels, FixturePanelProc, FillFixturePanel, 0)
COMPONENT_PANEL(Sink, kFixturePanels, FixturePanelProc, FillFixturePanel, 1)
COMPONENT_PANEL(Tub, kFixturePanels, FixturePanelProc, FillFixturePanel, 2)
COMPONENT_PANEL(Shower, kFixturePanels, FixturePanelProc, FillFixturePanel, 3)
COMPONENT_PANEL(CeilingFan, kUnitPanels, UnitPanelProc, FillUnitPanel, 0)
COMPONENT_PANEL(WaterHeater, kUnitPanels, UnitPanelProc, FillUnitPanel, 1)
COMPONENT_PANEL(Furnace, kUnitPanels, UnitPanelProc, FillUnitPanel, 2)
COMPONENT_PANEL(AirConditioner, kUnitPanels, UnitPanelProc, FillUnitPanel, 3)
COMPONENT_PANEL(HeatPump, kUnitPanels, UnitPanelProc, FillUnitPanel, 4)

HWND CreateEdgingPanel() {
    return CreatePanelDialog(IDD_EDGING_PANEL, EdgingPanelProc);
}

void FillEdgingPanel(HWND panel, PlanObject* obj, bool first) {
    DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    BeginComponentFill(panel, first);
    if (obj) {
        // An object of another kind shows nothing here: the fields keep their contents and the
        // components are not listed.
        if (obj->Kind != ObjectKind::Edging) {
            FocusPlanView();
            return;
        }
        // An edging keeps these lengths in plan units, so unlike a fixture's record they go to the
        // fields without conversion.
        for (const EdgingField& field : kEdgingFields) {
            SetLengthFieldIfChanged(field.id, obj->Params[field.param], s, panel, first);
        }
        SetCheckIfShared(panel, IDC_EDGING_VARY_HEIGHTS, (obj->IntParams[0] & 1) != 0, first);
        SetCheckIfShared(panel, IDC_EDGING_FLIP_FACE, (obj->IntParams[0] & kEdgingFaceFlipped) != 0, first);
    } else {
        for (const EdgingField& field : kEdgingFields) {
            SetLengthFieldIfChanged(field.id, EdgingDefault(s, field.param), s, panel, true);
        }
        // Only the low 16 bits of the setting count as the switch.
        SetCheckIfShared(panel, IDC_EDGING_VARY_HEIGHTS, (s->VaryEdgingHeights & 0xFFFF) != 0, first);
        SetCheckIfShared(panel, IDC_EDGING_FLIP_FACE, (s->FlipEdgingFace & 0xFFFF) != 0, first);
    }
    ListComponentsWithButton(panel, EdgingFamily());
    FocusPlanView();
}
