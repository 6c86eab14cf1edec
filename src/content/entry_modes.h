// What a library entry does in each bar mode, as data: how it paints and where a press sends it
// (a colour or material applied to a surface, or an object placed), with what argument, and
// whether Tappel placement may take the press.
#pragma once
#include <cstdint>

enum class EntryPicture : uint8_t {
    ColourSlot,      // a design colour with the slot number
    RampStep,        // a colour-ramp colour
    Paint,           // the paint's own colour over the whole entry
    LibraryTexture,  // the texture id's picture, stretched
    TrimTexture,     // the trim texture id's preview, stretched
    LibraryPlant,    // the plant id's picture with its transparent black
    CustomPlant,     // the item file itself with its transparent black
    CustomTexture,   // a custom material or accessory picture, by its opacity key
    Template,        // white, the preview inset by 2 pixels
    CatalogTrim,     // the preview, upside down for the crown trims
    Preview,         // the preview picture, stretched
};

enum class EntryTarget : uint8_t {
    None,            // a press only selects the entry
    Surface,         // dragged or applied onto a 3D surface or palette entry
    Object,          // dragged or placed into the plan
};

enum class EntryArgument : uint8_t {
    DesignColour,    // the design colour of the slot (slots under 72 only)
    RampColour,      // the ramp colour of the entry number (50 and under only)
    LibraryId,
    Entry,           // the entry's record
};

struct EntryModeRule {
    EntryPicture picture;
    EntryTarget target;
    EntryArgument argument;
    bool tappel;     // a press with the Tappel flag on starts Tappel placement
    bool ownDC;      // painted through a DC of its own rather than the paint DC
};

// The rule of a bar mode; modes without a press target paint their preview and only select.
EntryModeRule EntryRuleOf(int16_t barMode);
