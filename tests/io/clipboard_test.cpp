// The private clipboard between two open designs: the floor rule, where pasted objects land, the
// palette question and the carrying over of palette references, the room set that comes with
// pasted walls, fresh serials, the cascade of successive pastes and what is never pasted.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_materials.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/clipboard.h"
#include "support/fake_windows.h"
#include "support/message_box_script.h"

namespace {

constexpr char kOtherFloorNotice[] = "The objects will be Pasted to the same floor they were Copied from.  "
                                     "To Copy and Paste from one floor to "
                                     "another, use the Copy To Floor option.";
constexpr char kPaletteQuestion[] = "Attempt to establish palette links?";

class ClipboardTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        g_Clipboard = {};
        lstrcpynA(g_App.messageCaption, "Domivo", sizeof g_App.messageCaption);
        g_FakeWindows.paletteBar = nullptr;
        other_.settings = CreateDesignSettings();
        UseDesign(&other_);
        AddDefaultFloors();
        UseDesign(&doc_);
    }

    void TearDown() override {
        FreeAllPalettes();
        FreeClipboardPalette();
        UseDesign(&other_);
        FreeAllPalettes();
        while (other_.firstLayer) {
            FreeLayer(other_.firstLayer);
        }
        FreeRecord(other_.settings);
        UseDesign(&doc_);
        g_Clipboard = {};
        DesignFileTest::TearDown();
    }

    static void UseDesign(Document* design) { g_App.currentDocument = design; }

    // A selected polygon of the current design on `floor`.
    PlanObject* AddSelected(Layer* floor, int points) {
        PlanObject* obj = AddObject(floor, ObjectKind::Polygon, points);
        obj->Closed = 1;
        SetObjectSelected(obj, kSelectObjects, 0);
        return obj;
    }

    static bool AnySelected(const Layer* floor) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (IsObjectSelected(obj)) {
                return true;
            }
        }
        return false;
    }

    static Layer* Floor(Document* design, const char* name) {
        Document* current = g_App.currentDocument;
        g_App.currentDocument = design;
        Layer* floor = FindLayerByName(name);
        g_App.currentDocument = current;
        return floor;
    }

    // The top-left corner (least x, least y) of an object's outline.
    static void TopLeft(const PlanObject* obj, float* x, float* y) {
        float extent[6];
        SetEmptyExtentBox(extent);
        ExtendExtentsByObject(obj, 0, extent, 1);
        *x = extent[1];
        *y = extent[2];
    }

    // The grid point nearest to a value, on the current design's snap grid; a value exactly
    // half-way between two grid points goes to the lower one.
    static float OnGrid(float value) {
        const float spacing = PlanUnitsToDisplay(g_App.currentDocument->settings->SnapGridX,
                                                 g_App.currentDocument->settings, false);
        return spacing * std::ceil(value / spacing - 0.5f);
    }

    // Makes an active palette for the current design; entries are set by the caller.
    static Palette* ActivePalette() {
        Palette* palette = CreateDefaultPalette();
        EXPECT_NE(nullptr, palette);
        if (palette) {
            palette->active = 1;
        }
        return palette;
    }

    static PaletteEntry* Entry(Palette* palette, int32_t id) {
        PaletteEntry* entry = palette->entries;
        while (entry && entry->id != id) {
            entry = entry->next;
        }
        return entry;
    }

    static void SetColour(PaletteEntry* entry, int16_t red, int16_t green, int16_t blue) {
        entry->kind = kPaletteEntryColour;
        entry->red = red;
        entry->green = green;
        entry->blue = blue;
    }

    static void SetTexture(PaletteEntry* entry, int32_t texture) {
        entry->kind = kPaletteEntryTexture;
        entry->textureId = texture;
    }

    Document other_ = {};
};

