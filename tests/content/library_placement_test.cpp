// Library items placed in the plan and onto palette entries: where a drop lands in each plan
// projection, objects, plants, templates and symbols read into the design with their one undo
// step, a Tappel placement of plants ended on a plant-bar entry, the hover texts of the entries,
// and what a palette entry holds after a drop.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "content/library_entries.h"
#include "content/library_placement.h"
#include "content/palette_bar.h"
#include "content/palette_entry_drops.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/needs/needs_library_shell.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/object_exchange_files.h"
#include "io/stream_modes.h"
#include "io/design_body.h"
#include "io/design_files.h"
#include "io/object_records.h"
#include "io/byte_stream.h"
#include "io/undo_ring.h"
#include "library_bar_fixture.h"
#include "core/units/plan_units.h"
#include "support/message_box_script.h"
#include "support/test_locale.h"

namespace {

bool g_shift = false;
bool g_ctrl = false;

bool ScriptedKeys(int key) {
    return (key == VK_SHIFT && g_shift) || (key == VK_CONTROL && g_ctrl);
}

// The cursor moves onto this point once the plan shows this many plants: a Tappel placement
// repaints the plan after every click, so the clicks queued after that land there instead.
POINT g_nextCursor = {};
int g_plantsBeforeMove = 0;

int PlantsOnActiveFloor() {
    int count = 0;
    for (const PlanObject* obj = g_App.currentDocument->activeLayer->FirstObject; obj; obj = obj->Next) {
        count += obj->Kind == ObjectKind::Plant;
    }
    return count;
}

LRESULT CALLBACK PlanViewPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    if (g_plantsBeforeMove > 0 && PlantsOnActiveFloor() == g_plantsBeforeMove) {
        SetCursorPos(g_nextCursor.x, g_nextCursor.y);
        g_plantsBeforeMove = 0;
    }
    return 0;
}

HWND CreateTestWindow(const char* className, WNDPROC procedure, DWORD style, int x, int y, int size, HWND parent) {
    RegisterTestWindowClass(className, procedure);
    return CreateWindowExA(0, className, "", style | WS_VISIBLE, x, y, size, size, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

class PlacementTest : public LibraryBarTest {
  protected:
    void SetUp() override {
        LibraryBarTest::SetUp();
        AddDefaultFloors();
        dataFolder_ = MakeTempFolder("placement_user");
        CreateDirectoryA((dataFolder_ + "\\Undo").c_str(), nullptr);
        CreateDirectoryA((dataFolder_ + "\\Recovery").c_str(), nullptr);
        g_App.userDataFolder = &dataFolder_[0];
        g_App.undoDisabled = 0;
        g_App.undoLevels = 25;
        doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = -1;
        ResetUndoRing();
        g_shift = g_ctrl = false;
        SetPlacementKeyReader(ScriptedKeys);
    }
    void TearDown() override {
        SetPlacementKeyReader(nullptr);
        RemoveFolderTree(dataFolder_);
        LibraryBarTest::TearDown();
    }

    std::string UndoText() {
        char text[128] = "";
        GetUndoMenuItem(text, sizeof text);
        return text;
    }

    // A group of two boxes whose origin is its top-left corner, written as an object or template
    // file; the floor is emptied again.
    void WriteBoxes(const std::string& path, bool asTemplate) {
        Layer* floor = doc_.activeLayer;
        PlanObject* group = AddObject(floor, ObjectKind::Group, 0);
        for (float x : {0.0f, 30.0f}) {
            PlanObject* part = AddMember(group, asTemplate ? ObjectKind::Polygon : ObjectKind::LibraryObject, 0);
            const float corners[4][2] = {{x, 0}, {x + 20, 0}, {x + 20, 16}, {x, 16}};
            for (const auto& c : corners) {
                AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, part), part);
            }
        }
        SetObjectSelected(group, kSelectObjects, 0);
        if (asTemplate) {
            ModeScope templateMode(&g_Modes.TemplateMode);
            ModeScope selectionOnly(&g_Modes.SelectionOnly);
            g_Stream.WriteVersion = kCurrentStreamVersion;
            ASSERT_TRUE(WriteStreamToFileSafely(path.c_str(), WriteDesignBody));
        } else {
            ASSERT_TRUE(SaveObject2DFile(path.c_str()));
        }
        FreeLayerObjects(floor);
    }

    // The plan extent (x and y, display units) of what is selected on the active floor.
    void SelectedExtent(float* box) {
        SetEmptyExtentBox(box);
        ExtendExtentsByFloor(doc_.activeLayer, 1, box, 0);
    }
    // Whether the top-left corner of the extent lies on a point of the snap grid.
    bool CornerOnGrid(const float* box) {
        float x = box[1], height = 0.0f, y = box[2];
        RoundToGridSpacing(doc_.settings, &x, &height, &y);
        return x == box[1] && y == box[2];
    }

    LibraryEntry Entry(std::string* item, std::string* info) {
        LibraryEntry entry = {};
        entry.number = 1;
        entry.itemPath = item ? &(*item)[0] : nullptr;
        entry.infoPath = info ? &(*info)[0] : nullptr;
        return entry;
    }

    std::string dataFolder_;
};

