// The Framing Properties dialogs: one table row per dialog names its template, the kind of object
// it edits, its fields, boxes and materials with the framing values and bits behind them, the
// defaults OK writes, the rebuild and the undo caption; one procedure runs them all.
#include "building/panels/framing_dialogs.h"

#include <cstdint>

#include "building/framing/framing_scene.h"
#include "building/generation/child_regeneration.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

constexpr int kFirstMaterial = 40;
constexpr int kRaftersRadio = 10;
constexpr int kTrussesRadio = 11;
constexpr double kMostLength = 10000.0;

// A field: its control, the framing value it shows (1 to 8), whether it is an angle, and the
// default it writes.
struct FramingField {
    int id;
    int value;
    bool angle;
    float* (*fallback)(DesignSettings*);
};

struct FramingBox {
    int id;
    uint32_t bit;
};

// The material buttons from 40 in order, and how an object's flags choose one: the first button
// whose bit is set, else `fallback`. An object with none of the bits has no material of its own
// unless `noneIsFallback` (a wall segment without a material bit is wood), and a first object
// without one leaves the group mixed when `noneMixes` (floors).
struct MaterialGroup {
    uint32_t bits[5];
    int count;
    int fallback;
    bool noneIsFallback;
    bool noneMixes;
};

const MaterialGroup kWoodSteel = {{FramingFlag::Wood, FramingFlag::Steel}, 2, 1, false, false};
const MaterialGroup kFloorMaterials = {{FramingFlag::Wood, FramingFlag::Steel, FramingFlag::Concrete}, 3, 2, false, true};
const MaterialGroup kWallMaterials = {
    {FramingFlag::Wood, FramingFlag::Steel, FramingFlag::Concrete, FramingFlag::Block, FramingFlag::Foam}, 5, 0, true,
    false};

struct FramingDialogKind {
    int16_t kind;    // the object kind; walls work on their selected segments
    const char* dialogTemplate;
    const FramingField* fields;
    int fieldCount;
    const FramingBox* boxes;
    int boxCount;
    const MaterialGroup* materials;
    bool framingType;                            // the roof's rafters or trusses
    uint32_t* (*defaultFlags)(DesignSettings*);  // null: no default (walls)
    void (*rebuild)(PlanObject*, bool framingShown);
    const char* undoCaption;
};

// --- The dialogs ---------------------------------------------------------------------------------

// The design keeps the deck defaults as spacing, size, joist angle, board width, board angle, pier
// depth and pier diameter.
float* DeckDefault(DesignSettings* s, int slot) {
    return &s->DeckFraming.Values[slot];
}

const FramingField kDeckFields[] = {
    {10, 3, false, [](DesignSettings* s) { return DeckDefault(s, 3); }},
    {11, 8, true, [](DesignSettings* s) { return DeckDefault(s, 4); }},
    {20, 2, false, [](DesignSettings* s) { return DeckDefault(s, 1); }},
    {21, 1, false, [](DesignSettings* s) { return DeckDefault(s, 0); }},
    {22, 7, true, [](DesignSettings* s) { return DeckDefault(s, 2); }},
    {30, 4, false, [](DesignSettings* s) { return DeckDefault(s, 6); }},
    {31, 5, false, [](DesignSettings* s) { return DeckDefault(s, 5); }},
};
const FramingBox kDeckBoxes[] = {{50, FramingFlag::Joists}, {51, FramingFlag::RimJoist}, {52, FramingFlag::Decking}};

const FramingField kRoofFields[] = {
    {20, 2, false, [](DesignSettings* s) { return &s->RoofFraming.Values[1]; }},
    {21, 1, false, [](DesignSettings* s) { return &s->RoofFraming.Values[0]; }},
    {30, 3, false, [](DesignSettings* s) { return &s->RoofFraming.Values[2]; }},
};

const FramingField kFloorFields[] = {
    {20, 1, false, [](DesignSettings* s) { return &s->FloorFraming.Spacing; }},
    {21, 7, true, [](DesignSettings* s) { return &s->FloorFraming.Angle; }},
};
const FramingBox kFloorBoxes[] = {{50, FramingFlag::Joists}, {51, FramingFlag::RimJoist}};

const FramingBox kWallBoxes[] = {{50, FramingFlag::LoadBearing}, {51, FramingFlag::Insulated}};

void RebuildDeck(PlanObject* deck, bool shown) {
    if (shown) {
        RegenerateDeck(deck);
        RefreshObject3D(deck);
    }
}

void RefreshIfShown(PlanObject* obj, bool shown) {
    if (shown) {
        RefreshObject3D(obj);
    }
}

