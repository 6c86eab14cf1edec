// Library objects' side files: the information file and the preview picture.
#include "workshop/output/frame_requests.h"
#include "workshop/output/object_previews.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/selection.h"
#include "workshop/output/picture_files.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/render_settings.h"
#include "workshop/view3d/view_presentation.h"

namespace workshop {

// Writes the two files kept beside a library object: a text file with name, description and
// keywords or sizes, and a square preview picture of the 3D view. ExportObjectPreview runs the
// whole sequence: save the object, write the information, turn the object for the shot, render it,
// then bring back the stored state. WriteObjectSideFiles writes the same files without saving or
// turning. These options steer the sequence and are shared with other code, as are the settings of
// the current design, which are changed while the picture is rendered.
PreviewShotOptions g_PreviewShot;
char g_PreviewKeywords[256] = "";

namespace {

constexpr float kShotAngle = 0.5235988f;   // 30 degrees
constexpr uint16_t kPreviewGrey = 0xD2D2;
constexpr int32_t kPreviewPasses = 4;
constexpr int16_t kShadedWithMaterials = 6;
constexpr int16_t kWireFrameStyle = 1;

bool WriteKey(const char* section, const char* key, const char* value, const char* path) {
    return WritePrivateProfileStringA(section, key, value, path) != FALSE;
}

// A missing key reads as an empty text, and a value longer than 511 characters is cut.
std::string ReadDescriptionKey(const char* key, const char* path) {
    char value[512] = "";
    GetPrivateProfileStringA("Description", key, "", value, sizeof value, path);
    return value;
}

// Rotates every selected shape about the centre of all shapes, in the plane of the active grid.
void RotateAboutCentre(int gridCommand, float angle) {
    Document* doc = CurrentDocument;
    if (!doc) {
        return;
    }
    // Sent first because the rotation works in the plane of whichever grid is active.
    SendOutputFrameCommand(gridCommand);
    float box[6];
    ResetExtentBox(box);
    GetLayersBounds(doc->FirstLayer, false, box, false);
    ShapeCommandParams params = {};
    // Scale factors of 1 keep the size; zeros left from the initialiser would not.
    params.scaleX = params.scaleY = params.scaleZ = 1.0f;
    params.angle = angle;
    // The extent keeps y at index 0 and 3 and x at 1 and 4, hence the crossed order. A y extent
    // from 10 to 50 gives 10 + 40 / 2 = 30.
    params.originY = box[0] + (box[3] - box[0]) / 2.0f;
    params.originX = box[1] + (box[4] - box[1]) / 2.0f;
    params.originZ = box[2] + (box[5] - box[2]) / 2.0f;
    // Only selected shapes turn although the centre comes from the layers' whole extent, so
    // callers select everything first; otherwise the object would be pulled apart.
    ApplyOperationToSelection(doc->FirstLayer, true, kOpRotate, &params);
}

// The last frame of the 3D view, its centre square stretched into `size` x `size` pixels.
bool TakePreviewPicture(int32_t size, BitmapPicture* picture) {
    SIZE frame = {};
    HDC source = StoredFrameDC(&frame);
    if (!source || frame.cx <= 0 || frame.cy <= 0) {
        return false;
    }
    int32_t x = 0, y = 0, side = 0;
    // Only the centre square is taken, because stretching the whole frame into a square would
    // distort the object.
    PreviewSquare(0, 0, frame.cx, frame.cy, &x, &y, &side);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(source, size, size) : nullptr;
    bool taken = false;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        RECT all = {0, 0, size, size};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // HALFTONE averages source pixels when shrinking, which keeps thin lines visible. Windows
        // asks for the brush origin to be set again after this mode is chosen.
        SetStretchBltMode(memory, HALFTONE);
        SetBrushOrgEx(memory, 0, 0, nullptr);
        StretchBlt(memory, 0, 0, size, size, source, x, y, side, side, SRCCOPY);
        // Deselected before the read, as GDI requires of a bitmap handed to GetDIBits.
        SelectObject(memory, old);
        taken = ReadBitmapPixels(memory, bitmap, size, size, picture);
        DeleteObject(bitmap);
    }
    if (memory) {
        DeleteDC(memory);
    }
    return taken;
}

} // namespace