// The drop point's plan coordinates and the depth the plan does not show, in each projection,
// for a snapped point (119.6, 30, 240.2): plan coordinates are taken as the nearest integers.
TEST(DropMoves, EachProjectionMovesByTheDepthFirstThenByThePlanPoint) {
    struct Row {
        int16_t projection;
        int32_t planX, planY;
        int16_t depthProjection;
        float depthMove[3];
        float planMove[3];
    };
    const Row rows[] = {
        {2, 120, 240, 1, {0, 30, 0}, {120, 0, 240}},
        {1, 120, 30, 2, {0, 0, 240.2f}, {120, 30, 0}},
        {3, 240, 30, 2, {119.6f, 0, 0}, {0, 30, 240}},
    };
    for (const Row& row : rows) {
        const DropMoves moves = DropMovesFor(row.projection, 119.6f, 30.0f, 240.2f);
        SCOPED_TRACE(row.projection);
        EXPECT_EQ(row.planX, moves.planX);
        EXPECT_EQ(row.planY, moves.planY);
        EXPECT_EQ(row.depthProjection, moves.depthProjection);
        for (int i = 0; i < 3; i++) {
            EXPECT_FLOAT_EQ(row.depthMove[i], moves.depthMove[i]) << i;
            EXPECT_FLOAT_EQ(row.planMove[i], moves.planMove[i]) << i;
        }
    }
}

// An object file dropped at (120, 0, 240): its objects are named from the information file, the
// top-left corner of their bounds sits on a grid point, and one step "Insert Object" is stored.
TEST_F(PlacementTest, AnObjectLandsOnTheDropPointNamedAndAlignedAsOneStep) {
    std::string item = root_ + "\\Table.QOB", info = root_ + "\\Table.QOD";
    WriteBoxes(item, false);
    Put("Table.QOD", "[Description]\r\nObjectName=Kitchen Table\r\nObjectDescription=Oak\r\n");
    doc_.settings->SnapGridX = doc_.settings->SnapGridZ = 12.0f;
    g_App.libraryBar.mode = kBarModeObjects;
    g_ctrl = true;  // kept at its own elevation
    PlaceEntryAt(Entry(&item, &info), nullptr, kBarModeObjects, DropMovesFor(2, 130.0f, 0.0f, 250.0f));

    float box[6];
    SelectedExtent(box);
    ASSERT_FALSE(IsEmptyExtentBox(box));
    EXPECT_TRUE(CornerOnGrid(box)) << box[1] << ", " << box[2];
    EXPECT_NEAR(130.0f, box[1], 12.0f);
    EXPECT_NEAR(250.0f, box[2], 12.0f);
    int named = 0;
    for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
        named += obj->Text1 && std::string(obj->Text1) == "Kitchen Table";
    }
    EXPECT_GT(named, 0);
    EXPECT_EQ("&Undo Insert Object\tCtrl+Z", UndoText());
}

