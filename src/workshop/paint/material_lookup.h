// From a material on screen back to the library: the eye dropper picks a face of the 3D view and
// a palette entry's "Select Material" / "Select Color/Paint" take its entry; both open the library
// column on the texture, colour or paint found, selected and scrolled into view. A colour found in
// no library may be put into the design's colours.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

// The eye-dropper tool's number among the tools.
constexpr int16_t kEyeDropperTool = 11085;

// The library texture category that shows a texture id: its first id, its entry count and the
// id's 1-based place in it (-1 for ids of no category, which give the brick category).
struct TextureCategory {
    int32_t first;
    int32_t count;
    int32_t index;
};
TextureCategory TextureCategoryOfId(int32_t id);

// A press of the eye dropper at the surface's logical point; true when the material was shown.
bool RunEyeDropper3D(int x, int y);

// The eye dropper's press on a design surface (the client point packed as the message carries
// it): the wait cursor and the mouse held while the face is looked up.
bool PickMaterialAtPress(HWND surface, LPARAM point);

// Command 10033 of a palette entry window's menu.
void SelectPaletteEntryInLibrary(HWND entryWindow);

// Shows a library texture (1..13999) or a custom texture of the design in the library column.
void ShowMaterialInLibrary(int32_t textureId);

// Finds a colour (channels 0..255; scale pair (-1, catalog id) for a catalog paint) among the
// paints, the design's 72 colours and the hue swatches, in that order, and shows it; a colour found
// nowhere is offered for design colour 60. True when it is shown.
bool FindColourInLibrary(int red, int green, int blue, const int16_t scales[2]);

} // namespace workshop
