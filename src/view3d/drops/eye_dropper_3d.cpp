// The 3D eye dropper: the pick, the palette-bar entry a palette reference names, and the library
// lookup of what was found.
#include "view3d/drops/eye_dropper_3d.h"

#include "content/library_lookup.h"
#include "content/library_search.h"
#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/rgb16.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"
#include "view3d/drops/material_application.h"

namespace {

constexpr int16_t kColourWireframe = 1;

void Inform(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_TASKMODAL | MB_ICONINFORMATION);
}

}  // namespace

void RunEyeDropper3D(int x, int y) {
    if (!PlanViewWindow() || !View3DWindow()) {
        Inform("Please create a new design, or open an existing design before attempting to use the eye dropper.");
        return;
    }
    const Document* doc = g_App.currentDocument;
    if (!FrameWindow() || !doc || !doc->settings) {
        return;
    }
    if (doc->settings->RenderStyle == kColourWireframe) {
        Inform("The Eye Dropper cannot be used when viewing in the 3D Wireframe rendering style.  Please change your "
               "3D rendering style to Shaded.");
        return;
    }
    WaitCursor wait;
    // Discards a plant left over from an earlier read. Otherwise the check after the pick could
    // take it for the plant of this click.
    TakeEyeDropperPlant();
    int32_t material = 0;
    RGB16 picked = {};
    // These defaults matter: the pick writes an output only where the surface has a value. The
    // ground, for example, supplies a texture alone and leaves colour and scales as set here.
    int16_t scales[2] = {100, 100};
    if (!PickColorAt3D(x, y, &material, &picked, scales)) {
        return;
    }
    // The plant is asked for before the material is used, because a plant click ends in the plant
    // library and never reaches the material lookup.
    if (PlanObject* plant = TakeEyeDropperPlant()) {
        // A plant drawn from a picture of its own is found by that file; the others by their kind.
        if (plant->Subkind == kSubkindCustomPlant) {
            FindPlantInLibrary(static_cast<const char*>(plant->KindData));
        } else {
            SearchPlantsForObject(plant, 0);
        }
        return;
    }
    // A 16-bit channel is 257 times its 8-bit value, so 65535 gives 255 and 32896 gives 128.
    COLORREF colour = RGB(picked.Red / 257, picked.Green / 257, picked.Blue / 257);
    if (IsPaletteRef(material)) {
        // Entry n of the active palette is the reference -(1000 + n).
        const int32_t reference = material, id = -(reference + 1000);
        // For the reference -1005 the id is -(-1005 + 1000) = 5.
        ShowPaletteEntryInBar(id);
        const PaletteEntry* entry = GetPaletteEntryOfWindow(FindPaletteEntryWindow(id));
        // With no entry behind a window, the three values are resolved from the reference itself.
        // They use the kept copy, since the first of these lines overwrites the material while the
        // next two still need the reference.
        if (!entry) {
            material = ResolvePaletteTexture(reference);
            colour = ResolvePaletteColor(reference);
            ResolvePaletteTextureScale(reference, scales);
        } else {
            ReadPaletteEntryMaterial(entry, &material, &colour, scales);
        }
    } else if (PaletteBarWindow()) {
        // A material that is no palette reference passes -1 instead of an entry number, and only
        // when the bar exists.
        ShowPaletteEntryInBar(-1);
    }
    ShowSurfaceMaterialInLibrary(material, colour, scales);
}
