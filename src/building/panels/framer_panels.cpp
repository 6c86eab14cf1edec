// The panels of the framing members the framing tools place: floor joist objects (angle, spacing,
// size, rim joists, wood or steel), framing beams (width, depth, one of six beam types) and
// framing columns (height, width or diameter, steel or wood). Every change goes to each selected
// member of the panel's kind on the current floor and becomes the default of new members.
#include <cstdint>

#include "building/framing/framing_scene.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

constexpr double kMostMemberLength = 10000.0;
// Joists closer than this, and beams narrower, cannot be framed.
constexpr double kLeastSpacing = 6.0;

// One member kind: its object kind, its material radio buttons' bits in button order, and the
// default flag word new members take.
struct MemberKind {
    int16_t objectKind;
    const uint32_t* materials;
    int materialCount;
    uint32_t DesignSettings::*defaultFlags;
};

const uint32_t kJoistMaterials[] = {FramingFlag::Wood, FramingFlag::Steel};
const uint32_t kBeamMaterials[] = {FramingFlag::BeamSteel,    FramingFlag::BeamSolidWood, FramingFlag::BeamBuiltUp,
                                   FramingFlag::BeamLaminated, FramingFlag::BeamLvl,       FramingFlag::BeamPsl};
const uint32_t kColumnMaterials[] = {FramingFlag::ColumnSteel, FramingFlag::ColumnWood};

const MemberKind kJoists = {ObjectKind::FloorJoist, kJoistMaterials, 2, &DesignSettings::JoistMaterial};
const MemberKind kBeams = {ObjectKind::FramingBeam, kBeamMaterials, 6, &DesignSettings::BeamMaterial};
const MemberKind kColumns = {ObjectKind::FramingColumn, kColumnMaterials, 2, &DesignSettings::ColumnMaterial};

uint32_t AllMaterialBits(const MemberKind& kind) {
    uint32_t bits = 0;
    for (int i = 0; i < kind.materialCount; i++) {
        bits |= kind.materials[i];
    }
    return bits;
}

// The button of a flag word's material. A beam's type is the first bit found in the order steel,
// built-up, solid, laminated, LVL, PSL, steel when none is set; joists and columns have their
// first material (wood, steel) exactly when its bit is set.
int MaterialButton(const MemberKind& kind, uint32_t flags) {
    if (kind.objectKind == ObjectKind::FramingBeam) {
        for (uint32_t bit : {FramingFlag::BeamSteel, FramingFlag::BeamBuiltUp, FramingFlag::BeamSolidWood,
                             FramingFlag::BeamLaminated, FramingFlag::BeamLvl, FramingFlag::BeamPsl}) {
            if (flags & bit) {
                for (int i = 0; i < kind.materialCount; i++) {
                    if (kind.materials[i] == bit) {
                        return IDC_FRAMER_MATERIAL_FIRST + i;
                    }
                }
            }
        }
        return IDC_FRAMER_MATERIAL_FIRST;
    }
    return IDC_FRAMER_MATERIAL_FIRST + ((flags & kind.materials[0]) ? 0 : 1);
}

// The checked material button, 0 when the group is cleared.
int CheckedMaterialButton(HWND panel, const MemberKind& kind) {
    for (int i = 0; i < kind.materialCount; i++) {
        if (IsDlgButtonChecked(panel, IDC_FRAMER_MATERIAL_FIRST + i) == BST_CHECKED) {
            return IDC_FRAMER_MATERIAL_FIRST + i;
        }
    }
    return 0;
}

void ClearMaterialButtons(HWND panel, const MemberKind& kind) {
    for (int i = 0; i < kind.materialCount; i++) {
        CheckDlgButton(panel, IDC_FRAMER_MATERIAL_FIRST + i, BST_UNCHECKED);
    }
}

// The first object checks its material. A further object keeps the check while it agrees and
// clears the group otherwise; a cleared group stays cleared, so a third object cannot make a
// material look common that the first two do not share.
void ShowMaterial(HWND panel, const MemberKind& kind, uint32_t flags, bool first) {
    const int own = MaterialButton(kind, flags);
    if (first) {
        CheckDialogRadio(panel, own, IDC_FRAMER_MATERIAL_FIRST, IDC_FRAMER_MATERIAL_FIRST + kind.materialCount - 1);
        return;
    }
    if (CheckedMaterialButton(panel, kind) != own) {
        ClearMaterialButtons(panel, kind);
    }
}

Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Calls `edit` for every selected member of the kind on the current floor, in list order, and
// rebuilds it (a column's parts first); true when there was one.
template <typename Edit>
bool EditSelectedMembers(const MemberKind& kind, Edit edit) {
    bool changed = false;
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind != kind.objectKind || !IsObjectSelected(obj)) {
            continue;
        }
        edit(obj);
        if (kind.objectKind == ObjectKind::FramingColumn) {
            RegenerateFramingColumn(obj);
        }
        RefreshObject3D(obj);
        changed = true;
    }
    return changed;
}

