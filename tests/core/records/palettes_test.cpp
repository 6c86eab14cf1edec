// Palettes of a design, their entries and the resolution of palette references.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/memory.h"
#include "core/base/rgb16.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "support/needs_calls.h"
#include "support/test_design.h"

namespace {

// Fixture for the palette tests. Palettes hang on the design's list in doc_, and a test that needs
// an active one has to flag it.
class PalettesTest : public DesignTest {
protected:
    // A test can end early while an allocation failure is still set, so that is switched off
    // first. Palettes and texture names go before the base is torn down, as the palettes are
    // listed in doc_.
    void TearDown() override {
        FailAllocationAfter(0);
        FreeAllPalettes();
        FreeTextureNames();
        DesignTest::TearDown();
    }

    // A default palette made active.
    Palette* ActivePalette() {
        Palette* palette = CreateDefaultPalette();
        // ASSERT macros cannot be used in a function that returns a value. A failure is recorded
        // here and null is returned, so callers that use the result check it themselves.
        EXPECT_NE(nullptr, palette);
        if (palette) {
            palette->active = 1;
        }
        return palette;
    }
};

TEST_F(PalettesTest, TheDefaultPaletteHasFifteenGroupsOfTenEmptyEntries) {
    Palette* first = CreateDefaultPalette();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, doc_.palettes);
    EXPECT_STREQ("Default Palette", first->name);
    EXPECT_EQ(0, first->active) << "the caller decides which palette is active";
    // Section names count from 1 while the index counts from 0: section 0 is "Group 1".
    for (int s = 0; s < kPaletteSections; s++) {
        EXPECT_EQ("Group " + std::to_string(s + 1), first->sectionNames[s]);
        EXPECT_EQ(0, first->sectionCollapsed[s]);
    }
    // Ids must rise by one from 1 in list order, and each prev must name the entry just passed.
    // The walk ends with expectedId one past the last id, so 150 entries give 151.
    int32_t expectedId = 1;
    const PaletteEntry* previous = nullptr;
    for (const PaletteEntry* entry = first->entries; entry; entry = entry->next) {
        EXPECT_EQ(expectedId, entry->id);
        EXPECT_EQ(previous, entry->prev);
        EXPECT_EQ(kPaletteEntryEmpty, entry->kind);
        EXPECT_EQ(0, entry->textureId);
        EXPECT_EQ(100, entry->scaleX);
        EXPECT_EQ(100, entry->scaleY);
        EXPECT_EQ(255, entry->red);
        EXPECT_EQ(255, entry->blue);
        EXPECT_EQ(255, entry->extraColor[2]);
        EXPECT_EQ(nullptr, entry->textureName);
        previous = entry;
        expectedId++;
    }
    EXPECT_EQ(kPaletteEntries + 1, expectedId);

    // Later palettes go to the end of the list.
    Palette* second = CreateDefaultPalette();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(first, doc_.palettes);
    EXPECT_EQ(second, first->next);
    EXPECT_EQ(first, second->prev);
}

// Palette creation needs several allocations; whichever fails, no half-made palette may be left on
// the design's list.
TEST_F(PalettesTest, APaletteThatCannotBeMadeWholeIsNotAdded) {
    // The loop has no end condition of its own. It fails the first allocation, then the second and
    // so on, until failAt lies beyond the last one needed and creation succeeds.
    for (long failAt = 1;; failAt++) {
        FailAllocationAfter(failAt);
        Palette* palette = CreateDefaultPalette();
        FailAllocationAfter(0);
        if (palette) {
            break;
        }
        EXPECT_EQ(nullptr, doc_.palettes) << "allocation " << failAt;
        // Ends the test if creation never succeeds, where the loop would otherwise run forever.
        ASSERT_LT(failAt, 200);
    }
    // With no current document there is no list to add to, so creation gives null. The pointer is
    // put back afterwards for the clean-up that follows.
    g_App.currentDocument = nullptr;
    EXPECT_EQ(nullptr, CreateDefaultPalette());
    g_App.currentDocument = &doc_;
}

TEST_F(PalettesTest, FreeingAPaletteKeepsTheListLinked) {
    Palette* palettes[3];
    for (Palette*& p : palettes) {
        p = CreateDefaultPalette();
        ASSERT_NE(nullptr, p);
    }
    // The middle palette goes first and then the head, so both the joining of neighbours and the
    // moving of the list's start are covered.
    FreePalette(palettes[1]);
    EXPECT_EQ(palettes[2], palettes[0]->next);
    EXPECT_EQ(palettes[0], palettes[2]->prev);
    FreePalette(palettes[0]);
    EXPECT_EQ(palettes[2], doc_.palettes);
    EXPECT_EQ(nullptr, palettes[2]->prev);
    // Null is accepted and does nothing. One more palette is then made, so that FreeAllPalettes
    // has two to release.
    FreePalette(nullptr);
    CreateDefaultPalette();
    FreeAllPalettes();
    EXPECT_EQ(nullptr, doc_.palettes);
}