// A floor's side strips follow its framing whether or not the framing is shown.
void RebuildFloor(PlanObject* floor, bool shown) {
    RegenerateSideStrips(floor);
    RefreshIfShown(floor, shown);
}

void RebuildStairway(PlanObject* stairway, bool shown) {
    if (shown) {
        RegenerateStairway(stairway);
        RefreshObject3D(stairway);
    }
}

void RebuildWall(PlanObject* wall, bool shown) {
    if (shown) {
        RegenerateWall(wall);
        FitWallAttachments(wall);
        RefreshObject3D(wall);
    }
}

const FramingDialogKind kDialogs[] = {
    {ObjectKind::Deck, IDD_FRAMING_DECK, kDeckFields, 7, kDeckBoxes, 3, &kWoodSteel, false,
     [](DesignSettings* s) { return &s->DeckFraming.Material; }, RebuildDeck, "Deck Framing Properties"},
    {ObjectKind::Roof, IDD_FRAMING_ROOF, kRoofFields, 3, nullptr, 0, &kWoodSteel, true,
     [](DesignSettings* s) { return &s->RoofFraming.Material; }, RefreshIfShown, "Roof Framing Properties"},
    // A roof panel writes the rafter defaults roofs use too.
    {ObjectKind::FreehandRoof, IDD_FRAMING_ROOF_PANEL, kRoofFields, 2, nullptr, 0, &kWoodSteel, false,
     [](DesignSettings* s) { return &s->RoofFraming.Material; }, RefreshIfShown, "Roof Framing Properties"},
    {ObjectKind::Floor, IDD_FRAMING_FLOOR, kFloorFields, 2, kFloorBoxes, 2, &kFloorMaterials, false,
     [](DesignSettings* s) { return &s->FloorFraming.Material; }, RebuildFloor, "Floor Framing Properties"},
    {ObjectKind::Stairway, IDD_FRAMING_STAIRS, nullptr, 0, nullptr, 0, &kWoodSteel, false,
     [](DesignSettings* s) { return reinterpret_cast<uint32_t*>(&s->StairFraming); }, RebuildStairway,
     "Stair Framing Properties"},
    {ObjectKind::Wall, IDD_FRAMING_WALL, nullptr, 0, kWallBoxes, 2, &kWallMaterials, false, nullptr, RebuildWall,
     "Wall Framing Properties"},
    {ObjectKind::Cutout, IDD_FRAMING_CUTOUT, nullptr, 0, nullptr, 0, &kWoodSteel, false,
     [](DesignSettings* s) { return &s->CutoutFraming; }, RefreshIfShown, "Cutout Framing Properties"},
};

const FramingDialogKind* DialogOfKind(int16_t kind) {
    for (const FramingDialogKind& d : kDialogs) {
        if (d.kind == kind) {
            return &d;
        }
    }
    return nullptr;
}

// --- The objects of a dialog ---------------------------------------------------------------------

// One set of framing inputs: an object's flag word and values, or a wall segment's flag word.
struct FramingTarget {
    PlanObject* obj;
    int32_t* flags;
};

// Calls `visit` with every selected object of the kind on the current floor, in list order; for
// walls with every selected segment (both ends selected) in outline order, the closing segment of
// a closed wall last, and then `wallDone` with the wall.
template <typename Visit, typename WallDone>
void ForEachTarget(const FramingDialogKind& d, Visit visit, WallDone wallDone) {
    Document* doc = g_App.currentDocument;
    Layer* floor = doc ? doc->activeLayer : nullptr;
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind != d.kind || !IsObjectSelected(obj)) {
            continue;
        }
        if (d.kind != ObjectKind::Wall) {
            visit(FramingTarget{obj, &obj->FramingFlags});
            continue;
        }
        bool any = false;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            PathPoint* next = p->Next ? p->Next : (obj->Closed ? obj->FirstPoint : nullptr);
            if (next && next != p && p->Selected && next->Selected) {
                visit(FramingTarget{obj, &p->FramingFlags});
                any = true;
            }
        }
        if (any) {
            wallDone(obj);
        }
    }
}

// The button of the object's material (40 + index); -1 for an object with none of the group's
// bits when that counts as no material.
int MaterialIndex(const MaterialGroup& g, uint32_t flags, bool forDisplay) {
    // A wall segment's steel, concrete, block and foam come before its wood.
    for (int pass = 0; pass < 2; pass++) {
        for (int i = 0; i < g.count; i++) {
            const bool woodLast = &g == &kWallMaterials && i == 0;
            if ((pass == 0) != woodLast && (flags & g.bits[i])) {
                return i;
            }
        }
    }
    return forDisplay || g.noneIsFallback ? g.fallback : -1;
}

// What the dialog remembers of its first object while further ones merge in.
struct FirstSeen {
    bool seen;
    int material;     // -1: the first object had no material
    bool rafters;
};