// --- Edit fields ---------------------------------------------------------------------------------

struct MemberField {
    const MemberKind* kind;
    int16_t id;
    bool angle;          // parsed and shown as an angle, else as a length
    double least;        // the smallest value taken
    bool leastTaken;     // `least` itself is taken (else only values above it)
    int value;           // framing value 1 to 8
    void (*setDefault)(DesignSettings*, float);
    const char* undoCaption;
};

const MemberField kFields[] = {
    {&kJoists, IDC_FRAMER_JOIST_ANGLE, true, 0.0, true, 7,
     // The design keeps the joist angle in whole degrees.
     [](DesignSettings* s, float v) { s->JoistAngle = (int32_t)(v + 0.5f); }, "Joists Angle"},
    {&kJoists, IDC_FRAMER_JOIST_SPACING, false, kLeastSpacing, true, 1,
     [](DesignSettings* s, float v) { s->JoistSpacing = v; }, "Joists Spacing"},
    {&kJoists, IDC_FRAMER_JOIST_SIZE, false, 0.0, false, 2, [](DesignSettings* s, float v) { s->JoistSize = v; },
     "Joists Size"},
    {&kBeams, IDC_FRAMER_WIDTH, false, kLeastSpacing, true, 1, [](DesignSettings* s, float v) { s->BeamWidth = v; },
     "Beam Width"},
    {&kBeams, IDC_FRAMER_DEPTH, false, 0.0, false, 2, [](DesignSettings* s, float v) { s->BeamDepth = v; },
     "Beam Depth"},
    {&kColumns, IDC_FRAMER_HEIGHT, false, 0.0, false, 2, [](DesignSettings* s, float v) { s->ColumnHeight = v; },
     "Column Height"},
    {&kColumns, IDC_FRAMER_DIAMETER, false, 0.0, false, 1,
     [](DesignSettings* s, float v) { s->ColumnDiameter = v; }, "Column Diameter"},
};

bool Accepted(const MemberField& field, float parsed) {
    const double v = parsed;
    const bool aboveLeast = field.leastTaken ? v >= field.least : v > field.least;
    // Angles have no upper bound.
    return aboveLeast && (field.angle || v < kMostMemberLength);
}

void CommitField(HWND panel, const MemberField& field, DesignSettings* s) {
    const float value = field.angle ? ParseAngleFromDialogItem(panel, field.id, false)
                                    : ParseLengthFromDialogItem(panel, field.id);
    if (!Accepted(field, value)) {
        RejectPanelEntry(panel, field.id);
        return;
    }
    const bool changed = EditSelectedMembers(*field.kind, [&](PlanObject* obj) { *FramingValue(obj, field.value) = value; });
    field.setDefault(s, value);
    s->Modified = 1;
    FinishPanelEdit(changed ? field.undoCaption : nullptr);
    UpdatePropertyPanel(1);
}

// --- Buttons -------------------------------------------------------------------------------------

void ApplyMaterial(HWND panel, const MemberKind& kind, int button, DesignSettings* s) {
    CheckDialogRadio(panel, button, IDC_FRAMER_MATERIAL_FIRST, IDC_FRAMER_MATERIAL_FIRST + kind.materialCount - 1);
    const uint32_t all = AllMaterialBits(kind);
    const uint32_t bit = kind.materials[button - IDC_FRAMER_MATERIAL_FIRST];
    const bool changed = EditSelectedMembers(kind, [&](PlanObject* obj) {
        obj->FramingFlags = (int32_t)(((uint32_t)obj->FramingFlags & ~all) | bit);
    });
    FocusPlanView();
    s->*kind.defaultFlags = (s->*kind.defaultFlags & ~all) | bit;
    s->Modified = 1;
    if (changed) {
        StoreUndoState(GetLocalizedString("Joists Framing Material"));
    }
    RedrawDesignViews();
}

// The default follows the box also with no joist selected, as every other control of the panel
// changes its default alone.
void ApplyRimJoist(HWND panel, DesignSettings* s) {
    const bool on = IsDlgButtonChecked(panel, IDC_FRAMER_RIM_JOIST) == BST_CHECKED;
    const uint32_t rim = FramingFlag::RimJoist;
    const bool changed = EditSelectedMembers(kJoists, [&](PlanObject* obj) {
        obj->FramingFlags = (int32_t)(on ? ((uint32_t)obj->FramingFlags | rim) : ((uint32_t)obj->FramingFlags & ~rim));
    });
    s->JoistMaterial = on ? (s->JoistMaterial | rim) : (s->JoistMaterial & ~rim);
    s->Modified = 1;
    FocusPlanView();
    if (changed) {
        StoreUndoState(GetLocalizedString("Rim Joist On/Off"));
    }
    RedrawDesignViews();
}

