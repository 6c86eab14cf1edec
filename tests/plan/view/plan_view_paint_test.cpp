// The sample plans painted by the real plan view at its least zoom, at 1 and at its greatest,
// centred and scrolled to each end of its ranges. Each paint's back buffer is kept as a 24-bit BMP,
// read back, and checked at points computed from the design: wall bodies and their joints, door
// blanks and swings, window boxes, pale floors, hatched decks, the grid's threshold, the frame and
// its surround, and views away from every object. Also the scroll ranges and the trace image.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "example_designs/design_builder.h"
#include "content/images/gdiplus_session.h"
#include "plan/drawing/bitmap_pictures.h"
#include "plan/drawing/object_colours.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_window.h"
#include "plan/view/trace_image.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_canvas.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

constexpr int kViewWidth = 800;
constexpr int kViewHeight = 600;
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(103, 103, 103);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBody = RGB(171, 143, 222);
const COLORREF kGrid = RGB(210, 230, 250);
const COLORREF kOtherFloors = RGB(208, 232, 255);

std::vector<WPARAM> g_frameCommands;

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        g_frameCommands.push_back(wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    RegisterPlanViewClass();
    WNDCLASSA host = {};
    host.lpfnWndProc = FrameProc;
    host.hInstance = GetModuleHandleA(nullptr);
    host.lpszClassName = "PlanPaintTestHost";
    RegisterClassA(&host);
    registered = true;
}

// What one paint showed: the back buffer as read back from the BMP it was kept in, and the
// view's logical origin (the buffer's top-left).
struct Shot {
    std::vector<COLORREF> pixels;
    POINT origin;
    float zoom;

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < kViewWidth && y < kViewHeight; }
    COLORREF Pixel(int x, int y) const { return Inside(x, y) ? pixels[y * kViewWidth + x] : CLR_INVALID; }
    // The buffer pixel of a plan point.
    POINT Of(float x, float y) const {
        float at[2];
        ProjectPlanPoint(x, 0.0f, y, false, at);
        return {RoundToDevice(at[0]) - origin.x, RoundToDevice(at[1]) - origin.y};
    }
    COLORREF AtPlan(float x, float y) const {
        const POINT p = Of(x, y);
        return Pixel(p.x, p.y);
    }
    // The plan point lies at least `margin` pixels inside the view.
    bool Shows(float x, float y, int margin = 2) const {
        const POINT p = Of(x, y);
        return p.x >= margin && p.y >= margin && p.x < kViewWidth - margin && p.y < kViewHeight - margin;
    }
    // Pixels of the colour within a square of `reach` about the plan point.
    int CountNear(float x, float y, int reach, COLORREF colour) const {
        const POINT p = Of(x, y);
        int count = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                count += Pixel(p.x + dx, p.y + dy) == colour ? 1 : 0;
            }
        }
        return count;
    }
    int Count(COLORREF colour) const {
        int count = 0;
        for (COLORREF c : pixels) {
            count += c == colour ? 1 : 0;
        }
        return count;
    }
};

class PlanViewPaintTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        savedProjection_ = g_ViewProjection;
        g_ViewProjection = InitialViewProjection();
        RegisterClasses();
        host_ = CreateWindowExA(WS_EX_TOPMOST, "PlanPaintTestHost", "Plan", WS_POPUP | WS_VISIBLE, 40, 40, kViewWidth,
                                kViewHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, host_);
        view_ = CreateWindowExA(0, "MainClass", "", WS_CHILD | WS_VISIBLE, 0, 0, kViewWidth, kViewHeight, host_, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, view_);
        for (int i = 0; i < 2; ++i) {
            doc_.scrollBars[i] = CreateWindowExA(0, "scrollbar", "", WS_CHILD | (i ? SBS_VERT : SBS_HORZ), 0, 0, 10, 10,
                                                 host_, nullptr, GetModuleHandleA(nullptr), nullptr);
        }
        SetWindowLongPtrA(view_, 0, reinterpret_cast<LONG_PTR>(&doc_));
        g_Windows.planViewWindow = view_;
        g_Windows.frameWindow = host_;
        folder_ = MakeTempFolder("planview");
        const char* pictures = getenv("DOMIVO_PLAN_PICTURES");
        pictures_ = pictures && pictures[0] ? pictures : folder_;
    }

    void TearDown() override {
        SetWindowLongPtrA(view_, 0, 0);
        DestroyWindow(host_);
        PumpMessagesUntilIdle(10, 500);
        FreePresentationBuffer();
        FreePlanBackBuffer();
        g_ViewProjection = savedProjection_;
        RemoveFolderTree(folder_);
        DesignTest::TearDown();
    }

    // The sample in the design, in the colours the checks tell apart.
    void Build(void (*sample)()) {
        sample();
        SetSampleView(1.0f);
        DesignSettings* s = doc_.settings;
        s->GridColor = Rgb16FromBytes(210, 230, 250);
        s->InactiveColor = Rgb16FromBytes(208, 232, 255);
        s->PlanColors[6] = Rgb16FromBytes(200, 60, 0);
    }

    // Paints at the zoom with the plan point (cx, cy) in the middle of the view, then scrolled to
    // an end of each range asked for (-1 the start, 1 the end, 0 none); keeps the back buffer and
    // reads it back.
    Shot Paint(float zoom, int horizontal, int vertical, const std::string& name, float cx = 0, float cy = 0) {
        doc_.settings->PlanZoom = doc_.settings->PrintZoom = zoom;
        if (HDC dc = GetDC(view_)) {
            SetWindowOrgEx(dc, RoundToDevice(cx * zoom) - kViewWidth / 2, RoundToDevice(cy * zoom) - kViewHeight / 2,
                           nullptr);
            ReleaseDC(view_, dc);
        }
        UpdatePlanScrollRanges(doc_.scrollBars[0], doc_.scrollBars[1]);
        for (int axis = 0; axis < 2; ++axis) {
            const int end = axis ? vertical : horizontal;
            for (int step = 0; end && step < 20; ++step) {
                ScrollPlanViewBy(doc_.scrollBars[axis], view_, (int16_t)axis, (int16_t)(end * 30000), 0, false);
            }
        }
        InvalidateRect(view_, nullptr, FALSE);
        UpdateWindow(view_);
        Shot shot;
        shot.zoom = zoom;
        if (HDC dc = GetDC(view_)) {
            GetWindowOrgEx(dc, &shot.origin);
            ReleaseDC(view_, dc);
        }
        const std::string path = pictures_ + "\\" + name + ".bmp";
        KeepBackBuffer(path, shot.origin);
        TestCanvas canvas(kViewWidth, kViewHeight, RGB(1, 2, 3));
        DrawBitmapFileAtOrigin(nullptr, canvas.dc(), path.c_str());
        shot.pixels.resize(kViewWidth * kViewHeight);
        for (int y = 0; y < kViewHeight; ++y) {
            for (int x = 0; x < kViewWidth; ++x) {
                shot.pixels[y * kViewWidth + x] = canvas.At(x, y);
            }
        }
        return shot;
    }

    // The colour a wall item's lines take: its plan's colour on the active floor, the other
    // floors' colour elsewhere.
    COLORREF LineColour(const PlanObject* item, const Layer* floor) const {
        if (floor != doc_.activeLayer) {
            return kOtherFloors;
        }
        RGB16 colour = {};
        GetObjectCategoryColor(item, &colour);
        return PlanDeviceColour(colour);
    }

    // The painted plan as a 24-bit BMP, bottom row first.
    void KeepBackBuffer(const std::string& path, POINT origin) {
        ASSERT_NE(nullptr, g_App.planBackBufferDC);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kViewWidth;
        info.bmiHeader.biHeight = kViewHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        HDC memory = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, kViewWidth, kViewHeight, g_App.planBackBufferDC, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        const uint32_t rowBytes = (3 * kViewWidth + 3) & ~3u;
        const uint32_t size = rowBytes * kViewHeight;
        BITMAPFILEHEADER header = {0x4D42, 54 + size, 0, 0, 54};
        info.bmiHeader.biSizeImage = size;
        std::string file(reinterpret_cast<const char*>(&header), sizeof header);
        file.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
        file.append(static_cast<const char*>(bits), size);
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ASSERT_TRUE(WriteFileBytes(path, file));
    }

    // Every segment of every wall on a visible floor shows its body a little in from its start:
    // in the body colour on the active floor, pale on the others, where the wall is wide enough on
    // screen to have an inside; at least a face line where it is not.
    void ExpectWallBodies(const Shot& shot, const std::string& at) {
        for (Layer* floor = doc_.firstLayer; floor; floor = floor->Next) {
            for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
                if (wall->Kind != ObjectKind::Wall) {
                    continue;
                }
                const COLORREF body = floor == doc_.activeLayer ? kBody : kOtherFloors;
                const float thickness = PlanUnitsToDisplay(wall->LineWidth, doc_.settings, false) * shot.zoom;
                for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
                    PathPoint* q = p->Next ? p->Next : (wall->Closed ? wall->FirstPoint : nullptr);
                    if (!q) {
                        break;
                    }
                    const float x = p->X + (q->X - p->X) / 8, y = p->Y + (q->Y - p->Y) / 8;
                    const POINT px = shot.Of(x, y);
                    if (!shot.Inside(px.x, px.y)) {
                        continue;
                    }
                    if (thickness >= 4) {
                        EXPECT_EQ(body, shot.Pixel(px.x, px.y)) << at << ": wall at " << x << ", " << y;
                    } else {
                        EXPECT_GT(9 - shot.CountNear(x, y, 1, kWhite), 0) << at << ": wall at " << x << ", " << y;
                    }
                }
            }
        }
    }

    // Doors blank their wall; those that swing show their leaf half way along; those that do not
    // show nothing there. Windows show their box's sides 4 beyond the wall's faces.
    void ExpectOpenings(const Shot& shot, const std::string& at) {
        for (Layer* floor = doc_.firstLayer; floor; floor = floor->Next) {
            for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
                for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
                    const OpeningRecord* r = OpeningRecordOf(item);
                    const PathPoint* s = item->FirstPoint;
                    const PathPoint* e = s ? s->Next : nullptr;
                    if (!r || !e) {
                        continue;
                    }
                    const float half = PlanUnitsToDisplay(wall->LineWidth, doc_.settings, false) / 2;
                    const float length = std::hypot(e->X - s->X, e->Y - s->Y);
                    const float ux = (e->X - s->X) / length, uy = (e->Y - s->Y) / length;
                    const float mx = (s->X + e->X) / 2, my = (s->Y + e->Y) / 2;
                    if (length * shot.zoom < 12 || !shot.Shows(mx, my, (int)(length * shot.zoom) + 2)) {
                        continue;  // too small to tell its lines apart, or not wholly in sight
                    }
                    const std::string what = at + ": " + (item->Kind == ObjectKind::Door ? "door " : "window ") +
                                             std::to_string(r->style) + " at " + std::to_string(mx);
                    const COLORREF line = LineColour(item, floor);
                    if (item->Kind == ObjectKind::Window) {
                        // The normal of the wall's direction, to either side.
                        const float nx = uy, ny = -ux;
                        EXPECT_GT(shot.CountNear(mx + (half + 4) * nx, my + (half + 4) * ny, 1, line), 0) << what;
                        EXPECT_GT(shot.CountNear(mx - (half + 4) * nx, my - (half + 4) * ny, 1, line), 0) << what;
                        continue;
                    }
                    EXPECT_EQ(0, shot.CountNear(mx, my, 1, kBody)) << what << ": blank";
                    const bool swinging = r->style == 501 || (r->style >= 506 && r->style <= 509) || r->style >= 512;
                    const float degrees = r->swingOrOffset / kRadiansPerDegreeF;
                    if (!(swinging || r->style == 500) || degrees < 1) {
                        continue;  // the other figures are the symbol tests' to check
                    }
                    const bool forward = (r->optionA & 4) != 0;
                    const bool drawn = swinging && ((forward && degrees >= 3 && degrees <= 180) ||
                                                    (!forward && degrees >= 181 && degrees <= 357));
                    // Hinged at E (at S when flipped), the wall's direction pointing to the far end;
                    // half way along the leaf.
                    const float hx = r->flip ? s->X : e->X, hy = r->flip ? s->Y : e->Y;
                    const float wallAngle = std::atan2(-(r->flip ? uy : -uy), r->flip ? ux : -ux);
                    const float a = wallAngle + r->swingOrOffset;
                    const float lx = hx + length / 2 * std::cos(a), ly = hy - length / 2 * std::sin(a);
                    EXPECT_EQ(drawn, shot.CountNear(lx, ly, 1, line) > 0)
                        << what << ": leaf " << degrees << (forward ? " forward" : " back");
                }
            }
        }
    }

    ViewProjection savedProjection_ = {};
    HWND host_ = nullptr;
    HWND view_ = nullptr;
    std::string folder_;
    std::string pictures_;
};

