// The library entries' behaviour by bar mode: which presses Tappel placement takes, which entries
// carry a colour rather than their record, and which presses only select.
#include <gtest/gtest.h>

#include "content/entry_modes.h"

namespace {

TEST(EntryModes, TappelTakesPlacementsButNotDraggedKinds) {
    // Objects, plants, custom plants and 2D symbols are placed again and again.
    for (int16_t mode : {3, 4, 10, 12}) {
        const EntryModeRule rule = EntryRuleOf(mode);
        EXPECT_EQ(rule.target, EntryTarget::Object) << mode;
        EXPECT_TRUE(rule.tappel) << mode;
    }
    // Templates, windows, doors and components are always dragged.
    for (int16_t mode : {6, 13, 14, 18, 22, 27}) {
        const EntryModeRule rule = EntryRuleOf(mode);
        EXPECT_EQ(rule.target, EntryTarget::Object) << mode;
        EXPECT_FALSE(rule.tappel) << mode;
    }
    // The user's materials are dragged onto surfaces only; the other surface kinds take Tappel.
    EXPECT_EQ(EntryRuleOf(9).target, EntryTarget::Surface);
    EXPECT_FALSE(EntryRuleOf(9).tappel);
    for (int16_t mode : {1, 2, 7, 8, 11, 15, 16, 17, 28}) {
        const EntryModeRule rule = EntryRuleOf(mode);
        EXPECT_EQ(rule.target, EntryTarget::Surface) << mode;
        EXPECT_TRUE(rule.tappel) << mode;
    }
}

TEST(EntryModes, ArgumentsAndPictures) {
    struct Case {
        int16_t mode;
        EntryArgument argument;
        EntryPicture picture;
        bool ownDC;
    } cases[] = {
        {1, EntryArgument::DesignColour, EntryPicture::ColourSlot, true},
        {8, EntryArgument::RampColour, EntryPicture::RampStep, true},
        {17, EntryArgument::Entry, EntryPicture::Paint, true},
        {2, EntryArgument::LibraryId, EntryPicture::LibraryTexture, false},
        {7, EntryArgument::LibraryId, EntryPicture::TrimTexture, false},
        {4, EntryArgument::Entry, EntryPicture::LibraryPlant, false},
        {10, EntryArgument::Entry, EntryPicture::CustomPlant, false},
        {11, EntryArgument::Entry, EntryPicture::CustomTexture, false},
        {16, EntryArgument::Entry, EntryPicture::CustomTexture, false},
        {6, EntryArgument::Entry, EntryPicture::Template, false},
        {15, EntryArgument::Entry, EntryPicture::CatalogTrim, false},
        {3, EntryArgument::Entry, EntryPicture::Preview, false},
    };
    for (const Case& c : cases) {
        const EntryModeRule rule = EntryRuleOf(c.mode);
        EXPECT_EQ(rule.argument, c.argument) << c.mode;
        EXPECT_EQ(rule.picture, c.picture) << c.mode;
        EXPECT_EQ(rule.ownDC, c.ownDC) << c.mode;
    }
}

TEST(EntryModes, PressesWithoutATargetOnlySelect) {
    EXPECT_EQ(EntryRuleOf(5).picture, EntryPicture::LibraryTexture);
    for (int16_t mode : {0, 5, 29, -1}) {
        EXPECT_EQ(EntryRuleOf(mode).target, EntryTarget::None) << mode;
        EXPECT_FALSE(EntryRuleOf(mode).tappel) << mode;
    }
}

} // namespace