TEST_F(PalettesTest, TheActivePaletteIsTheFirstFlaggedOne) {
    Palette* a = CreateDefaultPalette();
    Palette* b = CreateDefaultPalette();
    Palette* c = CreateDefaultPalette();
    ASSERT_TRUE(a && b && c);
    lstrcpynA(b->name, "Kitchen", kPaletteNameSize);
    lstrcpynA(c->name, "Kitchen", kPaletteNameSize);
    // Three palettes exist but none is flagged, so there is no current one. FindPaletteEntry looks
    // in the active palette and finds nothing either.
    EXPECT_EQ(nullptr, GetCurrentPalette());
    EXPECT_EQ(nullptr, FindPaletteEntry(1));
    b->active = 1;
    c->active = 1;
    // Both b and c are flagged and share a name; in each lookup the one earlier in the list wins.
    EXPECT_EQ(b, GetCurrentPalette());
    EXPECT_EQ(b->entries, GetCurrentPaletteData());
    // Ids start at 1, so entry 3 is two steps after the first entry, and 151 is one past the end.
    EXPECT_EQ(b->entries->next->next, FindPaletteEntry(3));
    EXPECT_EQ(nullptr, FindPaletteEntry(151));
    EXPECT_EQ(b, FindPaletteByName("Kitchen"));
    EXPECT_EQ(nullptr, FindPaletteByName("kitchen")) << "names compare exactly";
    EXPECT_TRUE(PaletteNameExists("Default Palette"));
    EXPECT_FALSE(PaletteNameExists("Bath"));
}

TEST_F(PalettesTest, ChoosingANameFlagsEveryPaletteOfItAndRebuildsTheBar) {
    Palette* a = ActivePalette();
    Palette* b = CreateDefaultPalette();
    Palette* c = CreateDefaultPalette();
    ASSERT_TRUE(a && b && c);
    lstrcpynA(b->name, "Kitchen", kPaletteNameSize);
    lstrcpynA(c->name, "Kitchen", kPaletteNameSize);
    // Forgets the calls recorded so far, so the count below covers this one selection.
    ClearNeedsCalls();
    SelectPaletteByName("Kitchen");
    EXPECT_EQ(0, a->active);
    EXPECT_EQ(1, b->active);
    EXPECT_EQ(1, c->active) << "a duplicate name is flagged too";
    EXPECT_EQ(b, GetCurrentPalette());
    EXPECT_EQ(1, CountNeedsCalls("RebuildPaletteBar"));
    // A name that no palette has still clears the old flags, which leaves the design without an
    // active palette.
    SelectPaletteByName("Bath");
    EXPECT_EQ(nullptr, GetCurrentPalette());
}

TEST_F(PalettesTest, SavingAsCopiesTheActivePaletteIntoTheNamedOne) {
    Palette* a = ActivePalette();
    ASSERT_NE(nullptr, a);
    PaletteEntry colour = {};
    colour.kind = kPaletteEntryColour;
    colour.red = 200;
    colour.green = 30;
    colour.blue = 30;
    // SetPaletteEntry writes to the active palette, which is a at this point.
    SetPaletteEntry(1, &colour);
    a->sectionCollapsed[3] = 1;
    lstrcpynA(a->sectionNames[3], "Tiles", kPaletteSectionNameSize);

    // Its own name: nothing is copied, nothing made.
    EXPECT_TRUE(SaveActivePaletteAs("Default Palette", true));
    EXPECT_EQ(a, GetCurrentPalette());
    EXPECT_EQ(nullptr, a->next);

    // A new name: a copy with the sections and entries, made active.
    ClearNeedsCalls();
    ASSERT_TRUE(SaveActivePaletteAs("Kitchen", true));
    Palette* kitchen = FindPaletteByName("Kitchen");
    ASSERT_NE(nullptr, kitchen);
    EXPECT_EQ(kitchen, a->next);
    EXPECT_EQ(kitchen, GetCurrentPalette());
    EXPECT_EQ(0, a->active);
    EXPECT_EQ(1, kitchen->sectionCollapsed[3]);
    EXPECT_STREQ("Tiles", kitchen->sectionNames[3]);
    // The lookup now reads the new palette, since that is the active one; the red of 200 can have
    // come there through the copy alone.
    EXPECT_EQ(200, FindPaletteEntry(1)->red);
    EXPECT_EQ(1, CountNeedsCalls("RebuildPaletteBar"));

    // An existing name is replaced in place, without activation when not asked.
    colour.red = 10;
    // This changes the active palette, Kitchen, while a still holds 200. Saving under the default
    // name then copies the 10 into a, which is read by pointer because it is not active.
    SetPaletteEntry(1, &colour);
    ASSERT_TRUE(SaveActivePaletteAs("Default Palette", false));
    EXPECT_EQ(10, FindEntryOfPalette(a, 1)->red);
    EXPECT_EQ(kitchen, GetCurrentPalette());
    // Replacing an existing palette must not add a third one to the list.
    EXPECT_EQ(nullptr, kitchen->next);

    SelectPaletteByName("Nothing");
    EXPECT_FALSE(SaveActivePaletteAs("Kitchen", true)) << "no active palette to save";
}