TEST_F(PlanViewPaintTest, TheHouseAtEveryZoomAndScroll) {
    Build(BuildSampleHouse);
    const float zooms[] = {GetMinimumZoom(), 0.5f, 1.0f, GetMaximumZoom()};
    for (float zoom : zooms) {
        const std::string at = "house at " + std::to_string(zoom);
        const std::string name = "house_" + std::to_string((int)(zoom * 100));
        // The greatest zoom shows the interior door and, then, the joint where its wall meets the
        // back wall.
        const bool greatest = zoom == zooms[3];
        Shot centred = Paint(zoom, 0, 0, name, greatest ? 120.0f : 0.0f, 0.0f);
        ExpectWallBodies(centred, at);
        ExpectOpenings(centred, at);
        // The grid: 12 inches apart, shown only from 4 pixels apart on.
        const float spacing = PlanUnitsToDisplay(12.0f, doc_.settings, false) * zoom;
        EXPECT_EQ(spacing >= 4, centred.Count(kGrid) > 0) << at;
        if (greatest) {
            centred = Paint(zoom, 0, 0, name + "_joint", 120.0f, -240.0f);
        }
        if (zoom >= 1) {
            // The interior wall (x 120) meets the back wall (y -240, inner face -234) and the front
            // wall with no line across: its end and the back wall's face are painted over.
            for (float y : {-240.0f, -237.0f, -234.0f}) {
                EXPECT_EQ(kBody, centred.AtPlan(120, y)) << at << ": joint at " << y;
            }
            if (!greatest) {
                EXPECT_EQ(kBody, centred.AtPlan(120, 234)) << at;
            }
        }
        // The frame and the grey beyond it at the least zoom, where the whole area is in sight.
        if (zoom == zooms[0]) {
            const POINT edge = centred.Of(0, doc_.settings->BoundsMinZ);
            const int margin = (int)std::lround(150 * zoom);
            EXPECT_EQ(kBlack, centred.Pixel(edge.x, edge.y)) << at;
            EXPECT_EQ(kGrey, centred.Pixel(edge.x, edge.y - margin - 2)) << at;
            EXPECT_EQ(kWhite, centred.Pixel(edge.x + 3, edge.y + 3)) << at;
        }
        // At each end of both ranges the view looks past the design area: nothing of the house
        // shows there, only the surround (and, at the least zoom, the area's edge).
        for (int h : {-1, 1}) {
            for (int v : {-1, 1}) {
                const std::string end = at + " scrolled " + std::to_string(h) + ", " + std::to_string(v);
                const Shot away = Paint(zoom, h, v, name + "_" + std::to_string(h + 1) + std::to_string(v + 1));
                EXPECT_EQ(0, away.Count(kBody)) << end;
                if (zoom >= 0.5f) {
                    EXPECT_EQ(kViewWidth * kViewHeight, away.Count(kGrey)) << end;
                } else {
                    EXPECT_GT(away.Count(kGrey), 0) << end;
                }
            }
        }
    }
}

