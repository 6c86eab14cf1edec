// Saved 3D views in the design stream.
#include "io/saved_view_records.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"
#include "io/object_records.h"
#include "io/record_transfer.h"

namespace {

// These limits are compared with the version of a design file. Exchange files number the same
// additions differently and have their own limits further down, so the two sets must not be mixed.
constexpr int32_t kFirstVersionWithViews = 10900;
constexpr int32_t kFirstVersionWithViewAngles = 11200;
constexpr int32_t kFirstVersionWithElevationView = 11400;

// What views of files before 11200 take for the aerial values they did not store.
constexpr float kOldAerialAzimuth = 0.0f;
constexpr float kOldAerialAltitude = 2400.0f;

// Stored bytes of one view after its name, by version.
int32_t ViewValueBytes(int32_t version) {
    // The sum follows XferViewValues field by field: 87 bytes at first, 108 from version 11200 and
    // 126 from 11400. ReadSavedViews tests the stored count with it, so a field added to the
    // transfer must be added here too.
    int32_t bytes = 2 + 1 + 9 * 4 + 4 + 2 + 4 + 1 + 4 + 1 + 2 + 1 + 2 + 1 + 2 + 4 + 1 + 4 + 4 + 2 + 4 + 4 + 1;
    if (version >= kFirstVersionWithViewAngles) {
        bytes += 4 + 2 * 4 + 1 + 2 * 4;
    }
    if (version >= kFirstVersionWithElevationView) {
        bytes += 4 * 4 + 2;
    }
    return bytes;
}

// The values of one view in their stored order, which differs from the record's in the run from
// the lot base to the see-through opacity.
// Exchange files store the same values, the angles from 12000 and the elevation view from 14000.
void XferViewValues(const Transfer& t, SavedView3D* v, bool withAngles, bool withElevation) {
    // One routine serves both directions, so writing and reading share one order. That order and
    // the width of each call are the file format: swapping two lines would put values into the
    // wrong fields when existing files are read.
    XferInt16(t, &v->NavigationMode);
    XferUInt8(t, &v->FreeLook);
    XferFloat(t, &v->FlyPitch);
    XferFloat(t, &v->FlyAzimuth);
    XferFloat(t, &v->WalkHeading);
    XferFloat(t, &v->WalkEyeX);
    XferFloat(t, &v->WalkEyeZ);
    XferFloat(t, &v->FlyDistance);
    XferFloat(t, &v->WalkEyeHeight);
    XferFloat(t, &v->OrbitTargetX);
    XferFloat(t, &v->OrbitTargetZ);
    XferInt32(t, &v->CutawayHeight);
    XferInt16(t, &v->CutawayMode);
    XferInt32(t, &v->Hidden3DElements);
    XferUInt8(t, &v->SettingByte420);
    XferInt32(t, &v->HideDoors);
    XferUInt8(t, &v->RenderLotBase);
    XferInt16(t, &v->RenderStyle);
    XferUInt8(t, &v->SettingByte3520);
    XferInt16(t, &v->OrthographicView);
    XferUInt8(t, &v->TrensaOn);
    XferInt16(t, &v->TrensaOpacity);
    XferFloat(t, &v->LightBrightness);
    XferUInt8(t, &v->SunlightOn);
    XferFloat(t, &v->SunDirection);
    XferFloat(t, &v->SunAngle);
    XferInt16(t, &v->SunlightIntensity);
    XferFloat(t, &v->WalkPitch);
    XferFloat(t, &v->AmbientBrightness);
    XferUInt8(t, &v->AdjustBackground);
    // Callers pass flags instead of a version because the two formats number their additions
    // differently. An exchange file of version 12000 has the angles but no elevation view, yet it
    // would pass the design limit of 11400.
    if (withAngles) {
        XferInt32(t, &v->CameraAngle);
        XferFloat(t, &v->OrbitFieldOfView);
        XferFloat(t, &v->WalkFieldOfView);
        XferUInt8(t, &v->TexturedWireframe);
        XferFloat(t, &v->AerialAzimuth);
        XferFloat(t, &v->AerialAltitude);
    } else if (t.reading) {
        // Filled in for a reader alone; a writer producing an older version must not change the
        // live record. The other angle fields keep what the record already held.
        v->AerialAzimuth = kOldAerialAzimuth;
        v->AerialAltitude = kOldAerialAltitude;
    }
    if (withElevation) {
        XferFloat(t, &v->ElevationAngle);
        XferFloat(t, &v->ElevationPanX);
        XferFloat(t, &v->ElevationPanY);
        XferFloat(t, &v->ElevationZoom);
        XferUInt8(t, &v->ElevationViewOn);
        XferUInt8(t, &v->PaperModelOn);
    }
}

// Reads a view's name into the record, cut to the record's field.
bool ReadViewName(SavedView3D* view) {
    const int32_t length = ReadInt32Value();
    // A negative length, or one beyond the bytes left, cannot belong to a name, so the stream is
    // marked damaged before anything is copied.
    if (StreamDamaged() || length < 0 || length > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    // At most kSavedViewNameSize - 1 characters are kept, so the zeroed field still ends in a
    // zero. The skip consumes the rest of a longer name; without it the values that follow would
    // be read from the wrong place.
    const int32_t kept = length < kSavedViewNameSize ? length : kSavedViewNameSize - 1;
    memset(view->Name, 0, sizeof view->Name);
    StreamRead(view->Name, kept);
    StreamSkip(length - kept);
    return !StreamDamaged();
}

} // namespace

void WriteSavedViews() {
    Document* doc = g_App.currentDocument;
    const Transfer t = WriteTransfer();
    if (t.version < kFirstVersionWithViews) {
        return;
    }
    // The count stands before the views in the stream, so the list is walked once to count and
    // once to write.
    int32_t count = 0;
    for (SavedView3D* view = doc ? doc->savedViews : nullptr; view; view = view->Next) {
        count++;
    }
    StreamWriteInt32(count);
    for (SavedView3D* view = doc ? doc->savedViews : nullptr; view; view = view->Next) {
        // The length is bounded by the field, which may be full without a closing zero. No zero is
        // stored, and an empty name is just a length of 0.
        const int32_t length = (int32_t)strnlen(view->Name, sizeof view->Name);
        StreamWriteInt32(length);
        StreamWrite(view->Name, length);
        XferViewValues(t, view, t.version >= kFirstVersionWithViewAngles, t.version >= kFirstVersionWithElevationView);
    }
}

bool ReadSavedViews() {
    Document* doc = g_App.currentDocument;
    const Transfer t = ReadTransfer();
    if (t.version < kFirstVersionWithViews) {
        return true;
    }
    const int32_t count = ReadInt32Value();
    if (StreamDamaged()) {
        return false;
    }
    if (count <= 0 || !doc || !doc->settings) {
        return true;
    }
    // Each view takes at least its name's length and its values.
    if ((int64_t)count * (4 + ViewValueBytes(t.version)) > StreamBytesLeft()) {
        // The product is taken in 64 bits: at 4 + 126 bytes a view, a count of 20,000,000 needs
        // 2,600,000,000 bytes, more than 32 signed bits hold. The test stands before the old views
        // are freed, so an impossible count leaves them in place.
        MarkStreamDamaged();
        return false;
    }
    doc->settings->LastViewName[0] = '\0';
    // From here on the old views are gone; damage found inside a later view returns false but does
    // not bring them back.
    FreeSavedViews();
    for (int32_t i = 0; i < count && StreamBytesLeft() > 0; i++) {
        SavedView3D scratch = {};
        SavedView3D* view = CreateSavedView();
        // A view that cannot be made is still read, so that the stream stays in step.
        SavedView3D* target = view ? view : &scratch;
        if (!ReadViewName(target)) {
            return false;
        }
        XferViewValues(t, target, t.version >= kFirstVersionWithViewAngles,
                       t.version >= kFirstVersionWithElevationView);
        if (StreamDamaged()) {
            return false;
        }
    }
    return true;
}

namespace {

constexpr int32_t kExchangeViewAnglesVersion = 12000;
constexpr int32_t kExchangeElevationViewVersion = 14000;

} // namespace

void WriteExchangeSavedViews() {
    Document* doc = g_App.currentDocument;
    const Transfer t = ExchangeWriteTransfer();
    // This must equal the number of views the loop writes, since the reader has nothing else to
    // tell it where the views end.
    WriteInt32(CountSavedViews());
    for (SavedView3D* view = doc ? doc->savedViews : nullptr; view; view = view->Next) {
        // One byte longer than the field, so that a name filling it still has a closing zero when
        // it is written as text.
        char name[kSavedViewNameSize + 1] = {};
        memcpy(name, view->Name, sizeof view->Name);
        WriteExchangeText(name);
        XferViewValues(t, view, t.version >= kExchangeViewAnglesVersion, t.version >= kExchangeElevationViewVersion);
    }
}

bool ReadExchangeSavedViews() {
    Document* doc = g_App.currentDocument;
    const Transfer t = ExchangeReadTransfer();
    const int32_t count = ReadInt32();
    if (StreamDamaged()) {
        return false;
    }
    if (count <= 0) {
        return true;
    }
    // A looser test than the design reader's: 1,000 views need at least 4,000 bytes. It stops
    // absurd counts early, and the damage check after each view catches the rest.
    if ((int64_t)count * 4 > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    if (doc && doc->settings) {
        FreeSavedViews();
    }
    for (int32_t i = 0; i < count; i++) {
        SavedView3D scratch = {};
        // Without a design or its settings the views go through the scratch record, so the section
        // is still consumed and the data after it is read from the right place.
        SavedView3D* view = doc && doc->settings ? CreateSavedView() : nullptr;
        SavedView3D* target = view ? view : &scratch;
        char* name = ReadExchangeText(kMaxExchangeText, "SavedViewName");
        memset(target->Name, 0, sizeof target->Name);
        if (name) {
            // The copy stops one short of the cleared field, so a long name is cut and still
            // closed by a zero. Without a text the name stays empty and the values are read all
            // the same.
            strncpy(target->Name, name, sizeof target->Name - 1);
            FreeRecord(name);
        }
        XferViewValues(t, target, t.version >= kExchangeViewAnglesVersion, t.version >= kExchangeElevationViewVersion);
        if (StreamDamaged()) {
            return false;
        }
    }
    return true;
}