TEST_F(PalettesTest, SettingAnEntryKeepsOnlyWhatItsKindUses) {
    ActivePalette();
    PaletteEntry source = {};
    source.kind = kPaletteEntryTexture;
    source.red = 12;
    source.green = 34;
    source.blue = 56;
    source.textureId = 321;
    source.scaleX = 150;
    source.scaleY = 75;
    source.textureName = const_cast<char*>("");
    source.sourceName = const_cast<char*>("Paint\\Brand.pnt");
    // The id 99 and the extra colour 7 must not be taken over: the entry keeps id 4, by which it
    // was addressed, and an extra colour of 255.
    source.id = 99;
    source.extraColor[0] = 7;
    SetPaletteEntry(4, &source);
    // This pointer is used again after the later calls, which relies on SetPaletteEntry changing
    // the entry in place.
    const PaletteEntry* entry = FindPaletteEntry(4);
    EXPECT_EQ(kPaletteEntryTexture, entry->kind);
    EXPECT_EQ(321, entry->textureId);
    EXPECT_EQ(255, entry->red) << "a texture entry is white";
    EXPECT_EQ(150, entry->scaleX);
    EXPECT_EQ(nullptr, entry->textureName) << "an empty text becomes none";
    EXPECT_STREQ("Paint\\Brand.pnt", entry->sourceName);
    EXPECT_NE(source.sourceName, entry->sourceName) << "texts are copied";
    EXPECT_EQ(4, entry->id);
    EXPECT_EQ(255, entry->extraColor[0]);

    // The source still holds texture 321 from before, so the 0 below shows that the kind decides
    // which fields are taken. The colour is now kept, where the texture entry had turned it white.
    source.kind = kPaletteEntryColour;
    SetPaletteEntry(4, &source);
    EXPECT_EQ(0, entry->textureId) << "a colour entry has no texture";
    EXPECT_EQ(12, entry->red);

    source.kind = kPaletteEntryCustomTexture;
    source.textureName = const_cast<char*>("brick.jpg");
    SetPaletteEntry(4, &source);
    EXPECT_EQ(0, entry->textureId);
    EXPECT_EQ(255, entry->green);
    EXPECT_STREQ("brick.jpg", entry->textureName);

    // An id beyond the last entry and a null source both change nothing, so entry 4 keeps its
    // text.
    SetPaletteEntry(200, &source);
    SetPaletteEntry(4, nullptr);
    EXPECT_STREQ("brick.jpg", entry->textureName);
}