TEST_F(PlanViewPaintTest, TheHousesRoomsAreTintedLabelledAndDimensionedInTheFloorPlan) {
    Build(BuildSampleHouse);
    DesignSettings* s = doc_.settings;
    s->CurrentPlanBits = 0x2;
    s->AutoDimensions = 1;
    s->DimensionColor = Rgb16FromBytes(0, 0, 200);
    // The label font the program sets up at start.
    LOGFONTA& font = g_App.defaultObjectFont;
    font = {};
    font.lfHeight = -16;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 0x34;
    strcpy(font.lfFaceName, "Arial");
    Layer* floor = doc_.activeLayer;
    ASSERT_NE(nullptr, floor);
    FreeRoomSet(floor->Rooms);
    floor->Rooms = BuildRoomSet(floor);
    const RoomSet* set = floor->Rooms;
    ASSERT_NE(nullptr, set);
    ASSERT_EQ(2, set->roomCount);
    // The interior wall at x 60" parts the 30' by 20' house (wall centre lines) into rooms of 20'
    // and 10' by 20'; their labels give width first, and an area within the room's gross one.
    auto length = [](float inches) {
        char text[kMeasureTextSize] = "";
        FormatLength(inches, text);
        return std::string(text);
    };
    for (int32_t i = 0; i < set->roomCount; ++i) {
        const Room& room = set->rooms[i];
        ASSERT_NE(nullptr, room.labelObject);
        const std::string label = static_cast<const char*>(room.labelObject->KindData);
        const bool wide = room.bounds[3] - room.bounds[1] > 300.0f;
        const std::string size = length(wide ? 240.0f : 120.0f) + " x " + length(240.0f);
        EXPECT_NE(std::string::npos, label.find(size)) << label;
        const long area = std::atol(label.substr(label.rfind('\n') + 1).c_str());
        EXPECT_GT(area, wide ? 350 : 170) << label;
        EXPECT_LE(area, wide ? 400 : 200) << label;
    }
    const COLORREF tint = RGB(242, 242, 255), ink = RGB(0, 0, 200);
    Shot shot = Paint(0.75f, 0, 0, "house_rooms");
    EXPECT_EQ(tint, shot.AtPlan(-130, 60));
    EXPECT_EQ(tint, shot.AtPlan(250, 90));
    // Each label's lines show in the dimension colour about its box's centre.
    auto labelsShow = [&](const Shot& painted) {
        for (int32_t i = 0; i < set->roomCount; ++i) {
            const PathPoint* first = set->rooms[i].labelObject->FirstPoint;
            const PathPoint* third = first->Next->Next;
            EXPECT_GT(painted.CountNear((first->X + third->X) / 2.0f, (first->Y + third->Y) / 2.0f, 20, ink), 40)
                << "room " << i;
        }
    };
    labelsShow(shot);
    const int all = shot.Count(ink);
    // Automatic dimensioning off takes the dimensions away but leaves the labels; on again brings
    // them back.
    s->AutoDimensions = 0;
    const Shot undimensioned = Paint(0.75f, 0, 0, "house_rooms_undimensioned");
    labelsShow(undimensioned);
    EXPECT_GT(all - undimensioned.Count(ink), 200);
    s->AutoDimensions = 1;
    EXPECT_EQ(all, Paint(0.75f, 0, 0, "house_rooms_again").Count(ink));
    // The Foundation plan: the dashed red strip along both sides of the outer walls.
    s->CurrentPlanBits = 0x1;
    s->VisiblePlans = 0x1;
    shot = Paint(0.75f, 0, 0, "house_foundation");
    EXPECT_GT(shot.Count(RGB(255, 0, 0)), 200);
}