// Replaces the last four characters without looking at them, so the path has to end in a dot and
// three letters: "chair.abc" with ".qpv" gives "chair.qpv". A path of four characters or fewer
// comes back unchanged, and a null one comes back empty.
std::string SideFilePath(const char* objectPath, const char* extension) {
    std::string path = objectPath ? objectPath : "";
    if (path.size() > 4) {
        path.replace(path.size() - 4, 4, extension);
    }
    return path;
}

// Divides plan units by 72 and multiplies by the scale: x from -36 to 108 at a scale ratio of 12
// is 144 / 72 * 12 = 24. The settings must not be null.
void ComponentSizesInches(const DesignSettings* settings, const float box[6], float sizes[3]) {
    // An axis that still has a bound at or beyond 30000 in the wrong direction was never extended
    // by a shape. One such axis is enough to treat the whole box as empty.
    const bool empty = box[0] >= 30000.0f || box[1] >= 30000.0f || box[2] >= 30000.0f || box[3] <= -30000.0f ||
                       box[4] <= -30000.0f || box[5] <= -30000.0f;
    // Width is x (index 1 and 4), height y (0 and 3), depth z (2 and 5).
    const int lows[3] = {1, 0, 2};
    for (int i = 0; i < 3; i++) {
        if (empty) {
            // An empty design is given 12 display units on each axis, so that the sizes are never
            // meaningless huge numbers.
            sizes[i] = DisplayUnitsToPlan(12.0f, settings, false) / 72.0f * settings->scaleRatio;
        } else {
            sizes[i] = std::fabs(box[lows[i] + 3] - box[lows[i]]) / 72.0f * settings->scaleRatio;
        }
    }
}

bool WriteObjectInfoFile(const char* infoPath, bool forComponent, const char* keywordsKey, const char* keywords) {
    const DesignSettings* s = CurrentSettings();
    if (!infoPath || !s || !CurrentDocument) {
        return false;
    }
    bool written = WriteKey("Description", "ObjectName", s->objectName, infoPath);
    // The call stands before `&& written` so that it runs even after an earlier key failed; the
    // other way round, one failure would skip all later keys.
    written = WriteKey("Description", "ObjectDescription", s->objectDescription, infoPath) && written;
    // A component gets its three sizes in place of the keywords and the Custom section, and
    // returns from inside this block.
    if (forComponent) {
        float box[6];
        ResetExtentBox(box);
        GetLayersBounds(CurrentDocument->FirstLayer, false, box, false);
        float sizes[3];
        ComponentSizesInches(s, box, sizes);
        const char* keys[3] = {"Width", "Height", "Depth"};
        for (int i = 0; i < 3; i++) {
            char text[64];
            // Rounded to whole numbers, so 23.6 is written as "24".
            snprintf(text, sizeof text, "%0.0f", sizes[i]);
            written = WriteKey("Description", keys[i], text, infoPath) && written;
        }
        return written;
    }
    written = WriteKey("Description", keywordsKey, keywords ? keywords : "", infoPath) && written;
    char option[16];
    snprintf(option, sizeof option, "%u", 1u);
    return WriteKey("Custom", "Option", option, infoPath) && written;
}

ObjectInfoTexts ReadObjectInfoTexts(const char* infoPath) {
    ObjectInfoTexts texts;
    // A missing file gives three empty texts, the same as a file without the keys.
    if (!infoPath || GetFileAttributesA(infoPath) == INVALID_FILE_ATTRIBUTES) {
        return texts;
    }
    texts.name = ReadDescriptionKey("ObjectName", infoPath);
    texts.description = ReadDescriptionKey("ObjectDescription", infoPath);
    // Key names are matched whatever their case: the library save's "Keywords" and the batch
    // conversion's "KeyWords" are one key.
    texts.keywords = ReadDescriptionKey("Keywords", infoPath);
    return texts;
}

void PreviewSquare(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t* x, int32_t* y,
                   int32_t* side) {
    // For a frame of 640 x 480 the side is 480, x is 320 - 240 = 80 and y is 240 - 240 = 0.
    const int32_t width = right - left;
    const int32_t height = bottom - top;
    *side = width < height ? width : height;
    *x = (left + right) / 2 - *side / 2;
    *y = (top + bottom) / 2 - *side / 2;
}

