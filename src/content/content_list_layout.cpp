// The content list's placement tables, header geometry and row table.
#include "content/content_list_layout.h"

#include "core/app/library_bar_state.h"
#include "core/ids/command_ids.h"

namespace {

// The plant bar takes this much of the frame's height under an open list while the 3D view is
// hidden.
constexpr int kPlantBarHeight = 72;

// A width below 1 is replaced by 15, so a failed or zero metric still leaves room beside the
// palette bar; a width of 17 passes through unchanged.
int ScrollBarWidth(const ContentListFrame& frame) {
    return frame.scrollBarWidth < 1 ? 15 : frame.scrollBarWidth;
}

// The width is fixed, so callers choose only the corner and the height. The height isn't clamped
// here: a negative one gives a rectangle whose bottom lies above its top.
RECT PlaceRect(int x, int y, int height) {
    return RECT{x, y, x + kContentListWidth, y + height};
}

} // namespace

// Writes the corner only when it returns true; on a null origin or a layout outside 1 to 3 the
// caller's point stays as it was.
bool FloatingPanelOrigin(int layout, const ContentListFrame& frame, POINT* origin) {
    if (!origin || layout < 1 || layout > 3) {
        return false;
    }
    const RECT& c = frame.client;
    if (layout == 1) {
        *origin = POINT{c.right - 117, c.top + 69};
        return true;
    }
    // The palette bar stands between the list and the frame's right edge.
    const int e = frame.paletteBarShown ? ScrollBarWidth(frame) + 106 : 0;
    // Only layout 2 without side by side uses the higher top of 44; layout 3 always gets 66. With
    // a client right edge of 1000, the palette bar shown and a scroll bar of 17, e is 123 and the
    // list starts at x = 763.
    const int top = layout == 2 && !frame.sideBySide ? 44 : 66;
    *origin = POINT{c.right - kContentListWidth - e, c.top + top};
    return true;
}

// The 3D view's visibility picks the corner, and the bars below then reduce the height. With the
// 3D view hidden, a client 700 high, the plant bar shown and a task bar of 95, the list is 700 -
// 86 - 72 - 95 = 447 high.
RECT OpenContentListRect(const ContentListFrame& frame) {
    const RECT& c = frame.client;
    const int height = c.bottom - c.top;
    const int t = frame.taskBarHeight;
    if (!frame.view3DShown) {
        const int p = frame.plantBarShown ? kPlantBarHeight : 0;
        return PlaceRect(c.right - 117, c.top + 69, height - 86 - p - t);
    }
    // This margin stays only for an open design that is neither side by side nor filled by the 3D
    // view. The order of the tests matters: a closed design wins over every view flag, and a
    // filling 3D view wins over side by side.
    int margin = 63;
    if (!frame.designOpen) {
        margin = 88;
    } else if (frame.view3DFillsDesign || (frame.sideBySide && !frame.lowerBarShown)) {
        margin = 85;
    } else if (frame.sideBySide) {
        margin = 114;
    }
    return PlaceRect(c.right - kContentListWidth, c.top + 44, height - t - margin);
}

// Eight rows give a height of 8 * 17 + 1 = 137. With the 3D view shown, the corner is two pixels
// left of and two below the one OpenContentListRect gives.
RECT ClosedContentListRect(const ContentListFrame& frame, int rowCount) {
    const RECT& c = frame.client;
    const int height = rowCount * kContentRowHeight + 1;
    if (frame.view3DShown) {
        return PlaceRect(c.right - 116, c.top + 46, height);
    }
    return PlaceRect(c.right - 117, c.top + 69, height);
}

// The top group is tested first, so it wins if a short client makes the two groups overlap. A
// header's lower bound is inclusive: y = 17 still hits row 1, and a negative y does too.
int HitContentHeader(int y, int openRow, int rowCount, int clientBottom) {
    // An open row outside 1 to rowCount counts as none open, which puts every header in the top
    // group and leaves the bottom group empty.
    const int topCount = openRow >= 1 && openRow <= rowCount ? openRow : rowCount;
    if (y <= topCount * kContentRowHeight) {
        for (int i = 1; i <= topCount; i++) {
            if (y <= i * kContentRowHeight) {
                return i;
            }
        }
    }
    const int bottomCount = rowCount - topCount;
    // With row 3 of 8 open and a client bottom of 600, five headers fill the bottom and start is
    // 515. There y = 515 is still content, 516 to 532 hit row 4, and anything past 600 falls
    // through to 0.
    const int start = clientBottom - bottomCount * kContentRowHeight;
    if (bottomCount > 0 && y > start) {
        for (int j = 1; j <= bottomCount; j++) {
            if (y <= start + j * kContentRowHeight) {
                return topCount + j;
            }
        }
    }
    return 0;
}

int ContentHeaderTop(int row, int openRow, int rowCount, int clientBottom) {
    if (openRow < 1 || row <= openRow) {
        return (row - 1) * kContentRowHeight;
    }
    // With row 3 of 8 open and a client bottom of 600, row 5 lies at 600 - 85 + 17 = 532.
    return clientBottom - (rowCount - openRow) * kContentRowHeight + (row - openRow - 1) * kContentRowHeight;
}

