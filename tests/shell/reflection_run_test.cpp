// Reflections in the running program: a saved design with a polished slab and a red box standing
// on it, opened again, shows the box mirrored in the slab after the reflections button and not
// after an ordinary frame; an eye below the slab's top sees no change. Reflective surfaces without
// a material get the default one when the design opens, without the design counting as changed.
// The reflected frames drawn in batches are, pixel for pixel, those drawn record by record.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_run_test.h"
#include "shell/shell_windows.h"
#include "shell/status_bar.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/drawing/scene_playback.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/reflections.h"
#include "view_capture.h"

namespace {

class ReflectionRunTest : public DesignRunTest {
protected:
    void TearDown() override {
        SetSceneBatching(true);
        DesignRunTest::TearDown();
    }

    // A floor object on the current floor: a square of `size` inches at plan (x, y), `thickness`
    // inches thick (its top that far above the floor), in one colour.
    static PlanObject* Slab(float x, float y, float size, float thickness, RGB16 colour) {
        Document* doc = g_App.currentDocument;
        PlanObject* slab = CreatePlanObject(ObjectKind::Floor, 1, 1, &colour, &colour, 1.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, doc->activeLayer, nullptr);
        const float corners[4][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
        for (const auto& c : corners) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, slab);
            // The edges take the colour too.
            p->Material = p->Material2 = 2213;
            p->Colour = p->Colour2 = colour;
            AppendPathPoint(p, slab);
        }
        slab->Material = slab->Material2 = slab->Material3 = slab->Material4 = slab->Material5 = 2213;
        slab->Colour2 = slab->Colour3 = colour;
        slab->Params[2] = thickness;
        slab->Elevation = 0.0f;
        AddObjectToLayer(slab, doc->activeLayer);
        UpdateObjectBoundsAll(slab);
        UpdateTextureProjection(slab);
        AssignRowLengths(slab);
        return slab;
    }

    // The design of the test, saved and opened again from its file. `neighbours`: also a green
    // post standing half on the slab and half beside it, and a blue tile lower than the slab's top
    // on it, which the mirror leaves out.
    void SaveMirrorDesign(float reflection, int32_t material, bool neighbours = false) {
        LeaveQuickStart();
        PlanObject* slab = Slab(-120, -120, 240, 4, {0x6000, 0x6000, 0x6000});
        slab->Reflectivity = reflection;
        slab->SurfaceMaterials[0] = material;
        Slab(-20, -20, 40, 40, {0xFFFF, 0, 0});
        if (neighbours) {
            Slab(100, -60, 40, 70, {0, 0xC000, 0});
            Slab(-100, 40, 50, 2, {0, 0, 0xFFFF});
        }
        SaveAndStartOn(folder_ + "\\mirror.qro");
    }

    // The view once it has painted what the last command left.
    static Picture Shown() {
        InvalidateRect(g_Windows.view3DWindow, nullptr, FALSE);
        PumpMessagesUntilIdle();
        return CaptureView();
    }

    static bool IsRed(uint32_t c) {
        const int r = (int)((c >> 16) & 0xFF), g = (int)((c >> 8) & 0xFF), b = (int)(c & 0xFF);
        return r > g + 40 && r > b + 40;
    }

    // Red pixels in the rows from `fromRow` down.
    static int RedPixels(const Picture& p, int fromRow = 0) {
        int count = 0;
        for (int y = fromRow; y < p.height; y++) {
            for (int x = 0; x < p.width; x++) {
                count += IsRed(p.At(x, y));
            }
        }
        return count;
    }

    // The lowest row that shows red: where the box stands on the slab.
    static int FootRow(const Picture& p) {
        for (int y = p.height - 1; y >= 0; y--) {
            for (int x = 0; x < p.width; x++) {
                if (IsRed(p.At(x, y))) {
                    return y;
                }
            }
        }
        return p.height;
    }