// Renders the current design with a grey background, few passes and no grid, then stores the
// centre of the frame as a bitmap. Background, pass count and grid are put back whether or not the
// picture could be written.
bool WriteObjectPreview(const char* previewPath) {
    DesignSettings* s = CurrentSettings();
    if (!s || !CurrentDocument || !previewPath || !g_Workshop.renderWindow || !g_Workshop.frameWindow) {
        return false;
    }
    g_PreviewShot.previewExportInProgress = true;
    const RGB16 background = s->backgroundColour;
    const int32_t passes = s->finalQuality;
    const uint8_t grid = s->gridVisible;
    s->backgroundColour = RGB16{kPreviewGrey, kPreviewGrey, kPreviewGrey};
    s->finalQuality = kPreviewPasses;
    s->gridVisible = 0;
    s->renderStyle = kWireFrameStyle;
    HWND surface = CurrentSurface;
    // For an automatic shot the object has just been turned, so the window is repainted, the
    // render view is sized again and the cached meshes are dropped before rendering.
    if (g_PreviewShot.autoPreviewShot) {
        RedrawDesignWindowNow();
        ResizeRenderView(g_Workshop.renderWindow);
        FreeRenderMeshes();
    }
    s->renderStyle = kShadedWithMaterials;
    const bool exporting = g_ExportingImage;
    g_ExportingImage = true;
    // Without a surface nothing is rendered, and the picture is taken from the frame stored
    // earlier.
    if (surface) {
        RenderScene(surface, nullptr, false);
    }
    g_ExportingImage = exporting;
    const int32_t size = g_PreviewShot.smallPreview ? kSmallPreviewSize : kPreviewSize;
    BitmapPicture picture;
    bool written = false;
    // A missing frame ends with false and no message; only a failed write is reported to the user.
    if (TakePreviewPicture(size, &picture)) {
        written = WriteBitmapPicture(previewPath, picture);
        if (!written) {
            MessageBeep(MB_OK);
            ShowMessageBox(nullptr, GetLocalizedString("Preview export failed, Try saving with a different filename."),
                           GetLocalizedString("Error"), MB_OK | MB_ICONWARNING);
        }
    }
    s->backgroundColour = background;
    s->finalQuality = passes;
    s->gridVisible = grid;
    g_PreviewShot.previewExportInProgress = false;
    if (g_PreviewShot.autoPreviewShot || !written) {
        // The rendering view is drawn again in its own colours from the meshes the picture was
        // made of: the settings put back (background, passes, grid) are none the meshes depend
        // on, and the cache drops them itself when the camera, the display mode or the design
        // has changed. The wire-frame picture (the batch conversion's) never shows the 3D view's
        // frame, so it is only repainted.
        if (surface && DisplayMode(s) != kDisplayOutlines) {
            RenderScene(surface, nullptr, true);
        }
        RedrawDesignWindowNow();
    }
    return written;
}

// Prepares a slanted view by turning the object itself 30 degrees in the floor plane and then in
// the side plane, with perspective off and the camera angles at zero. The shapes' points really
// change, so the caller must have stored the state before and must bring it back afterwards.
void SetUpPreviewShot() {
    DesignSettings* s = CurrentSettings();
    if (!s || !CurrentDocument) {
        return;
    }
    g_PreviewShot.shotInProgress = true;
    SendOutputFrameCommand(IDM_WS_ELEVATION_HIDE);
    g_Camera.PerspectiveView = false;
    // RotateAboutCentre moves selected shapes only, so all of them are selected before the two
    // turns.
    SelectAllShapes(CurrentDocument->FirstLayer, kSelect, false);
    RotateAboutCentre(IDM_WS_FLOOR_GRID, g_PreviewShot.lookingRight ? kShotAngle : -kShotAngle);
    RotateAboutCentre(IDM_WS_SIDE_GRID, g_PreviewShot.lookingDown ? -kShotAngle : kShotAngle);
    s->cameraAngleA = 0.0f;
    s->cameraAngleB = 0.0f;
    g_Camera.ViewTilt = 0.0f;
    g_Camera.ViewTurn = 0.0f;
    SetupViewRotation();
    SelectAllShapes(CurrentDocument->FirstLayer, kDeselect, false);
    SelectAllShapes(CurrentDocument->FirstLayer, kSelect, false);
    SendOutputFrameCommand(IDM_WS_FIT_VIEW);
    SelectAllShapes(CurrentDocument->FirstLayer, kDeselect, false);
    g_PreviewShot.shotInProgress = false;
}

