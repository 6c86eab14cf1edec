// The library entries' behaviour by bar mode.
#include "content/entry_modes.h"

#include "core/app/library_bar_state.h"

// A plain lookup without state. The braces fill EntryModeRule by position: picture, target,
// argument, tappel, ownDC; a swap of the last two would still compile.
EntryModeRule EntryRuleOf(int16_t mode) {
    using P = EntryPicture;
    using T = EntryTarget;
    using A = EntryArgument;
    if (mode >= kBarModeFirstComponents && mode <= kBarModeLastComponents) {
        return {P::Preview, T::Object, A::Entry, false, false};
    }
    switch (mode) {
    // The colour, ramp and paint modes are the ones that set ownDC.
    case kBarModeColours:
        return {P::ColourSlot, T::Surface, A::DesignColour, true, true};
    case kBarModeColourRamp:
        return {P::RampStep, T::Surface, A::RampColour, true, true};
    case kBarModePaints:
        return {P::Paint, T::Surface, A::Entry, true, true};
    // Library materials and trim textures hand over an id, not a record, as their argument.
    case kBarModeLibraryMaterials:
        return {P::LibraryTexture, T::Surface, A::LibraryId, true, false};
    case 5:   // textures listed by id without a press of their own
        return {P::LibraryTexture, T::None, A::Entry, false, false};
    case kBarModeTrimTextures:
        return {P::TrimTexture, T::Surface, A::LibraryId, true, false};
    // The picture is found by plant id, yet the press passes the whole record.
    case kBarModePlants:
        return {P::LibraryPlant, T::Object, A::Entry, true, false};
    case kBarModeCustomPlants:
        return {P::CustomPlant, T::Object, A::Entry, true, false};
    case kBarModeCustomMaterials:
    case kBarModeAccessories:
        return {P::CustomTexture, T::Surface, A::Entry, true, false};
    case kBarModeTemplates:
        return {P::Template, T::Object, A::Entry, false, false};
    case kBarModeTrims:
        return {P::CatalogTrim, T::Surface, A::Entry, true, false};
    case kBarModeLightingEffects:
        return {P::Preview, T::Surface, A::Entry, true, false};
    // Same as the lighting effects except that a press does not start Tappel placement.
    case kBarModeUserMaterials:
        return {P::Preview, T::Surface, A::Entry, false, false};
    case kBarModeObjects:
    case kBarModeSymbols:
        return {P::Preview, T::Object, A::Entry, true, false};
    // Placed like objects and symbols, but without Tappel.
    case kBarModeWindows:
    case kBarModeDoors:
        return {P::Preview, T::Object, A::Entry, false, false};
    // An unknown mode still gets a usable rule, so there is no null case to handle as there is
    // with EntryMenuOf.
    default:
        return {P::Preview, T::None, A::Entry, false, false};
    }
}