TEST_F(PlanViewPaintTest, EveryDoorStyleAndSwing) {
    Build(BuildSampleDoorStyles);
    // The two walls reach 1,260 inches (2,520 units) across: the view shows them in stretches.
    const struct {
        float zoom;
        std::vector<float> centres;
    } kViews[] = {{0.5f, {-700, 600}}, {1.0f, {-1000, -300, 400, 900}}};
    for (const auto& v : kViews) {
        for (float cx : v.centres) {
            const std::string at = "doors at " + std::to_string(v.zoom) + " about " + std::to_string(cx);
            const Shot shot = Paint(v.zoom, 0, 0, "doors_" + std::to_string((int)(v.zoom * 100)) + "_" +
                                                      std::to_string((int)cx), cx, 0.0f);
            ExpectWallBodies(shot, at);
            ExpectOpenings(shot, at);
        }
    }
}

TEST_F(PlanViewPaintTest, OtherFloorsArePaleUnderTheActiveOneAndDecksAreHatched) {
    Build(BuildSampleFloors);
    for (float zoom : {GetMinimumZoom(), 0.5f, 1.0f}) {
        const std::string at = "floors at " + std::to_string(zoom);
        const Shot shot = Paint(zoom, 0, 0, "floors_" + std::to_string((int)(zoom * 100)));
        ExpectWallBodies(shot, at);
        ExpectOpenings(shot, at);
        // Each deck's hatch: paler deck colour on the active floor, the other floors' colour else.
        RGB16 deck = doc_.settings->PlanColors[6];
        HSV16 hsv;
        RgbToHsv(&deck, &hsv);
        hsv.value = (uint16_t)(65535 - (65535 - hsv.value) / 2);
        hsv.saturation = (uint16_t)(hsv.saturation / 10);
        HsvToRgb(&hsv, &deck);
        const COLORREF pale = PlanDeviceColour(deck);
        for (Layer* floor = doc_.firstLayer; floor; floor = floor->Next) {
            for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
                const PathPoint* c = obj->FirstPoint;
                const float cx = c->X + 48, cy = c->Y + 48;
                if (obj->Kind != ObjectKind::Deck || zoom < 0.5f || !shot.Shows(cx, cy, 14)) {
                    continue;
                }
                EXPECT_GT(shot.CountNear(cx, cy, 12, floor == doc_.activeLayer ? pale : kOtherFloors), 10)
                    << at << ": deck on " << floor->Name;
            }
        }
    }
}

TEST_F(PlanViewPaintTest, FarFromTheDesignAtTheGreatestZoomNothingWrapsIntoTheView) {
    Build(BuildSampleHouse);
    const float zoom = GetMaximumZoom();
    // A view inside the design area, 1,000 inches from the house: its grid and nothing else.
    const float distance = PlanUnitsToDisplay(1000.0f, doc_.settings, false);
    const Shot inside = Paint(zoom, 0, 0, "far_inside", distance, distance);
    int strange = 0;
    for (COLORREF c : inside.pixels) {
        strange += c == kWhite || c == kGrid ? 0 : 1;
    }
    EXPECT_EQ(0, strange);
    EXPECT_GT(inside.Count(kGrid), 0);
    // A wall beyond the design area, where the view's origin passes 16 bits: drawn where it lies.
    PlanObject* beyond = AddWall(StandardFloor(1), {{3000, 0}, {3100, 0}}, WallSpec());
    RegenerateWall(beyond);
    const float wallX = PlanUnitsToDisplay(3050.0f, doc_.settings, false);
    const Shot outside = Paint(zoom, 0, 0, "far_wall", wallX, 0.0f);
    EXPECT_GT(outside.origin.x, 32767);
    EXPECT_EQ(kBody, outside.AtPlan(wallX, 0));
    EXPECT_EQ(kGrey, outside.AtPlan(wallX, PlanUnitsToDisplay(20.0f, doc_.settings, false)));
    // The end of both ranges: the view's origin lies far beyond 16 bits, and shows the surround.
    const Shot end = Paint(zoom, 1, 1, "far_end");
    EXPECT_GT(end.origin.x, 65536);
    EXPECT_GT(end.origin.y, 65536);
    EXPECT_EQ(kViewWidth * kViewHeight, end.Count(kGrey));
}

