// Writing the current 3D scene for VRML viewers.
#include "exchange/vrml_export.h"

#include <windows.h>

#include <cmath>
#include <cstdio>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/base/language.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "exchange/design_imports.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

// "%0.2f" with a point, whichever decimal separator the C library was given.
void AppendNumber(std::string* out, double value) {
    char text[64];
    // Two decimals are kept: a channel of 32896 out of 65535 is written as 0.50.
    snprintf(text, sizeof text, "%0.2f", value);
    for (char* c = text; *c; ++c) {
        if (*c == ',') {
            *c = '.';
        }
    }
    out->append(text);
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
long RoundHalfUp(double value) {
    return (long)std::floor(value + 0.5);
}

// A referenced colour goes before the record's own. An ordinary record tries reference A, then B,
// then colour A; other classes ignore A and use reference B or colour B.
RGB16 RecordColour(const SceneRecord* record) {
    const bool ordinary = record->recordClass == kSceneClassOrdinary;
    if (ordinary && record->colourRefA) {
        return *record->colourRefA;
    }
    if (record->colourRefB) {
        return *record->colourRefB;
    }
    return ordinary ? record->colourA : record->colourB;
}

// Writes a complete Shape node with its own points. The face needs at least one corner, since it
// is the last corner that closes the point list.
void AppendShape(std::string* out, const SceneFace* face, const RGB16& colour) {
    out->append("Shape {\nappearance Appearance {\nmaterial Material {\nambientIntensity .35\ndiffuseColor ");
    AppendNumber(out, colour.Red / 65535.0);
    out->push_back(' ');
    AppendNumber(out, colour.Green / 65535.0);
    out->push_back(' ');
    AppendNumber(out, colour.Blue / 65535.0);
    out->append("\n}\n}\ngeometry IndexedFaceSet {\ncoord Coordinate {\npoint [");
    for (int32_t i = 0; i < face->vertexCount; ++i) {
        const SceneVertex& v = face->vertices[i];
        AppendNumber(out, v.x);
        out->push_back(' ');
        // Scene heights grow downwards while y points up in VRML, hence the sign.
        AppendNumber(out, -v.height);
        out->push_back(' ');
        AppendNumber(out, v.z);
        out->append(i + 1 < face->vertexCount ? ",\n" : "]\n}\n");
    }
    out->append("coordIndex [");
    char index[24];
    // The points are already in corner order, so a square gets "0 1 2 3 ". With a single polygon
    // in the set, no -1 is needed to end it.
    for (int32_t i = 0; i < face->vertexCount; ++i) {
        snprintf(index, sizeof index, "%ld ", (long)i);
        out->append(index);
    }
    // `convex FALSE` makes the viewer handle polygons with inward corners, and `solid FALSE` makes
    // it draw both sides.
    out->append("]\nconvex FALSE\nsolid FALSE\n}\n}\n");
}

void AppendRecord(std::string* out, const SceneRecord* record) {
    const RGB16 colour = RecordColour(record);
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        // A polygon without corners would leave its point list open.
        if (face->vertices && face->vertexCount > 0) {
            AppendShape(out, face, colour);
        }
    }
}

bool LeftOut(const SceneRecord* record) {
    return record->recordClass == kSceneClassPlant || record->recordClass == kSceneClassPicturePlane;
}

} // namespace

std::string VrmlSceneText(const SceneRecord* first) {
    std::string out = "#VRML V2.0 utf8\n";
    const DesignSettings* settings = CurrentDesignSettings();
    char line[96];
    // The viewer stands at x 0, at walkthrough height and at the scene's greatest z. A VRML
    // viewpoint looks along negative z by default, so it faces the scene. Without settings both
    // numbers are 0.
    snprintf(line, sizeof line, "Viewpoint {position 0 %ld %ld}\n",
             settings ? RoundHalfUp(settings->WalkthroughElevation) : 0L,
             settings ? RoundHalfUp(settings->BoundsMaxZ) : 0L);
    out.append(line);
    for (const SceneRecord* record = first; record; record = record->next) {
        // Leaving a record out leaves out its cutters and children as well.
        if (LeftOut(record)) {
            continue;
        }
        // Cutters and children are written one level deep: their own lists are not followed. The
        // record's own faces come after both.
        for (const SceneRecord* sub = record->cutters; sub; sub = sub->next) {
            if (!LeftOut(sub)) {
                AppendRecord(&out, sub);
            }
        }
        for (const SceneRecord* sub = record->children; sub; sub = sub->next) {
            if (!LeftOut(sub)) {
                AppendRecord(&out, sub);
            }
        }
        AppendRecord(&out, record);
    }
    return out;
}

void ExportVrml(const char* path) {
    if (!g_App.currentDocument || !CurrentDesignSettings() || !path) {
        return;
    }
    // Binary mode keeps each line feed from being written as a carriage return and line feed.
    // Opening comes before any work on the scene, so a path that cannot be written is reported
    // without the 3D view being shown.
    FILE* file = fopen(path, "wb");
    if (!file) {
        ShowMessageBox(nullptr,
                       GetLocalizedString("An error was encountered while attempting to save this file.  Make sure "
                                          "this file's attributes are not set to Read Only, and that the file "
                                          "location is not located on a Read Only device."),
                       GetLocalizedString("File Save Error"), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return;
    }
    const SceneRecord* first = nullptr;
    if (FrameWindow()) {
        // The file holds what the 3D view holds: a hidden or never shown view has no scene yet, so
        // it is shown first, which builds the scene.
        HWND view = View3DWindow();
        if (!view || !IsWindowVisible(view)) {
            // SendMessageA returns only after the command was handled, so the window can be asked
            // for again on the next line.
            SendMessageA(FrameWindow(), WM_COMMAND, IDM_WINDOW_3D_VIEW, 0);
            view = View3DWindow();
        }
        if (view && g_App.sceneStale) {
            Rebuild3DScene();
        }
        // Without a frame window or a view, `first` stays null and the file gets just the header
        // and the viewpoint.
        first = view ? g_Scene.firstRecord : nullptr;
    }
    const std::string text = VrmlSceneText(first);
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
}