TEST_F(PalettesTest, ReferencesResolveToWhatTheActiveEntryHolds) {
    Palette* palette = ActivePalette();
    ASSERT_NE(nullptr, palette);
    PaletteEntry* colour = FindPaletteEntry(5);
    colour->kind = kPaletteEntryColour;
    colour->red = 10;
    colour->green = 20;
    colour->blue = 30;
    PaletteEntry* texture = FindPaletteEntry(6);
    texture->kind = kPaletteEntryTexture;
    texture->textureId = 123;
    // A red of 1 in a texture entry must not show: reference -1006 still resolves to white.
    texture->red = 1;
    PaletteEntry* paint = FindPaletteEntry(3);
    paint->kind = kPaletteEntryColour;
    paint->scaleX = -1;
    paint->scaleY = 7;
    PaletteEntry* custom = FindPaletteEntry(150);
    custom->kind = kPaletteEntryCustomTexture;
    // The entry owns its text, so it is given an allocated copy that can be released with the
    // palette.
    custom->textureName = CopyText("slate.jpg", "PaletteText");

    const COLORREF white = RGB(255, 255, 255);
    // A reference is -1000 minus the entry's id, so -1005 means entry 5. The range is open at both
    // ends: -1001 and -1999 are references, -1000 and -2000 are plain ids and come back unchanged.
    struct Case {
        int32_t id;
        bool reference;
        int32_t texture;
        COLORREF colour;
        int16_t scaleX, scaleY;
    } cases[] = {
        {-1000, false, -1000, white, 100, 100},
        {-2000, false, -2000, white, 100, 100},
        {1410, false, 1410, white, 100, 100},
        {0, false, 0, white, 100, 100},
        {-1005, true, 0, RGB(10, 20, 30), 100, 100},
        {-1006, true, 123, white, 100, 100},
        {-1003, true, 0, RGB(255, 255, 255), -1, 7},  // a catalog paint keeps its identity
        {-1001, true, 0, white, 100, 100},            // an empty entry
        {-1151, true, 0, white, 100, 100},            // no entry 151
        {-1999, true, 0, white, 100, 100},
    };
    paint->red = 255;
    for (const Case& c : cases) {
        EXPECT_EQ(c.reference, IsPaletteRef(c.id)) << c.id;
        EXPECT_EQ(c.texture, ResolvePaletteTexture(c.id)) << c.id;
        EXPECT_EQ(c.colour, ResolvePaletteColor(c.id)) << c.id;
        // Starts from zeros, so a call that wrote nothing would fail for each row. Index 0 is the
        // X scale and index 1 the Y scale.
        int16_t scales[2] = {0, 0};
        ResolvePaletteTextureScale(c.id, scales);
        EXPECT_EQ(c.scaleX, scales[0]) << c.id;
        EXPECT_EQ(c.scaleY, scales[1]) << c.id;
    }

    // A custom texture is registered in the design under its name.
    const int32_t id = ResolvePaletteTexture(-1150);
    EXPECT_GE(id, 20000);
    // Resolving again must find the texture already registered under that name, not register a
    // second one.
    EXPECT_EQ(id, ResolvePaletteTexture(-1150));
    custom->kind = kPaletteEntryCustomTexture;
    // The text is released before the pointer is cleared, or the block would be lost. A custom
    // texture without a name resolves to 0.
    FreeRecord(custom->textureName);
    custom->textureName = nullptr;
    EXPECT_EQ(0, ResolvePaletteTexture(-1150));

    // Without an active palette every reference gives the defaults.
    palette->active = 0;
    EXPECT_EQ(0, ResolvePaletteTexture(-1006));
    EXPECT_EQ(white, ResolvePaletteColor(-1005));
    int16_t scales[2];
    ResolvePaletteTextureScale(-1003, scales);
    EXPECT_EQ(100, scales[0]);
    EXPECT_EQ(100, scales[1]);
}

TEST_F(PalettesTest, AResolvedSlotTakesWhatItsEntryHoldsAndLeavesNullPartsAlone) {
    ASSERT_NE(nullptr, ActivePalette());
    PaletteEntry* colour = FindPaletteEntry(5);
    colour->kind = kPaletteEntryColour;
    colour->red = 10;
    colour->green = 20;
    colour->blue = 30;
    colour->scaleX = 40;
    colour->scaleY = 60;
    // Recognisable start values for the slot. Where the colour is still 1, 2, 3 or the scales are
    // still 7 and 8, the call has left that part alone.
    const RGB16 kept = Rgb16FromBytes(1, 2, 3);
    const RGB16 entryColour = Rgb16FromBytes(10, 20, 30);

    // Each row says which parts of the slot are passed and what must stand in them afterwards.
    struct Case {
        const char* name;
        int32_t material;
        bool withColour, withScales;
        int32_t wantMaterial;
        RGB16 wantColour;
        int16_t wantScaleX, wantScaleY;
    } cases[] = {
        {"whole slot", -1005, true, true, 0, entryColour, 40, 60},
        {"no colour", -1005, false, true, 0, kept, 40, 60},
        {"no scales", -1005, true, false, 0, entryColour, 7, 8},
        {"no reference", 1410, true, true, 1410, kept, 7, 8},
    };
    for (const Case& c : cases) {
        int32_t material = c.material;
        RGB16 slotColour = kept;
        int16_t scales[2] = {7, 8};
        // The material is passed in each row; colour and scales may be null. For -1005 without a
        // colour, the material becomes 0 and the scales 40 and 60, while the local colour stays as
        // it was. The plain id 1410 changes nothing at all.
        ResolvePaletteSlot(&material, c.withColour ? &slotColour : nullptr, c.withScales ? scales : nullptr);
        EXPECT_EQ(c.wantMaterial, material) << c.name;
        EXPECT_EQ(0, memcmp(&c.wantColour, &slotColour, sizeof slotColour)) << c.name;
        EXPECT_EQ(c.wantScaleX, scales[0]) << c.name;
        EXPECT_EQ(c.wantScaleY, scales[1]) << c.name;
    }
}

} // namespace