void ShowFirst(HWND dialog, const FramingDialogKind& d, const FramingTarget& t, FirstSeen* first) {
    const uint32_t flags = (uint32_t)*t.flags;
    for (int i = 0; i < d.fieldCount; i++) {
        const FramingField& f = d.fields[i];
        const float value = *FramingValue(t.obj, f.value);
        if (f.angle) {
            SetDialogItemAngle(dialog, f.id, value, false, false);
        } else {
            SetDialogItemLength(dialog, f.id, value, false);
        }
    }
    for (int i = 0; i < d.boxCount; i++) {
        CheckDlgButton(dialog, d.boxes[i].id, (flags & d.boxes[i].bit) ? BST_CHECKED : BST_UNCHECKED);
    }
    const MaterialGroup& g = *d.materials;
    CheckRadioButton(dialog, kFirstMaterial, kFirstMaterial + g.count - 1, kFirstMaterial + MaterialIndex(g, flags, true));
    first->material = MaterialIndex(g, flags, !g.noneMixes);
    first->rafters = (flags & FramingFlag::Rafters) != 0;
    if (d.framingType) {
        CheckRadioButton(dialog, kRaftersRadio, kTrussesRadio, first->rafters ? kRaftersRadio : kTrussesRadio);
    }
    first->seen = true;
}

void ClearButtons(HWND dialog, int from, int to) {
    for (int id = from; id <= to; id++) {
        CheckDlgButton(dialog, id, BST_UNCHECKED);
    }
}

void MergeFurther(HWND dialog, const FramingDialogKind& d, const FramingTarget& t, const FirstSeen& first) {
    const uint32_t flags = (uint32_t)*t.flags;
    const DesignSettings* s = g_App.currentDocument->settings;
    for (int i = 0; i < d.fieldCount; i++) {
        const FramingField& f = d.fields[i];
        const float value = *FramingValue(t.obj, f.value);
        if (f.angle) {
            SetAngleFieldIfChanged((int16_t)f.id, value, s, dialog, false);
        } else {
            SetLengthFieldIfChanged((int16_t)f.id, value, s, dialog, false);
        }
    }
    for (int i = 0; i < d.boxCount; i++) {
        const bool on = (flags & d.boxes[i].bit) != 0;
        const UINT shown = IsDlgButtonChecked(dialog, d.boxes[i].id);
        if (shown != BST_INDETERMINATE && on != (shown == BST_CHECKED)) {
            SendDlgItemMessageA(dialog, d.boxes[i].id, BM_SETSTYLE, BS_AUTO3STATE, FALSE);
            CheckDlgButton(dialog, d.boxes[i].id, BST_INDETERMINATE);
        }
    }
    const MaterialGroup& g = *d.materials;
    const int own = MaterialIndex(g, flags, false);
    if ((own >= 0 && own != first.material) || first.material < 0) {
        ClearButtons(dialog, kFirstMaterial, kFirstMaterial + g.count - 1);
    }
    if (d.framingType && ((flags & FramingFlag::Rafters) != 0) != first.rafters) {
        ClearButtons(dialog, kRaftersRadio, kTrussesRadio);
    }
}

void Init(HWND dialog, const FramingDialogKind& d) {
    RECT box = {};
    GetWindowRect(dialog, &box);
    const int left = (GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top)) / 2;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    FirstSeen first = {};
    ForEachTarget(
        d,
        [&](const FramingTarget& t) {
            if (!first.seen) {
                ShowFirst(dialog, d, t, &first);
            } else {
                MergeFurther(dialog, d, t, first);
            }
        },
        [](PlanObject*) {});
}

// --- OK ------------------------------------------------------------------------------------------

uint32_t WithBit(uint32_t flags, uint32_t bit, bool on) {
    return on ? (flags | bit) : (flags & ~bit);
}

// The dialog's controls as OK reads them once, for every object alike.
struct DialogChoice {
    float values[8];
    bool take[8];       // the field holds a value to write
    UINT boxes[3];
    int material;       // -1: none checked
    int framingType;    // 1 rafters, 0 trusses, -1 neither
};