// A template's plan centre lands on the drop point and it is not aligned to the grid; a symbol,
// read the same way, is aligned and stores "Insert Symbol".
TEST_F(PlacementTest, ATemplateCentresOnTheDropAndASymbolStoresItsStep) {
    std::string item = root_ + "\\Set.QTF";
    WriteBoxes(item, true);
    doc_.settings->SnapGridX = doc_.settings->SnapGridZ = 12.0f;
    PlaceEntryAt(Entry(&item, nullptr), nullptr, kBarModeTemplates, DropMovesFor(2, 101.0f, 0.0f, 203.0f));
    float box[6];
    SelectedExtent(box);
    ASSERT_FALSE(IsEmptyExtentBox(box));
    EXPECT_FLOAT_EQ(101.0f, (box[1] + box[4]) / 2);
    EXPECT_FLOAT_EQ(203.0f, (box[2] + box[5]) / 2);
    EXPECT_FALSE(CornerOnGrid(box));
    EXPECT_EQ("&Undo Insert Template\tCtrl+Z", UndoText());

    FreeLayerObjects(doc_.activeLayer);
    std::string symbol = root_ + "\\Arrow.QSY";
    WriteBoxes(symbol, true);
    PlaceEntryAt(Entry(&symbol, nullptr), nullptr, kBarModeSymbols, DropMovesFor(2, 101.0f, 0.0f, 203.0f));
    SelectedExtent(box);
    EXPECT_TRUE(CornerOnGrid(box)) << box[1] << ", " << box[2];
    EXPECT_EQ("&Undo Insert Symbol\tCtrl+Z", UndoText());
}

// Shift and Ctrl turn plants 7000 to 7013 into their counterparts 461 further on; others stay.
TEST_F(PlacementTest, ShiftAndCtrlDropTheCounterpartOfTheFirstPlants) {
    struct Row {
        int32_t dropped;
        bool keys;
        int32_t created;
    };
    const Row rows[] = {{7005, true, 7466}, {7014, true, 7014}, {7005, false, 7005}, {7000, true, 7461},
                        {7013, true, 7474}, {6999, true, 6999}};
    for (const Row& row : rows) {
        FreeLayerObjects(doc_.activeLayer);
        g_shift = g_ctrl = row.keys;
        LibraryEntry entry = Entry(nullptr, nullptr);
        entry.libraryId = row.dropped;
        PlaceEntryAt(entry, nullptr, kBarModePlants, DropMovesFor(2, 48.0f, 0.0f, 48.0f));
        PlanObject* plant = doc_.activeLayer->FirstObject;
        ASSERT_NE(nullptr, plant) << row.dropped;
        EXPECT_EQ(ObjectKind::Plant, plant->Kind);
        ASSERT_NE(nullptr, plant->FirstPoint);
        EXPECT_EQ(row.created, plant->FirstPoint->Material) << row.dropped;
    }
    EXPECT_EQ("&Undo Insert Plant\tCtrl+Z", UndoText());
}

// A dropped plant is as old as "Planting Age" last said; a seedling without it.
TEST_F(PlacementTest, ADroppedPlantTakesTheChosenPlantingAge) {
    for (int16_t age : {int16_t{0}, int16_t{7}}) {
        FreeLayerObjects(doc_.activeLayer);
        g_DefaultPlantingAge = age;
        LibraryEntry entry = Entry(nullptr, nullptr);
        entry.libraryId = 7014;
        PlaceEntryAt(entry, nullptr, kBarModePlants, DropMovesFor(2, 48.0f, 0.0f, 48.0f));
        PlanObject* plant = doc_.activeLayer->FirstObject;
        ASSERT_NE(nullptr, plant);
        EXPECT_EQ(age, plant->Option);
    }
    g_DefaultPlantingAge = 0;
}

