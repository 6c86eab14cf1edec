// The custom texture size of core/needs/needs_materials.h for the model's test programs: it answers from
// g_FakeCustomTextureSize, so a test can check where the model spreads the size it was given.
#include "support/fake_textures.h"

#include "core/needs/needs_materials.h"
#include "support/needs_calls.h"

FakeTextureSize g_FakeCustomTextureSize;

void GetCustomTextureSize(int32_t textureId, int32_t* width, int32_t* height) {
    (void)textureId;
    RecordNeedsCall("GetCustomTextureSize", width);
    if (width && height) {
        *width = g_FakeCustomTextureSize.width;
        *height = g_FakeCustomTextureSize.height;
    }
}