TEST_F(PlanViewPaintTest, AnAreaNarrowerThanTheViewIsCentredWithNoRange) {
    DesignSettings* s = doc_.settings;
    s->PlanZoom = 0.01f;
    UpdatePlanScrollRanges(doc_.scrollBars[0], doc_.scrollBars[1]);
    int least = -1, most = -1;
    GetScrollRange(doc_.scrollBars[0], SB_CTL, &least, &most);
    EXPECT_EQ(0, most);
    EXPECT_EQ(0, GetScrollPos(doc_.scrollBars[0], SB_CTL));
    HDC dc = GetDC(view_);
    POINT origin;
    GetWindowOrgEx(dc, &origin);
    ReleaseDC(view_, dc);
    EXPECT_EQ(-kViewWidth / 2, origin.x);
    EXPECT_EQ(-kViewHeight / 2, origin.y);

    // At zoom 1 the range covers the area grown by 5000 on each side, twice over, less the view
    // (its window less 2); a unit of scroll is a unit of the view. Values are made whole as
    // trunc(v + 0.5), so -7400 counts as -7399.
    s->PlanZoom = 1.0f;
    UpdatePlanScrollRanges(doc_.scrollBars[0], doc_.scrollBars[1]);
    GetScrollRange(doc_.scrollBars[0], SB_CTL, &least, &most);
    auto whole = [](float v) { return (long)std::trunc(v + 0.5f); };
    const long extended = 2 * (whole(s->BoundsMaxX + 5000) - whole(s->BoundsMinX - 5000));
    EXPECT_EQ(2 * (7400 + 7399), extended);
    EXPECT_EQ(extended - (kViewWidth - 2), most);
    EXPECT_EQ(origin.x - whole(2 * (s->BoundsMinX - 5000)), GetScrollPos(doc_.scrollBars[0], SB_CTL));
}

// A picture of 40 by 20: its left half red, its right half blue, its top row green.
std::string TracePicture() {
    std::string bits;
    for (int row = 19; row >= 0; --row) {
        for (int x = 0; x < 40; ++x) {
            const COLORREF c = row == 0 ? RGB(0, 255, 0) : x < 20 ? RGB(255, 0, 0) : RGB(0, 0, 255);
            bits += (char)GetBValue(c), bits += (char)GetGValue(c), bits += (char)GetRValue(c);
        }
    }
    BITMAPFILEHEADER header = {0x4D42, (DWORD)(54 + bits.size()), 0, 0, 54};
    BITMAPINFOHEADER info = {sizeof info, 40, 20, 1, 24, BI_RGB, (DWORD)bits.size(), 0, 0, 0, 0};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           std::string(reinterpret_cast<const char*>(&info), sizeof info) + bits;
}

TEST_F(PlanViewPaintTest, TheTraceImageIsCentredOnThePlanOriginAtItsScale) {
    StartGdiplus();
    const std::string picture = folder_ + "\\trace.bmp";
    ASSERT_TRUE(WriteFileBytes(picture, TracePicture()));
    snprintf(g_App.traceImagePath, sizeof g_App.traceImagePath, "%s\\work.bmp", folder_.c_str());
    g_App.lastTraceImageName[0] = '\0';
    DesignSettings* s = doc_.settings;
    lstrcpynA(s->DrevelImagePath, picture.c_str(), sizeof s->DrevelImagePath);
    s->ShowDrevelImage = 1;
    s->DrevelImageScale[0] = 2.0f;
    s->DrevelImageScale[1] = 2.0f;
    s->GridVisible = 0;
    // At half zoom it is 40 by 20 (40 x 2 x 0.5 by 20 x 2 x 0.5): x -20 to 19, y -10 to 9.
    const Shot shot = Paint(0.5f, 0, 0, "trace");
    const POINT o = shot.Of(0, 0);
    EXPECT_EQ(RGB(255, 0, 0), shot.Pixel(o.x - 20, o.y + 2));
    EXPECT_EQ(RGB(0, 0, 255), shot.Pixel(o.x + 19, o.y + 2));
    EXPECT_EQ(RGB(0, 255, 0), shot.Pixel(o.x, o.y - 10));
    EXPECT_EQ(RGB(255, 0, 0), shot.Pixel(o.x - 1, o.y + 9));
    EXPECT_EQ(kWhite, shot.Pixel(o.x - 21, o.y));
    EXPECT_EQ(kWhite, shot.Pixel(o.x + 20, o.y));
    EXPECT_EQ(kWhite, shot.Pixel(o.x, o.y + 10));
    EXPECT_EQ(kWhite, shot.Pixel(o.x, o.y - 11));
    // The working file is made once per name: the picture stays after its source is gone.
    DeleteFileA(picture.c_str());
    const Shot again = Paint(0.5f, 0, 0, "trace_again");
    EXPECT_EQ(RGB(255, 0, 0), again.Pixel(o.x - 20, o.y + 2));
    StopGdiplus();
}