    static PlanObject* FirstFloorObject(const Document& doc) {
        for (const Layer* layer = doc.firstLayer; layer; layer = layer->Next) {
            for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
                if (obj->Kind == ObjectKind::Floor && obj->Reflectivity > 0.0f) {
                    return obj;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(ReflectionRunTest, ThePolishedSlabOfASavedDesignMirrorsTheBoxOnItFromAboveOnly) {
    SaveMirrorDesign(100.0f, 13);
    ShowFrom(0, 0, 500, 270, 30);
    const Picture plain = Shown();
    SaveScreenshot(g_Windows.view3DWindow, "reflection_run_plain");
    Command(IDM_3D_3D_RENDERING_RENDER_REFLECTIONS);
    PumpMessagesUntilIdle();
    const Picture reflected = CaptureView();
    SaveScreenshot(g_Windows.view3DWindow, "reflection_run_reflected");
    ASSERT_FALSE(plain.pixels.empty());
    ASSERT_EQ(plain.pixels.size(), reflected.pixels.size());
    const int foot = FootRow(plain);
    ASSERT_LT(foot, plain.height) << "the box is not in view";
    // Below the box's foot the ordinary frame shows the slab alone; the reflected one the box's
    // sides mirrored in it (darker, as the slab's own colour takes half of each pixel).
    EXPECT_LT(RedPixels(plain, foot + 2), 20);
    EXPECT_GT(RedPixels(reflected, foot + 2), RedPixels(plain) / 10)
        << RedPixels(plain) << " red pixels in the ordinary frame, its foot at row " << foot;
    EXPECT_NE(nullptr, std::strstr(ShownStatusText(), "Seconds To Render")) << ShownStatusText();

    // An eye 2 inches above the ground, below the slab's top, south of it: the reflections button
    // draws what an ordinary frame draws.
    DesignSettings* s = g_App.currentDocument->settings;
    s->NavigationMode = 1;
    s->WalkthroughElevation = PlanUnitsToDisplay(2.0f, s, false);
    s->EyePosition[0] = 0.0f;
    s->EyePosition[1] = 0.0f;
    s->EyePosition[2] = 400.0f;
    g_App.view3DFrameStale = 1;
    const Picture below = Shown();
    SaveScreenshot(g_Windows.view3DWindow, "reflection_run_below");
    Command(IDM_3D_3D_RENDERING_RENDER_REFLECTIONS);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, DifferingPixels(below, CaptureView()));
}

TEST_F(ReflectionRunTest, AReflectiveFloorWithoutAMaterialOpensWithTheDefaultOneAndAsksNothingOnClose) {
    SaveMirrorDesign(50.0f, 0);
    const PlanObject* floor = FirstFloorObject(*g_App.currentDocument);
    ASSERT_NE(nullptr, floor);
    EXPECT_EQ(15, floor->SurfaceMaterials[0]);
    EXPECT_EQ(0, g_App.currentDocument->redoCount) << "the default material is no edit";
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO);
    Command(IDM_FILE_CLOSE);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(boxes.Shown().empty()) << "closing the unedited design asks: " << boxes.Shown()[0].text;

    // What the file holds after a save: the reflection is cleared first, so that the open cannot
    // give the material again.
    OpenNamed(folder_ + "\\mirror.qro");
    PlanObject* opened = FirstFloorObject(*g_App.currentDocument);
    ASSERT_NE(nullptr, opened);
    opened->Reflectivity = 0.0f;
    CheckSavedDesign("mirror2.qro", [](const Document& saved) {
        for (const PlanObject* obj = saved.activeLayer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Floor && obj->Params[2] == 4.0f) {
                EXPECT_EQ(15, obj->SurfaceMaterials[0]);
                return;
            }
        }
        ADD_FAILURE() << "the slab is not in the saved design";
    });
}

TEST_F(ReflectionRunTest, AReflectiveFloorWithItsOwnMaterialKeepsIt) {
    SaveMirrorDesign(50.0f, 3);
    const PlanObject* floor = FirstFloorObject(*g_App.currentDocument);
    ASSERT_NE(nullptr, floor);
    EXPECT_EQ(3, floor->SurfaceMaterials[0]);
}

// The polished slab with the box standing on it, a post half on it and a tile sunk in it: the
// reflections button shows the same frame whether the scene is drawn in batches or record by
// record, in one pass and antialiased, from high above the slab and from low along it.
TEST_F(ReflectionRunTest, TheReflectedFrameDrawnInBatchesIsTheOneDrawnRecordByRecord) {
    SaveMirrorDesign(100.0f, 13, true);
    const struct {
        float distance, heading, tilt;
    } cameras[] = {{500.0f, 270.0f, 30.0f}, {400.0f, 215.0f, 12.0f}};
    DesignSettings* s = g_App.currentDocument->settings;
    for (const auto& camera : cameras) {
        ShowFrom(0.0f, 0.0f, camera.distance, camera.heading, camera.tilt);
        for (int32_t passes : {1, 4}) {
            SCOPED_TRACE(testing::Message() << "heading " << camera.heading << ", " << passes << " passes");
            const int32_t quality = s->ImageQuality;
            s->ImageQuality = passes;
            g_Frame.antialias = passes > 1 ? 1 : 0;
            Picture frames[2];
            for (bool batched : {false, true}) {
                SetSceneBatching(batched);
                Command(IDM_3D_3D_RENDERING_RENDER_REFLECTIONS);
                PumpMessagesUntilIdle();
                EXPECT_EQ(1, g_ReflectionCounts.blends) << "the slab reflects";
                frames[batched] = CaptureView();
            }
            g_Frame.antialias = 0;
            s->ImageQuality = quality;
            ASSERT_FALSE(frames[0].pixels.empty());
            ASSERT_EQ(frames[0].pixels.size(), frames[1].pixels.size());
            EXPECT_EQ(0, DifferingPixels(frames[0], frames[1]));
            EXPECT_GT(RedPixels(frames[1]), 1000) << "the box and its image are in view";
        }
        SaveScreenshot(g_Windows.view3DWindow, ("reflection_run_batched_" + std::to_string((int)camera.heading)).c_str());
    }
}

} // namespace