// The offset is needed because HitContentHeader gives a header's top pixel to the row above, or to
// the content area for the first bottom header. Row 2 with none open gives 17 + 2 = 19, which hits
// row 2.
int ContentHeaderClickY(int row, int openRow, int rowCount, int clientBottom) {
    return ContentHeaderTop(row, openRow, rowCount, clientBottom) + 2;
}

int PropertyPanelHeight(int16_t barMode, int contentHeight) {
    switch (barMode) {
    case kBarModeWindows:
        return 180;
    case kBarModeDoors:
        return 329;
    case 18:   // ceiling fans
    case 22:   // water heaters
    case 23:   // furnaces
    case 24:   // air conditioners
    case 25:   // heat pumps
        return 22;
    case 19:   // sinks
    case 20:   // tubs
    case 21:   // showers
    case 26:   // toilets
        return 125;
    case 27:   // edging
        return 238;
    default:
        return contentHeight;
    }
}

// All three texts over row 4 give 2 + 14 + 14 + 15 + 15 = 60; row 3 without texts gives just 2.
int NavigationPaneHeight(bool firstText, bool secondText, bool thirdText, int row) {
    int height = 2;
    height += firstText ? 14 : 0;
    height += secondText ? 14 : 0;
    height += thirdText ? 15 : 0;
    // The templates have no folder line.
    height += row != 3 ? 15 : 0;
    return height;
}

// On false the content is left untouched. The panel mode isn't the row number: row 4 gives 5, row
// 5 gives 7 and row 7 gives 4.
bool ChooseContentRow(int row, const ContentRowChoices& choices, ContentRowContent* content) {
    if (!content) {
        return false;
    }
    // Overwrites the whole struct, with the remembered mode equal to the bar mode and both flags
    // off, so a branch that needs something else must change it after this call.
    auto set = [content](int16_t panelMode, int16_t barMode, int16_t category, ContentRowLister lister) {
        *content = ContentRowContent{panelMode, barMode, category, barMode, lister, false, false};
    };
    switch (row) {
    case 2:
        if (choices.objectRow == 0) {
            set(2, kBarModeSymbols, IDM_LIBRARY_SYMBOLS, ContentRowLister::Symbols);
        } else if (choices.objectRow == 1) {
            set(2, kBarModeObjects, IDM_LIBRARY_OBJECTS, ContentRowLister::Objects);
        } else {
            set(2, kBarModeAccessories, IDM_LIBRARY_ACCESSORIES, ContentRowLister::Accessories);
        }
        return true;
    case 3:
        set(3, kBarModeTemplates, IDM_LIBRARY_TEMPLATES, ContentRowLister::Templates);
        return true;
    case 4:
        // Paneling is tested before the standard trims, so a nonzero panelingRow makes
        // standardTrims irrelevant.
        if (choices.panelingRow != 0) {
            set(5, kBarModeTrimTextures, IDM_LIBRARY_TRIM_TEXTURES, ContentRowLister::IdRange);
        } else if (choices.standardTrims) {
            // The standard trims list by id but keep the trim library's remembered entry.
            set(5, kBarModeTrimTextures, IDM_LIBRARY_TRIMS, ContentRowLister::IdRange);
            content->rememberedMode = kBarModeTrims;
        } else {
            set(5, kBarModeTrims, IDM_LIBRARY_TRIMS, ContentRowLister::Trims);
        }
        return true;
    case 5:
        if (choices.textureRow != 0) {
            set(7, kBarModeLibraryMaterials, IDM_LIBRARY_MATERIALS, ContentRowLister::IdRange);
            content->listTwice = true;
        } else {
            set(7, kBarModeCustomMaterials, IDM_LIBRARY_CUSTOM_MATERIALS, ContentRowLister::CustomMaterials);
        }
        return true;
    case 6:
        if (choices.colorRow == 0) {
            set(6, kBarModeColours, IDM_LIBRARY_CUSTOM_COLOURS, ContentRowLister::IdRange);
        } else if (choices.colorRow == 1) {
            set(6, kBarModeColourRamp, IDM_LIBRARY_COLOUR_RAMP, ContentRowLister::IdRange);
            content->colourRamp = true;
        } else {
            set(6, kBarModePaints, IDM_LIBRARY_PAINTS, ContentRowLister::Paints);
        }
        return true;
    case 7:
        if (choices.plantRow != 0) {
            set(4, kBarModePlants, IDM_LIBRARY_PLANTS, ContentRowLister::IdRange);
        } else {
            set(4, kBarModeCustomPlants, IDM_LIBRARY_CUSTOM_PLANTS, ContentRowLister::CustomPlants);
        }
        return true;
    case 8:
        set(8, kBarModeLightingEffects, IDM_LIBRARY_LIGHTING_EFFECTS, ContentRowLister::MaterialLibrary);
        return true;
    default:
        return false;
    }
}