TEST_F(PlanViewPaintTest, AMissingTraceImageIsForgottenAndAskedForOnceAfterThePaint) {
    StartGdiplus();
    // A working file left by another design's picture.
    snprintf(g_App.traceImagePath, sizeof g_App.traceImagePath, "%s\\work.bmp", folder_.c_str());
    ASSERT_TRUE(WriteFileBytes(g_App.traceImagePath, TracePicture()));
    lstrcpynA(g_App.lastTraceImageName, "other design's picture", sizeof g_App.lastTraceImageName);
    DesignSettings* s = doc_.settings;
    const std::string missing = folder_ + "\\gone.png";
    lstrcpynA(s->DrevelImagePath, missing.c_str(), sizeof s->DrevelImagePath);
    s->ShowDrevelImage = 1;
    s->DrevelImageScale[0] = 3.0f;
    MessageBoxScript script;
    script.Answer(IDYES);
    g_frameCommands.clear();
    // Two paints before any message is handled: the question waits and is asked once.
    InvalidateRect(view_, nullptr, FALSE);
    UpdateWindow(view_);
    EXPECT_TRUE(script.Shown().empty());
    const Shot shot = Paint(0.5f, 0, 0, "trace_missing");
    EXPECT_EQ(0, shot.Count(RGB(255, 0, 0)));               // not the other design's picture
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(g_App.traceImagePath));
    EXPECT_EQ('\0', s->DrevelImagePath[0]);
    EXPECT_EQ(0, s->ShowDrevelImage);
    EXPECT_EQ(1.0f, s->DrevelImageScale[0]);
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_NE(std::string::npos, script.Shown()[0].text.find("Drevel image file associated with this design was not found"));
    EXPECT_EQ((UINT)(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO), script.Shown()[0].type);
    ASSERT_EQ(1u, g_frameCommands.size());
    EXPECT_EQ(5282u, g_frameCommands[0]);
    StopGdiplus();
}

} // namespace

namespace {

constexpr COLORREF kNoteRed = RGB(255, 0, 0);

// The pixels of a block centred on the plan point, for comparing two painted figures.
std::vector<COLORREF> BlockAt(const Shot& shot, float x, float y, int halfWidth, int halfHeight) {
    std::vector<COLORREF> block;
    const POINT p = shot.Of(x, y);
    for (int dy = -halfHeight; dy <= halfHeight; ++dy) {
        for (int dx = -halfWidth; dx <= halfWidth; ++dx) {
            block.push_back(shot.Pixel(p.x + dx, p.y + dy));
        }
    }
    return block;
}

} // namespace

TEST_F(PlanViewPaintTest, NotesShowTheirMarksTextsAndLabels) {
    Build(BuildSampleNotes);
    // The whole sample in sight: 370 by 290 inches about (5, 35).
    const float cx = Du(5), cy = Du(35);
    Shot shot = Paint(1.0f, 0, 0, "notes_100", cx, cy);
    // Filled red arrowheads at the measured ends of the length, diameter and leader dimensions and
    // at the zero-offset dimension's points: each mark whole within its 12 pixels.
    const struct {
        float x, y;
    } kMarks[] = {{-180, -110}, {-60, -110}, {10, -100}, {90, -100}, {120, -70}, {-180, 10}, {-60, 10}};
    for (const auto& m : kMarks) {
        EXPECT_GT(shot.CountNear(Du(m.x), Du(m.y), 12, kNoteRed), 10) << m.x << ", " << m.y;
    }
    // Red length texts on all but the leader, the twin drawn right to left reading the same.
    EXPECT_GT(shot.CountNear(Du(-120), Du(-110), 12, kNoteRed), 10);
    EXPECT_GT(shot.CountNear(Du(50), Du(-100), 12, kNoteRed), 10);
    EXPECT_EQ(BlockAt(shot, Du(-120), Du(-110), 40, 10), BlockAt(shot, Du(-120), Du(-50), 40, 10));
    EXPECT_EQ(0, shot.CountNear(Du(170), Du(-100), 12, kNoteRed));
    // Fence and deck lengths on the inner side of their outlines, 15 pixels off: below the fence's
    // run, inside the deck under its top edge.
    auto labels = [&](const Shot& s) {
        return s.CountNear(Du(50), Du(10) + 15, 12, kNoteRed) + s.CountNear(Du(-120), Du(110) + 15, 12, kNoteRed);
    };
    EXPECT_GT(shot.CountNear(Du(50), Du(10) + 15, 12, kNoteRed), 10);
    EXPECT_GT(shot.CountNear(Du(-120), Du(110) + 15, 12, kNoteRed), 10);
    EXPECT_EQ(0, shot.CountNear(Du(50), Du(10) - 15, 12, kNoteRed));

    // Without automatic dimensioning the labels go and the dimension objects stay.
    doc_.settings->AutoDimensions = 0;
    shot = Paint(1.0f, 0, 0, "notes_100_no_labels", cx, cy);
    EXPECT_EQ(0, labels(shot));
    EXPECT_GT(shot.CountNear(Du(-120), Du(-110), 12, kNoteRed), 10);
    EXPECT_GT(shot.CountNear(Du(-180), Du(10), 12, kNoteRed), 10);
}

