// Frames of the 3D view rendered in a real window.
#include <gtest/gtest.h>

#include "core/design_settings.h"
#include "frame_fixture.h"
#include "view3d/scene_views.h"
#include "view3d/view_window.h"
#include "view3d/texture_loading.h"

namespace {

// Renders one textured slab from a raised camera, saves the picture, and prints the frame
// counters, the scene's records and two pixel colours for a person to read.
TEST_F(FrameTest, ShowsATexturedSlabBeforeTheSky) {
    PlanObject* slab = TexturedSlab(-100, -100, 200, 1700);
    (void)slab;
    LookAtOrigin(400, 30);
    Rebuild3DScene();
    RenderNow();
    SaveShown("slab.bmp");
    // Both points lie in the middle column, 80: this one in row 3, the next in row 100 of 120.
    const RGBPixel sky = WindowPixel(kWidth / 2, 3);
    const RGBPixel ground = WindowPixel(kWidth / 2, kHeight - 20);
    printf("frames %u snapshot %p failed %d presented %dx%d\n", g_View3D.framesRendered, (void*)g_View3D.snapshotDC,
           FailedTextureCount(), g_View3D.presentedWidth, g_View3D.presentedHeight);
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        printf("record kind %d class %d A %d B %d\n", r->objectKind, r->recordClass, r->textureA, r->textureB);
    }
    printf("sky %d %d %d ground %d %d %d\n", sky.r, sky.g, sky.b, ground.r, ground.g, ground.b);
}

} // namespace
