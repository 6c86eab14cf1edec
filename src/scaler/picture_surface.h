// The picture surface: the source picture put on its panel as a 256 x 256 texture.
#pragma once

namespace scaler {

struct SceneNode;

// The side of the square texture every picture is uploaded as, whatever its own size.
constexpr int kPictureTextureSize = 256;

// Draws one picture-panel node in white under its picture's texture. The texture object is made
// from the picture file on the first draw that meets its id (1 to 13999); a file that does not load
// leaves the panel plain white.
void DrawPictureSurface(SceneNode* node);

// The picture as the texture takes it: RGBA, scaled to 256 x 256 unless it is that size already,
// pure black made transparent. A new block the caller frees with FreeRecord, or null when memory
// is short.
unsigned char* PreparePictureTexture(const unsigned char* rgb, int width, int height);

} // namespace scaler
