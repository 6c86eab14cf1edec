// The photo-realistic renderer on a scene of about 20,000 triangles at 800 x 600: a preview must
// stay near 10 s and a final render near 60 s on this machine, and an abort must end the drawing
// within 200 ms.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "bench_harness.h"
#include "photorender/render_engine.h"

namespace {

// Sends a generated scene to the photo renderer and times its drawing as a preview, as a final
// render and up to an abort. Every surface goes through SendQuad, which passes four corners in
// order with y negated, so callers can give heights as positive numbers. The renderer's calls take
// no scene handle, so one pass has to go from LumoraInitialize to LumoraTerminate before the next
// begins. The abort row draws on a second thread and learns through NoteStage and g_drawing when
// the drawing is under way.
void SendQuad(const float (*q)[3]) {
    LumoraBeginPlane(0);
    for (int i = 0; i < 4; ++i) {
        LumoraPoint p;
        LumoraAddPointToPlane(LumoraMake3DPoint(&p, q[i][0], -q[i][1], q[i][2], q[i][0], q[i][2]));
    }
    LumoraEndPlane();
}

// A site of 1,650 blocks of varied height around a clearing, lit by the sun, the scene light and
// four spots: 19,800 triangles in blocks and two in the ground.
void SendSampleScene() {
    LumoraBeginPlaneObject(173, 2, 1, 0);
    const float ground[4][3] = {{-3000, 0, -3000}, {3000, 0, -3000}, {3000, 0, 3000}, {-3000, 0, 3000}};
    SendQuad(ground);
    LumoraColor colour;
    LumoraSetPlaneObjectColor(LumoraMakeRGBColor(&colour, 0xA000, 0xB000, 0x8000));
    LumoraEndPlaneObject();
    for (int i = 0; i < 1650; ++i) {
        // 41 blocks to a row, 80 apart and 50 wide, which leaves gaps of 30. Heights run from 30
        // to 230 in steps of 20: block 1 gives 37 % 11 = 4 and so 110.
        const float x0 = -1600.0f + (i % 41) * 80.0f, z0 = -1600.0f + (i / 41) * 80.0f;
        const float x1 = x0 + 50.0f, z1 = z0 + 50.0f, h = 30.0f + (i * 37 % 11) * 20.0f;
        // The ground has number 1 and the blocks 2 to 1651, so no two objects share one.
        LumoraBeginPlaneObject(15, 2, i + 2, 0);
        const float faces[6][4][3] = {
            {{x0, h, z0}, {x1, h, z0}, {x1, h, z1}, {x0, h, z1}}, {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}},
            {{x0, 0, z0}, {x1, 0, z0}, {x1, h, z0}, {x0, h, z0}}, {{x0, 0, z1}, {x1, 0, z1}, {x1, h, z1}, {x0, h, z1}},
            {{x0, 0, z0}, {x0, 0, z1}, {x0, h, z1}, {x0, h, z0}}, {{x1, 0, z0}, {x1, 0, z1}, {x1, h, z1}, {x1, h, z0}}};
        for (const auto& face : faces) {
            SendQuad(face);
        }
        // The remainder is taken before the sum, so red stays within 0x4000 to 0xEFFF and blue
        // within 0x3001 to 0x9000; neither wraps in 16 bits.
        LumoraSetPlaneObjectColor(LumoraMakeRGBColor(&colour, (uint16_t)(0x4000 + i * 97 % 0xB000), 0x7000,
                                                     (uint16_t)(0x9000 - i * 53 % 0x6000)));
        LumoraSetPlaneObjectReflectanceID(i % 9 == 0 ? 14 : 0);
        LumoraEndPlaneObject();
    }
    LumoraBeginLight(2);
    LumoraSetLightIntensity(0.3f);
    LumoraEndLight();
    LumoraBeginLight(1);
    LumoraSetLightSunAngles(210.0f, 35.0f);
    LumoraSetLightIntensity(0.8f);
    LumoraEndLight();
    for (int k = 0; k < 4; ++k) {
        LumoraBeginLight(80);
        LumoraPoint at;
        // Spots at x = -200, -40, 120 and 280. This call bypasses SendQuad, so the height of 260
        // is written already negated.
        LumoraSetLightPosition(LumoraMake3DPoint(&at, -200.0f + k * 160.0f, -260.0f, 100.0f, 0, 0));
        LumoraSetLightConeAngle(60.0f);
        LumoraSetLightConeDeltaAngle(5.0f);
        LumoraSetLightIntensity(0.35f);
        LumoraEndLight();
    }
}

RenderSettings SampleSettings(bool final) {
    RenderSettings s = {};
    s.viewRect = {0, 0, 800, 600};
    s.finalRender = final ? 1 : 0;
    s.style = 5554;
    s.navigationMode = 2;
    s.orbitFieldOfView = 55.0f;
    s.flyAzimuth = 35.0f;
    s.flyPitch = 28.0f;
    s.flyDistance = 2600.0f;
    s.backdropColor = {0x9000, 0xB800, 0xE800};
    s.transparentShadows = 1;
    return s;
}

void RenderRow(BenchRun& run, bool final) {
    const RenderSettings s = SampleSettings(final);
    run.Note("19,802 triangles, 800 x 600");
    // The scene is built anew in the first function because the second ends with LumoraTerminate.
    run.Time([&] { LumoraInitialize(&s); SendSampleScene(); },
             [&] {
                 LumoraDrawScene();
                 LumoraTerminate();
             });
    // Read after LumoraTerminate, so the check relies on the status outliving the session.
    if (LumoraCurrentStatus() != kLumoraFinished) {
        run.Fail("the render did not finish");
    }
}

void PreviewRow(BenchRun& run) {
    RenderRow(run, false);
}
BENCH_ROW("photo render: preview of the 20,000-triangle sample at 800 x 600", PreviewRow);

void FinalRow(BenchRun& run) {
    RenderRow(run, true);
}
BENCH_ROW("photo render: final of the 20,000-triangle sample at 800 x 600", FinalRow);

// Atomic because the drawing thread may set it while AbortRow polls it, and global because the
// progress callback receives nothing but the stage.
std::atomic<bool> g_drawing{false};
void NoteStage(int16_t stage) {
    if (stage == 2) {
        g_drawing = true;
    }
}

// From the abort call to the end of the drawing, asked 100 ms into a final render.
void AbortRow(BenchRun& run) {
    RenderSettings s = SampleSettings(true);
    s.progress = NoteStage;
    std::future<void> drawing;
    run.Note("abort 100 ms into a final render");
    bool cancelled = true;
    run.Time(
        [&] {
            // Cleared before the drawing starts; a flag left over from an earlier pass would end
            // the wait below at once.
            g_drawing = false;
            LumoraInitialize(&s);
            SendSampleScene();
            // The explicit launch policy forces a new thread. A deferred task would not start
            // until wait(), and the polling loop would spin without end.
            drawing = std::async(std::launch::async, [] { LumoraDrawScene(); });
            while (!g_drawing) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        },
        [&] {
            LumoraAbortRender();
            // The drawing thread must be done before the status is read and the renderer shut
            // down.
            drawing.wait();
            // Accumulated over the passes, so one that ran to its end fails the row.
            cancelled = cancelled && LumoraCurrentStatus() == kLumoraCancelled;
            LumoraTerminate();
        });
    if (!cancelled) {
        run.Fail("a render was not cancelled");
    }
}
BENCH_ROW("photo render: abort latency", AbortRow);

} // namespace
