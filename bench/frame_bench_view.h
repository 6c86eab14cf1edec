// The generated design of 3,000 objects in a real 3D view inside a visible pane, for the rows of
// the 3D view's frames. The textures come from the installed texture library (the tests install
// it into the shared data folder).
#pragma once
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <functional>
#include <string>

#include "bench_design.h"
#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/geometry/scene_faces.h"
#include "view3d/drawing/scene_batches.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/textures/texture_loading.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

constexpr int kDesignObjects = 3000;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// The interactive frame's rows draw at the size a drag must keep up with.
constexpr int kDragWidth = 1280;
constexpr int kDragHeight = 1024;

inline void RegisterViewClass() {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_OWNDC;
    wc.lpfnWndProc = RenderClassWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "RenderClass";
    RegisterClassA(&wc);
}

// The generated design in a real 3D view of 1024 x 768 inside a visible pane, flown around from far
// enough to see all of it, its scene built and its first frame (which loads the textures) drawn.
class FrameBenchView {
public:
    // `addObjects`, when given, adds to the design before its scene is built; `objects` is the
    // generated design's size.
    explicit FrameBenchView(int width = kWidth, int height = kHeight,
                            const std::function<void(Document*)>& addObjects = {}, int objects = kDesignObjects)
        : width_(width), height_(height), objects_(objects) {
        char folder[MAX_PATH] = "";
        SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, folder);
        shared_ = std::string(folder) + "\\Quarn Software\\Domivo 15.0";
        GetTempPathA(MAX_PATH, folder);
        documents_ = folder;
        savedShared_ = g_App.sharedDataFolder;
        savedDocuments_ = g_App.documentsFolder;
        g_App.sharedDataFolder = &shared_[0];
        g_App.documentsFolder = &documents_[0];
        CreateBenchDesign(&doc_, objects);
        DesignSettings* s = doc_.settings;
        s->NavigationMode = 2;
        s->CameraTilt = 35.0f;
        s->CameraHeading = 250.0f;
        s->FlyAroundDistance = 5200.0f;
        s->CameraOffset[0] = 2400.0f;
        s->CameraOffset[1] = 2000.0f;
        if (addObjects) {
            addObjects(&doc_);
        }
        RegisterViewClass();
        pane_ = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                                nullptr, nullptr);
        view_ = CreateWindowExA(0, "RenderClass", "", WS_CHILD | WS_VISIBLE, 0, 0, width, height, pane_,
                                reinterpret_cast<HMENU>((INT_PTR)kView3DControlId), GetModuleHandleA(nullptr), nullptr);
        SetView3DWindow(view_);
        SetPlanViewWindow(pane_);
        Rebuild3DScene();
        Paint(true);
    }
    ~FrameBenchView() {
        FreeScene3D();
        DestroyWindow(view_);
        DestroyWindow(pane_);
        SetView3DWindow(nullptr);
        SetPlanViewWindow(nullptr);
        FreeBenchDesign(&doc_);
        g_App.sharedDataFolder = savedShared_;
        g_App.documentsFolder = savedDocuments_;
    }
    FrameBenchView(const FrameBenchView&) = delete;
    FrameBenchView& operator=(const FrameBenchView&) = delete;

    bool Ready() const { return g_View3D.context && g_View3D.presentedWidth == width_; }
    DesignSettings* Settings() { return doc_.settings; }

    // A paint of the view; `stale` marks the frame changed first, so that the paint renders.
    void Paint(bool stale) {
        g_App.view3DFrameStale = stale ? 1 : 0;
        RedrawWindow(view_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    std::string Note() const {
        int records = 0;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            records++;
        }
        char note[96];
        snprintf(note, sizeof note, "%d objects, %d records, %dx%d, %d textures failed", objects_, records,
                 width_, height_, FailedTextureCount());
        return note;
    }

private:
    int width_, height_, objects_;
    Document doc_ = {};
    HWND pane_ = nullptr;
    HWND view_ = nullptr;
    std::string shared_, documents_;
    char* savedShared_ = nullptr;
    char* savedDocuments_ = nullptr;
};

// Every face of the scene's records as one draw of textured, coloured triangles with one texture,
// from a buffer of the renderer: with the frame's set-up, what bounds a replay of the scene on
// this renderer (the faces without their own textures, colours and passes). Needs the view's
// rendering context current.
class EveryFaceInOneDraw {
public:
    EveryFaceInOneDraw() {
        BatchState state = {};
        state.texture = 1500;
        BatchArrays* a = batch_.ArraysFor(state);
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            for (const SceneFace* f = r->firstFace; f; f = f->next) {
                const uint32_t first = a->VertexCount();
                for (int32_t i = 0; i < f->vertexCount; i++) {
                    const SceneVertex& v = f->vertices[i];
                    a->positions.insert(a->positions.end(), {v.x, -v.height, v.z});
                    a->colours.insert(a->colours.end(), {200, 180, 160, 255});
                    a->texCoords.insert(a->texCoords.end(), {v.u, v.v});
                }
                for (int32_t i = 1; i + 1 < f->vertexCount; i++) {
                    a->indices.insert(a->indices.end(), {first, first + (uint32_t)i, first + (uint32_t)i + 1});
                }
            }
        }
        batch_.Upload(true);
    }
    void Draw() const { batch_.Draw(); }

private:
    SceneBatches batch_;
};