DialogChoice ReadChoice(HWND dialog, const FramingDialogKind& d) {
    DialogChoice c = {};
    for (int i = 0; i < d.fieldCount; i++) {
        const FramingField& f = d.fields[i];
        if (f.angle) {
            c.take[i] = GetWindowTextLengthA(GetDlgItem(dialog, f.id)) > 0;
            c.values[i] = c.take[i] ? ParseAngleFromDialogItem(dialog, f.id, false) : 0.0f;
        } else {
            // An emptied field reads as 0 and is skipped with every other value out of range.
            c.values[i] = ParseLengthFromDialogItem(dialog, f.id);
            c.take[i] = (double)c.values[i] > 0.0 && (double)c.values[i] < kMostLength;
        }
    }
    for (int i = 0; i < d.boxCount; i++) {
        c.boxes[i] = IsDlgButtonChecked(dialog, d.boxes[i].id);
    }
    c.material = -1;
    for (int i = 0; i < d.materials->count; i++) {
        if (IsDlgButtonChecked(dialog, kFirstMaterial + i) == BST_CHECKED) {
            c.material = i;
        }
    }
    c.framingType = !d.framingType                                            ? -1
                    : IsDlgButtonChecked(dialog, kRaftersRadio) == BST_CHECKED ? 1
                    : IsDlgButtonChecked(dialog, kTrussesRadio) == BST_CHECKED ? 0
                                                                               : -1;
    return c;
}

uint32_t ApplyToFlags(const FramingDialogKind& d, const DialogChoice& c, uint32_t flags) {
    const MaterialGroup& g = *d.materials;
    if (c.material >= 0) {
        for (int i = 0; i < g.count; i++) {
            flags &= ~g.bits[i];
        }
        flags |= g.bits[c.material];
    }
    for (int i = 0; i < d.boxCount; i++) {
        if (c.boxes[i] != BST_INDETERMINATE) {
            flags = WithBit(flags, d.boxes[i].bit, c.boxes[i] == BST_CHECKED);
        }
    }
    if (c.framingType >= 0) {
        flags = WithBit(flags, FramingFlag::Rafters, c.framingType == 1);
    }
    return flags;
}

void ApplyChoice(HWND dialog, const FramingDialogKind& d) {
    DesignSettings* s = g_App.currentDocument->settings;
    const DialogChoice c = ReadChoice(dialog, d);
    const bool shown = s->ShowFraming != 0;
    bool changed = false;
    ForEachTarget(
        d,
        [&](const FramingTarget& t) {
            for (int i = 0; i < d.fieldCount; i++) {
                if (c.take[i]) {
                    *FramingValue(t.obj, d.fields[i].value) = c.values[i];
                    *d.fields[i].fallback(s) = c.values[i];
                }
            }
            *t.flags = (int32_t)ApplyToFlags(d, c, (uint32_t)*t.flags);
            changed = true;
            // Walls have no default and are rebuilt once after all of their segments.
            if (d.kind == ObjectKind::Wall) {
                return;
            }
            uint32_t* fallback = d.defaultFlags(s);
            *fallback = ApplyToFlags(d, c, *fallback);
            d.rebuild(t.obj, shown);
        },
        [&](PlanObject* wall) { d.rebuild(wall, shown); });
    if (d.kind == ObjectKind::Wall) {
        RegenerateWallFraming(g_App.currentDocument->activeLayer);
    }
    if (changed) {
        s->Modified = 1;
        StoreUndoState(GetLocalizedString(d.undoCaption));
    }
    RedrawDesignViews();
}

int RunFramingDialog(int16_t kind) {
    const FramingDialogKind* d = DialogOfKind(kind);
    Document* doc = g_App.currentDocument;
    if (!d || !doc || !doc->settings) {
        return 0;
    }
    const INT_PTR result =
        DialogBoxParamA(g_App.resourceModule, d->dialogTemplate, FrameWindow(), FramingDialogProc, (LPARAM)kind);
    return result == IDOK ? IDOK : 0;
}

} // namespace

INT_PTR CALLBACK FramingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return FALSE;
    }
    if (message == WM_INITDIALOG) {
        const FramingDialogKind* d = DialogOfKind((int16_t)lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, (LONG_PTR)d);
        if (d) {
            Init(dialog, *d);
        }
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    const auto* d = reinterpret_cast<const FramingDialogKind*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (LOWORD(wParam)) {
    case IDOK:
        if (d) {
            ApplyChoice(dialog, *d);
        }
        EndDialog(dialog, IDOK);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

int ShowDeckFramingDialog() {
    return RunFramingDialog(ObjectKind::Deck);
}

int ShowRoofFramingDialog() {
    return RunFramingDialog(ObjectKind::Roof);
}

int ShowRoofPanelFramingDialog() {
    return RunFramingDialog(ObjectKind::FreehandRoof);
}

int ShowFloorFramingDialog() {
    return RunFramingDialog(ObjectKind::Floor);
}

int ShowStairFramingDialog() {
    return RunFramingDialog(ObjectKind::Stairway);
}

int ShowWallFramingDialog() {
    return RunFramingDialog(ObjectKind::Wall);
}

int ShowCutoutFramingDialog() {
    return RunFramingDialog(ObjectKind::Cutout);
}
