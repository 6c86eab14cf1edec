// Records drawn in merged rows against the same records drawn one by one: the pictures must be
// the same pixel for pixel, with the textures changing along the row, loaded while it is drawn,
// missing on one record, and with the edge flags of the line styles.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "../frame_fixture.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/fast_drawers.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

class MergedRecordsTest : public FrameTest {
protected:
    // Every record drawn by the general drawer after the frame's set-up, merged or not, and the
    // back buffer read back.
    std::vector<uint8_t> DrawRecords(bool merged, bool lines) {
        Reset3DView();
        DrawScene3DFast(doc_.settings);
        glPolygonMode(GL_FRONT_AND_BACK, lines ? GL_LINE : GL_FILL);
        SetRecordMerging(merged);
        for (SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            DrawSceneRecordFast(r, 0);
        }
        SetRecordMerging(false);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glFinish();
        std::vector<uint8_t> pixels((size_t)kWidth * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
};

TEST_F(MergedRecordsTest, ARowOfRecordsDrawsThePictureRecordByRecordDrawingGives) {
    // Overlapping slabs at one height, so that the order of drawing decides what shows where they
    // overlap; a run of one texture, a change, a slab without texture and the first texture again.
    TexturedSlab(-150, -100, 120, 1700);
    TexturedSlab(-90, -80, 120, 1700);
    TexturedSlab(-30, -100, 120, 2201);
    TexturedSlab(30, -60, 120, 0);
    TexturedSlab(60, -40, 120, 1700);
    LookAtOrigin(500, 60);
    Rebuild3DScene();

    const struct {
        int16_t style;
        bool lines;
    } cases[] = {{5, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        doc_.settings->RenderStyle = c.style;
        // Merged first: the textures are loaded in the middle of the row.
        const std::vector<uint8_t> merged = DrawRecords(true, c.lines);
        const std::vector<uint8_t> single = DrawRecords(false, c.lines);
        EXPECT_EQ(0u, DifferingPixels(single, merged));
        EXPECT_GT(DistinctColours(single), 8u) << "the slabs are drawn";
    }
}

} // namespace