void HandleMemberCommand(HWND panel, const MemberKind& kind, int16_t id, int16_t code, DesignSettings* s) {
    for (const MemberField& field : kFields) {
        if (field.kind == &kind && field.id == id) {
            if (HandlePanelEditNotify(panel, id, code, s, field.angle ? kPanelAngleField : kPanelLengthField)) {
                CommitField(panel, field, s);
            }
            return;
        }
    }
    if (id >= IDC_FRAMER_MATERIAL_FIRST && id < IDC_FRAMER_MATERIAL_FIRST + kind.materialCount) {
        ApplyMaterial(panel, kind, id, s);
    } else if (&kind == &kJoists && id == IDC_FRAMER_RIM_JOIST) {
        ApplyRimJoist(panel, s);
    }
}

template <const MemberKind& kind>
INT_PTR CALLBACK MemberPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    HandleMemberCommand(panel, kind, (int16_t)LOWORD(wParam), (int16_t)HIWORD(wParam), s);
    return TRUE;
}

} // namespace

HWND CreateJoistFramerPanel() {
    return CreatePanelDialog(IDD_JOIST_PANEL, MemberPanelProc<kJoists>);
}

HWND CreateBeamFramerPanel() {
    return CreatePanelDialog(IDD_BEAM_PANEL, MemberPanelProc<kBeams>);
}

HWND CreateColumnFramerPanel() {
    return CreatePanelDialog(IDD_COLUMN_PANEL, MemberPanelProc<kColumns>);
}

void FillJoistFramerPanel(HWND panel, PlanObject* joist, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    if (joist) {
        SetCheckIfShared(panel, IDC_FRAMER_RIM_JOIST, (joist->FramingFlags & FramingFlag::RimJoist) != 0, first);
        ShowMaterial(panel, kJoists, (uint32_t)joist->FramingFlags, first);
        SetAngleFieldIfChanged(IDC_FRAMER_JOIST_ANGLE, *FramingValue(joist, 7), s, panel, first);
        SetLengthFieldIfChanged(IDC_FRAMER_JOIST_SPACING, *FramingValue(joist, 1), s, panel, first);
        SetLengthFieldIfChanged(IDC_FRAMER_JOIST_SIZE, *FramingValue(joist, 2), s, panel, first);
    } else {
        SetAngleFieldIfChanged(IDC_FRAMER_JOIST_ANGLE, (float)s->JoistAngle, s, panel, first);
        SetLengthFieldIfChanged(IDC_FRAMER_JOIST_SPACING, s->JoistSpacing, s, panel, first);
        SetLengthFieldIfChanged(IDC_FRAMER_JOIST_SIZE, s->JoistSize, s, panel, first);
        CheckDlgButton(panel, IDC_FRAMER_RIM_JOIST, (s->JoistMaterial & FramingFlag::RimJoist) ? BST_CHECKED : BST_UNCHECKED);
        ShowMaterial(panel, kJoists, s->JoistMaterial, true);
    }
    FocusPlanView();
}

void FillBeamFramerPanel(HWND panel, PlanObject* beam, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    if (beam) {
        ShowMaterial(panel, kBeams, (uint32_t)beam->FramingFlags, first);
        SetLengthFieldIfChanged(IDC_FRAMER_WIDTH, *FramingValue(beam, 1), s, panel, first);
        SetLengthFieldIfChanged(IDC_FRAMER_DEPTH, *FramingValue(beam, 2), s, panel, first);
    } else {
        SetLengthFieldIfChanged(IDC_FRAMER_WIDTH, s->BeamWidth, s, panel, first);
        SetLengthFieldIfChanged(IDC_FRAMER_DEPTH, s->BeamDepth, s, panel, first);
        ShowMaterial(panel, kBeams, s->BeamMaterial, true);
    }
    FocusPlanView();
}

void FillColumnFramerPanel(HWND panel, PlanObject* column, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    if (column) {
        ShowMaterial(panel, kColumns, (uint32_t)column->FramingFlags, first);
        SetLengthFieldIfChanged(IDC_FRAMER_HEIGHT, *FramingValue(column, 2), s, panel, first);
        SetLengthFieldIfChanged(IDC_FRAMER_DIAMETER, *FramingValue(column, 1), s, panel, first);
    } else {
        SetLengthFieldIfChanged(IDC_FRAMER_HEIGHT, s->ColumnHeight, s, panel, first);
        SetLengthFieldIfChanged(IDC_FRAMER_DIAMETER, s->ColumnDiameter, s, panel, first);
        ShowMaterial(panel, kColumns, s->ColumnMaterial, true);
    }
    FocusPlanView();
}