TEST_F(ClipboardTest, ObjectsCopiedOnTheSecondFloorArePastedOntoTheSecondFloorOfAnotherDesign) {
    doc_.activeLayer = second_;
    PlanObject* copied = AddSelected(second_, 4);  // (0, 0) to (30, 15)
    AddObject(second_, ObjectKind::Line, 2); // not selected: stays behind
    CopySelectionToClipboard();
    ASSERT_NE(nullptr, g_Stream.ClipboardBuffer);
    EXPECT_FALSE(g_Stream.ClipboardMode);

    UseDesign(&other_);
    g_App.planScrollX = 0;
    g_App.planScrollY = 0;
    Layer* otherFirst = Floor(&other_, kFirstFloorName);
    Layer* otherSecond = Floor(&other_, kSecondFloorName);
    other_.activeLayer = otherFirst;
    otherSecond->Active = 0;
    MessageBoxScript script;
    script.Answer(IDOK);
    PasteClipboard();
    ASSERT_EQ(1u, script.Shown().size()) << "no palette bar: links are made without asking";
    EXPECT_EQ(kOtherFloorNotice, script.Shown()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONINFORMATION), script.Shown()[0].type & MB_ICONMASK);
    EXPECT_TRUE(g_Clipboard.PasteFromOtherDesign);
    EXPECT_TRUE(g_Clipboard.LinkPalettes);

    ASSERT_EQ(1, ObjectCount(otherSecond)) << "only the selection was copied";
    PlanObject* pasted = otherSecond->FirstObject;
    EXPECT_EQ(4, pasted->PointCount);
    EXPECT_NE(copied, pasted);
    EXPECT_EQ(0, ObjectCount(otherFirst));
    EXPECT_FALSE(AnySelected(otherSecond)) << "pasted onto another floor, the objects end deselected";
    EXPECT_EQ(otherFirst, other_.activeLayer) << "the first floor stays current";
    EXPECT_EQ(0, otherSecond->Active);
    EXPECT_EQ(1, otherSecond->Visible);
    EXPECT_EQ("", CheckLayerLinks(otherSecond));
    EXPECT_FALSE(g_Stream.ClipboardMode);

    // The first paste is centred in the visible plan (the design's bounds centre at 0, 0 with no
    // scroll), the next 36 further in x and y; each then has its top-left corner on the grid.
    script.Answer(IDOK);
    PasteClipboard();
    ASSERT_EQ(2, ObjectCount(otherSecond));
    const float expected[2][2] = {{OnGrid(-15.0f), OnGrid(-7.5f)}, {OnGrid(21.0f), OnGrid(28.5f)}};
    const PlanObject* shape = otherSecond->FirstObject;
    for (int i = 0; i < 2; i++, shape = shape->Next) {
        float x = 0.0f, y = 0.0f;
        TopLeft(shape, &x, &y);
        EXPECT_FLOAT_EQ(expected[i][0], x) << "paste " << i + 1;
        EXPECT_FLOAT_EQ(expected[i][1], y) << "paste " << i + 1;
        float right = 0.0f, bottom = 0.0f;
        for (const PathPoint* p = shape->FirstPoint; p; p = p->Next) {
            right = p->X;
            bottom = p->Y;
        }
        EXPECT_FLOAT_EQ(30.0f, right - x) << "the shape keeps its size";
        EXPECT_FLOAT_EQ(15.0f, bottom - y);
    }
    UseDesign(&doc_);
}

TEST_F(ClipboardTest, PastesIntoTheSourceDesignCascadeAndEachHasItsOwnSerials) {
    doc_.activeLayer = first_;
    PlanObject* copied = AddSelected(first_, 3);
    CopySelectionToClipboard();
    const std::string content(reinterpret_cast<const char*>(g_Stream.ClipboardBuffer),
                              g_Stream.ClipboardSize);

    MessageBoxScript script;
    PasteClipboard();
    PasteClipboard();
    EXPECT_TRUE(script.Shown().empty()) << "pasting where the objects came from asks nothing";
    EXPECT_FALSE(g_Clipboard.PasteFromOtherDesign);
    EXPECT_EQ(72.0f, g_Clipboard.PasteOffset) << "each ordinary paste cascades by 36";
    ASSERT_EQ(3, ObjectCount(first_));
    const PlanObject* a = copied->Next;
    const PlanObject* b = a->Next;
    EXPECT_NE(copied->Serial, a->Serial);
    EXPECT_NE(a->Serial, b->Serial);
    EXPECT_NE(copied->FirstPoint->Serial, a->FirstPoint->Serial);
    EXPECT_TRUE(IsObjectSelected(b)) << "the last paste is the selection";
    EXPECT_FALSE(IsObjectSelected(copied));
    EXPECT_EQ(content,
              std::string(reinterpret_cast<const char*>(g_Stream.ClipboardBuffer), g_Stream.ClipboardSize))
        << "a paste leaves the content for the next";

    // A paste in place moves nothing and keeps the cascade.
    g_App.mirrorInProgress = 1;
    PasteClipboard();
    g_App.mirrorInProgress = 0;
    EXPECT_EQ(72.0f, g_Clipboard.PasteOffset);
    // A new copy starts the cascade again.
    CopySelectionToClipboard();
    EXPECT_EQ(0.0f, g_Clipboard.PasteOffset);
}