// Tappel placement of a plant: two clicks in the plan place two plants, then a click on a plant-bar
// entry replaces the plants it stands for and ends the placement. The two plants are their own
// step before the replacement's: undoing "Replace Plants" keeps them.
TEST_F(PlacementTest, TappelPlantsEndedOnAPlantBarEntryKeepTheirOwnStep) {
    HWND plan = CreateTestWindow("TappelPlanView", PlanViewPaints, WS_POPUP, 300, 40, 200, nullptr);
    HWND plantBar = CreateTestWindow("PlantBarClass", DefWindowProcA, WS_POPUP, 300, 300, 120, nullptr);
    HWND plantEntry = CreateTestWindow("TappelPlantEntry", DefWindowProcA, WS_CHILD, 0, 0, 40, plantBar);
    g_Windows.planViewWindow = plan;
    g_App.libraryBar.mode = kBarModePlants;
    LibraryEntry entry = Entry(nullptr, nullptr);
    entry.libraryId = 7005;

    POINT inPlan = {100, 100};
    ClientToScreen(plan, &inPlan);
    SetCursorPos(inPlan.x, inPlan.y);
    g_nextCursor = {20, 20};
    ClientToScreen(plantEntry, &g_nextCursor);
    g_plantsBeforeMove = 2;
    for (int i = 0; i < 3; i++) {
        PostMessageA(plan, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    }
    // Ends the placement should the last click not reach the plant bar.
    PostMessageA(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
    HWND entryWindow = CreateTestWindow("TappelPlantEntry", DefWindowProcA, WS_CHILD, 0, 0, 40, bar_);
    TappelPlaceObjectEntry(&entry, entryWindow, WM_LBUTTONDOWN, 0);
    g_plantsBeforeMove = 0;
    MSG left;
    const bool rightClickLeft = PeekMessageA(&left, nullptr, WM_RBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE);
    EXPECT_TRUE(rightClickLeft) << "the plant-bar click ended the placement";

    EXPECT_EQ(2, PlantsOnActiveFloor());
    EXPECT_EQ("&Undo Replace Plants\tCtrl+Z", UndoText());
    UndoLastStep();
    EXPECT_EQ(2, PlantsOnActiveFloor());
    EXPECT_EQ("&Undo Insert Plants\tCtrl+Z", UndoText());
    UndoLastStep();
    EXPECT_EQ(0, PlantsOnActiveFloor());
    EXPECT_EQ(nullptr, GetCapture());
    DestroyWindow(plantBar);
    DestroyWindow(plan);
}

// A custom object file that does not import stores nothing.
TEST_F(PlacementTest, ACustomObjectThatFailsToImportStoresNothing) {
    std::string item = root_ + "\\Broken.vxq";
    Put("Broken.vxq", "not a custom object");
    const std::string before = UndoText();
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    PlaceEntryAt(Entry(&item, nullptr), nullptr, kBarModeObjects, DropMovesFor(2, 48.0f, 0.0f, 48.0f));
    EXPECT_EQ(nullptr, doc_.activeLayer->FirstObject);
    EXPECT_EQ(before, UndoText());
    EXPECT_EQ(1u, boxes.Shown().size()) << "the reader says why";
}

// The hover texts say what each mode's information files say.
TEST_F(PlacementTest, HoverTextsPerMode) {
    ScopedDecimalSeparator point(".");
    Put("Chair.QOD", "[Description]\r\nObjectName=Chair\r\nObjectDescription=Oak\r\n");
    Put("Plain.QOD", "[Description]\r\nObjectName=Stool\r\nObjectDescription=\r\n");
    Put("Tile.QTI", "[Description]\r\nName=Slate\r\n[Size]\r\nWidth=-1\r\nHeight=24\r\n[Opacity]\r\nAlpha=1\r\n");
    Put("Door.QTI", "[Description]\r\nAttachmentName=Panel Door\r\nAttachmentDescription=Six panels\r\n"
                    "AttachmentWidth=36\r\n");
    Put("Trim.QTI", "[Description]\r\nTrimName=Colonial\r\nTrimWidth=3.5\r\n");
    Put("Glow.QTI", "[Description]\r\nName=Warm Glow\r\n");
    struct Row {
        int16_t mode;
        const char* info;
        const char* text;
    };
    const Row rows[] = {
        {kBarModeColours, nullptr, "Double-click to edit color, click and drag to apply color"},
        {kBarModeColourRamp, nullptr, ""},
        {kBarModeObjects, "Chair.QOD", "Chair (Oak)"},
        {kBarModeSymbols, "Plain.QOD", "Stool (no description)"},
        {kBarModeCustomMaterials, "Tile.QTI",
         "Slate ------  (Width:Stretch, Height:2'-0\") ----- Transparent Black"},
        {kBarModeDoors, "Door.QTI", "Panel Door   -   Six panels"},
        {kBarModeTrims, "Trim.QTI", "Colonial   -   "},
        {kBarModeLightingEffects, "Glow.QTI", "Warm Glow"},
        {kBarModeObjects, nullptr, ""},
    };
    for (const Row& row : rows) {
        std::string info = row.info ? root_ + "\\" + row.info : "";
        LibraryEntry entry = Entry(nullptr, row.info ? &info : nullptr);
        char text[256] = "?";
        ComposeEntryHoverText(row.mode, &entry, 0, text, sizeof text);
        EXPECT_STREQ(row.text, text) << row.mode;
    }
}

// What a palette entry holds after a drop of each kind of item, and the step each stores.
TEST_F(PlacementTest, PaletteEntriesTakeColoursPaintsAndMaterials) {
    Palette* palette = CreateDefaultPalette();
    ASSERT_NE(nullptr, palette);
    palette->active = 1;
    RegisterTestWindowClass("PaletteEntryClass", DefWindowProcA, 0, sizeof(LONG_PTR));
    HWND window = CreateWindowExA(0, "PaletteEntryClass", "", WS_CHILD, 0, 0, 40, 40, host_, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    PaletteEntry* target = FindPaletteEntry(12);
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(target));

    EXPECT_STREQ("Palette Color", AssignItemToPaletteEntry(kBarModeColours, RGB(10, 20, 30), window, false));
    EXPECT_EQ(kPaletteEntryColour, target->kind);
    EXPECT_EQ(10, target->red);
    EXPECT_EQ(30, target->blue);
    EXPECT_EQ(100, target->scaleX);
    EXPECT_EQ(12, CurrentPaletteEntryId());

    // A paint: the colour, first scale -1, second the paint catalog id, and its two names.
    std::string number = "17", file = "Exterior.ini";
    LibraryEntry paint = {};
    paint.red = 200, paint.green = 100, paint.blue = 50, paint.libraryId = 3;
    paint.previewPath = &number[0];
    paint.infoPath = &file[0];
    EXPECT_STREQ("Palette Color",
                 AssignItemToPaletteEntry(kBarModePaints, reinterpret_cast<intptr_t>(&paint), window, false));
    EXPECT_EQ(kPaletteEntryColour, target->kind);
    EXPECT_EQ(200, target->red);
    EXPECT_EQ(-1, target->scaleX);
    EXPECT_EQ(3, target->scaleY);
    EXPECT_STREQ("17", target->textureName);
    EXPECT_STREQ("Exterior.ini", target->sourceName);

    EXPECT_STREQ("Palette Material", AssignItemToPaletteEntry(kBarModeLibraryMaterials, 2213, window, false));
    EXPECT_EQ(kPaletteEntryTexture, target->kind);
    EXPECT_EQ(2213, target->textureId);
    EXPECT_EQ(100, target->scaleY);

    // A Tappel click of a colour stores "Palette Paint" and leaves the current entry.
    SetCurrentPaletteEntryId(3);
    EXPECT_STREQ("Palette Paint", AssignItemToPaletteEntry(kBarModeColourRamp, RGB(1, 2, 3), window, true));
    EXPECT_EQ(3, CurrentPaletteEntryId());
    // The user's materials and trims change nothing.
    EXPECT_EQ(nullptr, AssignItemToPaletteEntry(kBarModeUserMaterials, reinterpret_cast<intptr_t>(&paint), window,
                                                false));
    EXPECT_EQ(kPaletteEntryColour, target->kind);
    EXPECT_EQ(nullptr, AssignItemToPaletteEntry(kBarModeColours, RGB(1, 2, 3), host_, false));
    DestroyWindow(window);
    FreePalette(palette);
}

}  // namespace