namespace {

// Dark pixels (the symbols' lines, texts and filled heads) within a square of `reach` about the
// plan point.
int DarkNear(const Shot& shot, float x, float y, int reach) {
    const POINT p = shot.Of(x, y);
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const COLORREF c = shot.Pixel(p.x + dx, p.y + dy);
            count += c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 360 ? 1 : 0;
        }
    }
    return count;
}

// The plan point `length` from (x, y) in the direction `degrees` (counter-clockwise on screen).
void Toward(float x, float y, float degrees, float length, float* ox, float* oy) {
    *ox = x + std::cos(degrees * kRadiansPerDegreeF) * length;
    *oy = y - std::sin(degrees * kRadiansPerDegreeF) * length;
}

} // namespace

TEST_F(PlanViewPaintTest, EverySymbolShowsAtItsSizeInTheFloorPlan) {
    Build(BuildSampleSymbols);
    Shot shot = Paint(1.0f, 0, 0, "symbols_100", Du(0), Du(10));
    float x, y;
    // The plant: long diameters reach R at 0, 60 and 120 degrees, the short ones 0.9 R.
    const float cx = Du(-120), cy = Du(-30), r = Du(30);
    for (int i = 0; i < 6; ++i) {
        const float reach = i % 2 == 0 ? r : 0.9f * r;
        Toward(cx, cy, i * 30.0f, reach - 3, &x, &y);
        EXPECT_GT(DarkNear(shot, x, y, 1), 0) << "diameter at " << i * 30;
        Toward(cx, cy, i * 30.0f, reach + 4, &x, &y);
        EXPECT_EQ(0, DarkNear(shot, x, y, 1)) << "diameter at " << i * 30;
    }
    Toward(cx, cy, 45, 0.8f * r, &x, &y);
    EXPECT_GT(DarkNear(shot, x, y, 1), 0) << "the plant's circle";
    // The pier's circle of its diameter about the middle of its square.
    const float px = Du(-18), py = Du(92), pr = Du(12);
    EXPECT_GT(DarkNear(shot, px + pr - 1, py, 1), 0);
    EXPECT_GT(DarkNear(shot, px, py - pr + 1, 1), 0);
    EXPECT_EQ(0, DarkNear(shot, px, py, 4));
    // The foundation slope's wings, 50 at +-30 degrees back from its head (it points along +x);
    // the roof's pitch arrows' 30 at +-45 degrees: 80 long, their heads 100 from the roof's middle
    // (35, -25) toward each eave, half its span less the arrow's length, halved, beyond it.
    const struct {
        float headX, headY, back, turn, length;
    } kHeads[] = {{Du(90), Du(70), 180, 30, 50}, {Du(35), Du(-25) + 100, 90, 45, 30}, {Du(35), Du(-25) - 100, 270, 45, 30}};
    for (const auto& h : kHeads) {
        for (float side : {1.0f, -1.0f}) {
            Toward(h.headX, h.headY, h.back + side * h.turn, h.length - 3, &x, &y);
            EXPECT_GT(DarkNear(shot, x, y, 1), 0) << h.length << " " << h.back;
            Toward(h.headX, h.headY, h.back + side * h.turn, h.length + 4, &x, &y);
            EXPECT_EQ(0, DarkNear(shot, x, y, 1)) << h.length << " " << h.back;
        }
    }
    // The stair's filled arrowhead, its tip 54 into the flight (up the screen from its start).
    const float sx = Du(-30), sy = Du(-10);
    EXPECT_GT(DarkNear(shot, sx, sy - 54 + 5, 1), 5);
    EXPECT_EQ(0, DarkNear(shot, sx, sy - 54 - 4, 1));
}