TEST_F(ClipboardTest, ThePaletteQuestionComesOnlyWithThePaletteBarAndAfterTheSourceCloses) {
    doc_.activeLayer = first_;
    AddSelected(first_, 3);
    CopySelectionToClipboard();
    HWND paletteBar =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    g_FakeWindows.paletteBar = paletteBar;

    UseDesign(&other_);
    other_.activeLayer = Floor(&other_, kFirstFloorName);
    MessageBoxScript script;
    script.Answer(IDNO);
    PasteClipboard();
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ(kPaletteQuestion, script.Shown()[0].text);
    EXPECT_FALSE(g_Clipboard.LinkPalettes);
    EXPECT_EQ(1, ObjectCount(other_.activeLayer)) << "the first floor was current at the copy: no notice";

    // The source design closes; the clipboard keeps its content, and a paste back into a design
    // counts as one from another design.
    UseDesign(&doc_);
    ForgetClipboardSourceDesign(&doc_);
    script.Answer(IDYES);
    PasteClipboard();
    ASSERT_EQ(2u, script.Shown().size());
    EXPECT_EQ(kPaletteQuestion, script.Shown()[1].text);
    EXPECT_TRUE(g_Clipboard.LinkPalettes);
    g_FakeWindows.paletteBar = nullptr;
    DestroyWindow(paletteBar);
}

TEST_F(ClipboardTest, NothingSelectedProtectedGroupsAndMissingFloorsAddNothingOrGoToTheCurrentFloor) {
    // An empty selection copies only the end of the content.
    doc_.activeLayer = first_;
    CopySelectionToClipboard();
    ASSERT_EQ(2, g_Stream.ClipboardSize);
    EXPECT_EQ(std::string("\x01\x90", 2),
              std::string(reinterpret_cast<const char*>(g_Stream.ClipboardBuffer), 2));
    PasteClipboard();
    EXPECT_EQ(0, ObjectCount(first_));

    // A protected group is copied but never pasted.
    PlanObject* group = AddObject(first_, ObjectKind::Group, 0);
    group->GroupCode = 9;
    AddMember(group, ObjectKind::Line, 2);
    SetObjectSelected(group, kSelectObjects, 0);
    AddSelected(first_, 3);
    CopySelectionToClipboard();
    SetSelectionOnFloor(first_, kDeselectObjects, 0);
    PasteClipboard();
    EXPECT_EQ(3, ObjectCount(first_)) << "the polygon came again, the group did not";
    EXPECT_EQ("", CheckLayerLinks(first_));

    // A design without a floor of the copy's name takes the objects on its current floor.
    UseDesign(&other_);
    Layer* otherFirst = Floor(&other_, kFirstFloorName);
    lstrcpynA(otherFirst->Name, "Ground", sizeof otherFirst->Name);
    other_.activeLayer = otherFirst;
    MessageBoxScript script;
    PasteClipboard();
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(1, ObjectCount(otherFirst));
    lstrcpynA(otherFirst->Name, kFirstFloorName, sizeof otherFirst->Name);
    UseDesign(&doc_);

    // A copy that runs out of memory leaves the clipboard empty, never half full.
    AddSelected(first_, 40);
    FailAllocationAfter(2);
    CopySelectionToClipboard();
    FailAllocationAfter(0);
    EXPECT_EQ(nullptr, g_Stream.ClipboardBuffer);
}

} // namespace