// Turns back in the reverse order with opposite angles, because turns in different planes do not
// commute: when lookingDown is set, the side turn of -30 degrees made last is answered first with
// +30. The two functions must be changed together. ExportObjectPreview still steps back to the
// stored state after this.
void UndoPreviewShot() {
    if (!CurrentDocument) {
        return;
    }
    g_PreviewShot.shotInProgress = true;
    g_Camera.PerspectiveView = true;
    SelectAllShapes(CurrentDocument->FirstLayer, kSelect, false);
    RotateAboutCentre(IDM_WS_SIDE_GRID, g_PreviewShot.lookingDown ? kShotAngle : -kShotAngle);
    RotateAboutCentre(IDM_WS_FLOOR_GRID, g_PreviewShot.lookingRight ? -kShotAngle : kShotAngle);
    SendOutputFrameCommand(IDM_WS_FLOOR_GRID);
    g_PreviewShot.shotInProgress = false;
}

void ExportObjectPreview(const char* objectPath) {
    Document* doc = CurrentDocument;
    if (!doc || !doc->Settings || !ActiveDesignWindow() || !objectPath) {
        return;
    }
    const std::string previewPath = SideFilePath(objectPath, ".qpv");
    const std::string infoPath = SideFilePath(objectPath, ".qod");
    // Saved before the shot, so the file holds the object as the user placed it and not as it is
    // turned for the picture. If the save fails, no side file is written.
    if (!SaveObjectFile(objectPath, false)) {
        MessageBeep(MB_OK);
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return;
    }
    // Has to come before the turn as well: component sizes are measured from the extent, which
    // changes when the object is rotated.
    WriteObjectInfoFile(infoPath.c_str(), g_PreviewShot.componentSave, "Keywords", g_PreviewKeywords);
    // The shot turns the object; it is taken only when the state to come back to was stored.
    bool shot = false;
    if (g_PreviewShot.autoPreviewShot) {
        // Holding Shift makes the shot look up and holding Ctrl makes it look left; the high bit
        // of GetKeyState means the key is down.
        if (GetKeyState(VK_SHIFT) & 0x8000) {
            g_PreviewShot.lookingDown = false;
        }
        if (GetKeyState(VK_CONTROL) & 0x8000) {
            g_PreviewShot.lookingRight = false;
        }
        // Undo is enabled only around storing the state and stepping back to it, and is off again
        // while the object is turned.
        g_App.undoDisabled = 0;
        // If either push fails the object is not turned, and the preview shows it as it stands.
        shot = PushUndoState("") && PushUndoState("");
        g_App.undoDisabled = 1;
        if (shot) {
            SetUpPreviewShot();
        }
    }
    g_PreviewShot.smallPreview = false;
    WriteObjectPreview(previewPath.c_str());
    if (shot) {
        UndoPreviewShot();
        g_Camera.PerspectiveView = true;
        g_App.undoDisabled = 0;
        UndoLastChange();
        ResetUndoRing();
        g_App.undoDisabled = 1;
        // The first layer is read again after the undo, with a check for null, so that no layer
        // pointer from before the step back is used.
        Layer* first = CurrentDocument ? CurrentDocument->FirstLayer : nullptr;
        SelectAllShapes(first, kDeselect, false);
        SelectAllShapes(first, kSelect, false);
        SendOutputFrameCommand(IDM_WS_RESET_VIEW);
        SendOutputFrameCommand(IDM_WS_FIT_VIEW);
        InvalidateDesignView();
        SelectAllShapes(first, kDeselect, false);
        InvalidateDesignView();
    }
}

// Returns true when neither file is asked for. Asked for both, it tries the preview even if the
// information file failed, and reports false if either one did.
bool WriteObjectSideFiles(const char* objectPath, bool writePreview, bool writeInfo, const char* keywords) {
    if (!CurrentDocument || !CurrentSettings() || !ActiveDesignWindow() || !objectPath) {
        return false;
    }
    bool written = true;
    if (writeInfo) {
        // Passing false for the component flag makes the file carry the keywords and the option
        // instead of the sizes.
        written = WriteObjectInfoFile(SideFilePath(objectPath, ".qod").c_str(), false, "KeyWords", keywords);
    }
    if (writePreview) {
        written = WriteObjectPreview(SideFilePath(objectPath, ".qpv").c_str()) && written;
    }
    return written;
}

} // namespace workshop
