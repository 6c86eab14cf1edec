// Skylights and dormer cut-outs put on roofs.
#include "building/roofs/roof_attachment_placement.h"

#include "building/openings/custom_opening_files.h"
#include "building/roofs/roof_opening_outlines.h"
#include "building/roofs/roof_opening_regions.h"
#include "building/roofs/skylight_cutouts.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/selection_modes.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/roof_openings.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_roofs.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr int16_t kOctagonSkylightStyle = 801;
constexpr int16_t kRoundSkylightStyle = 802;
// What a skylight is drawn with and shows in 3D: its frame texture and grey, no second colour.
constexpr int32_t kSkylightFrameTexture = 2206;
constexpr RGB16 kSkylightGrey = {28784, 28784, 28784};
constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr int16_t kSkylightLineStyle = 6;
constexpr int32_t kRoofingPlanBits = 16;

// Null without a document or without that document's settings, so a caller that gets a layer also
// knows both exist.
Layer* CurrentFloor() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc->activeLayer : nullptr;
}

// A skylight object on the current floor, with its record of the design's style and size.
PlanObject* NewSkylight(int16_t style) {
    // PlaceSkylight has tested both of these already, but PlaceCustomSkylight comes here with no
    // test of its own.
    const DesignSettings* settings = CurrentDesignSettings();
    Layer* floor = CurrentFloor();
    if (!settings || !floor) {
        return nullptr;
    }
    PlanObject* skylight =
        CreatePlanObject(ObjectKind::Skylight, 1, 1, &kNoColour, &settings->ShapeLineColor, 1.0f, kSkylightLineStyle,
                         0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    // The record is requested only once the object exists. When either allocation fails nothing is
    // linked to a roof yet, so dropping the object undoes the whole attempt.
    auto* record = skylight ? AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord") : nullptr;
    if (!record) {
        FreePlanObject(skylight);
        return nullptr;
    }
    record->OpeningKind = ObjectKind::Skylight;
    record->Style = style;
    // Frame keeps width, length and trim in display units, the units of outline points, so
    // OutlineSize can later use the first two without converting them.
    record->Frame[0] = PlanUnitsToDisplay(settings->SkylightWidth, settings, false);
    record->Frame[1] = PlanUnitsToDisplay(settings->SkylightHeight, settings, false);
    record->Frame[2] = PlanUnitsToDisplay(settings->SkylightTrimWidth, settings, false);
    // The unturned angle is 90, not 0: AddOutlinePointsOnPlane turns by the difference from it, so
    // a new skylight gets no turn when it is built again.
    record->Frame[3] = kUnturnedAngle;
    record->RecordOwner = skylight;
    record->Materials[0].Colour = kSkylightGrey;
    record->Materials[0].Texture = kSkylightFrameTexture;
    int32_t width = 0, height = 0;
    GetTextureSize(kSkylightFrameTexture, &width, &height);
    record->Materials[0].TextureSize[0] = (int16_t)width;
    record->Materials[0].TextureSize[1] = (int16_t)height;
    record->Materials[1].Colour = kNoColour;
    skylight->KindData = record;
    skylight->PlanBits = kRoofingPlanBits;
    skylight->Material = kSkylightFrameTexture;
    skylight->TextureScales[4][0] = skylight->TextureScales[4][1] = 100;
    return skylight;
}

// The side of the plane on a roof of kind 14 goes into the record; a freehand roof is one face.
void RecordFace(PlanObject* opening, const PlanObject* roof, const PlanObject* face) {
    // PlaneOfOpening later finds the plane by this number when it is handed the whole roof. The
    // opening must have its record in KindData before this call, because the record is written
    // through without a test.
    if (roof->Kind == ObjectKind::Roof && face) {
        RoofOpeningRecordOf(opening)->FrameOption = face->Subkind;
    }
}

// The layer comes from the roof, whatever floor the object was created on. An object that sits in
// another list has to be unlinked first, as PlaceDormerCutout does, since this appends it to the
// roof's members.
void JoinRoof(PlanObject* opening, PlanObject* roof) {
    opening->Parent = roof;
    opening->Layer = roof->Layer;
    AppendObjectToList(&roof->FirstChild, opening);
}

// For a freehand roof the roof itself is passed on, and PlaneOfOpening picks the face among its
// generated parts.
const PlanObject* FaceOrRoof(const PlanObject* roof, const PlanObject* face) {
    return roof->Kind == ObjectKind::Roof ? face : roof;
}

} // namespace

int32_t MakeSkylightOutline(int16_t style, float cx, float cy, float* points, bool useRecord,
                            const RoofOpeningRecord* record) {
    // The count follows from the style alone, even if the shape function returned early and wrote
    // nothing. Both callers therefore check the design settings first and pass an array with room
    // for 36 points. The custom style falls to the default and gives 0.
    switch (style) {
    case kFirstSkylightStyle:
        MakeRectangleOutline(cx, cy, points, useRecord, record);
        return kRectangleOutlinePoints;
    case kOctagonSkylightStyle:
        MakeOctagonOutline(cx, cy, points, useRecord, record);
        return kOctagonOutlinePoints;
    case kRoundSkylightStyle:
        MakeRoundOutline(cx, cy, points, useRecord, record);
        return kRoundOutlinePoints;
    default:
        return 0;
    }
}

PlanObject* PlaceSkylight(float x, float y) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !CurrentFloor()) {
        return nullptr;
    }
    // Zeroed because the shape functions write x and y but leave the height of every triple alone.
    float points[kMostSkylightOutlinePoints * 3] = {};
    const int32_t n = MakeSkylightOutline(settings->SkylightStyle, x, y, points, false, nullptr);
    PlanObject* face = nullptr;
    // The roof is looked for before anything is created, so a drop outside every roof leaves
    // nothing to free.
    PlanObject* roof = n > 0 ? FindRoofForOutline(points, n, &face) : nullptr;
    if (!roof) {
        return nullptr;
    }
    PlanObject* skylight = NewSkylight(settings->SkylightStyle);
    if (!skylight) {
        return nullptr;
    }
    RecordFace(skylight, roof, face);
    // The outline goes on the plane while the skylight has no roof as parent yet, so the plane
    // must be passed in here. The unturned angle leaves the points where the shape function put
    // them.
    AddOutlinePointsOnPlane(skylight, FaceOrRoof(roof, face), points, n, x, y, kUnturnedAngle);
    UpdateObjectBoundsAll(skylight);
    JoinRoof(skylight, roof);
    CreateRoofOpening(skylight, kUpperCutout);
    CreateRoofOpening(skylight, kLowerCutout);
    return skylight;
}

PlanObject* PlaceCustomSkylight(float x, float y, bool* noRoof) {
    if (noRoof) {
        *noRoof = false;
    }
    PlanObject* skylight = NewSkylight(kCustomSkylightStyle);
    if (!skylight) {
        return nullptr;
    }
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    if (LoadCustomSkylightFile(skylight)) {
        RefitRoofOpening(skylight, x, y, kUnturnedAngle);
    }
    // This one test covers a file that could not be read as well as one that gave no outline or no
    // placed parts. In both cases *noRoof stays false, which lets the caller tell them from a
    // missing roof.
    if (!record->PartLists[kFileOutlineParts] || !record->PartLists[kPlacedParts]) {
        FreePlanObject(skylight);
        return nullptr;
    }
    PlanObject* face = nullptr;
    PlanObject* roof = FindRoofForCustomSkylight(record->PartLists[kPlacedParts], &face);
    if (!roof) {
        if (noRoof) {
            *noRoof = true;
        }
        FreePlanObject(skylight);
        return nullptr;
    }
    float extent[6];
    // The first measurement goes into a local extent because the parts are not on the plane yet;
    // it serves to make the skylight's own box outline. Extent3D is filled by the second
    // measurement, after the heights are set.
    GetOpeningBounds(skylight, skylight->Bounds2D, extent);
    AddOpeningPoints(skylight, extent);
    RecordFace(skylight, roof, face);
    SetCustomSkylightHeights(skylight, FaceOrRoof(roof, face));
    GetOpeningBounds(skylight, skylight->Bounds2D, skylight->Extent3D);
    JoinRoof(skylight, roof);
    return skylight;
}

bool PlaceDormerCutout(PlanObject* outline, PlanObject* roof, PlanObject* face) {
    // On a roof of kind 14 a null face leaves no holder and the call fails; a freehand roof holds
    // the outline itself, whatever face was passed.
    const PlanObject* holder = roof && roof->Kind == ObjectKind::Roof ? face : roof;
    if (!outline || !holder || outline->PointCount < 3) {
        return false;
    }
    // Both regions are GDI objects owned here, so they are deleted before the result is looked at
    // and no return path can leak them.
    HRGN region = ObjectOutlineToRegion(outline);
    HRGN within = ObjectOutlineToRegion(holder);
    const bool inside = RegionLiesInside(region, within);
    if (region) {
        DeleteObject(region);
    }
    if (within) {
        DeleteObject(within);
    }
    if (!inside) {
        return false;
    }
    auto* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    if (!record) {
        // Nothing was placed: the caller frees the outline and stores no step.
        return false;
    }
    record->OpeningKind = ObjectKind::DormerCutout;
    record->RecordOwner = outline;
    // From here on nothing can fail. The outline leaves its old list before JoinRoof appends it to
    // the roof's, and KindData is set before RecordFace, which writes into the record.
    UnlinkPlanObject(outline);
    outline->Kind = ObjectKind::DormerCutout;
    outline->KindData = record;
    RecordFace(outline, roof, face);
    JoinRoof(outline, roof);
    SetOutlineHeightsOnPlane(outline, holder);
    UpdateObjectBoundsAll(outline);
    return true;
}

void RefitRoofAttachment(PlanObject* skylight, PlanObject* roofOrFace, bool keepLoaded) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    if (!record || !roofOrFace || !CurrentDesignSettings()) {
        return;
    }
    // The centre is read before anything is rebuilt, as the old extent is the one place the
    // position is taken from. Elements 1 and 4 bound x, 2 and 5 bound y: with 100 and 124 in x, cx
    // is 112.
    const float cx = (skylight->Extent3D[1] + skylight->Extent3D[4]) / 2;
    const float cy = (skylight->Extent3D[2] + skylight->Extent3D[5]) / 2;
    if (record->Style == kCustomSkylightStyle) {
        if (!keepLoaded) {
            LoadCustomSkylightFile(skylight);
        }
        // This branch sets no heights on the plane. The parts get them when the caller runs
        // FitRoofAttachments, which puts every attachment that stays on its plane.
        RefitRoofOpening(skylight, cx, cy, record->Frame[3]);
        float extent[6];
        GetOpeningBounds(skylight, skylight->Bounds2D, extent);
        AddOpeningPoints(skylight, extent);
        GetOpeningBounds(skylight, skylight->Bounds2D, skylight->Extent3D);
    } else {
        float points[kMostSkylightOutlinePoints * 3] = {};
        const int32_t n = MakeSkylightOutline(record->Style, cx, cy, points, true, record);
        // A style without an outline of its own (one read from a file) keeps its outline rather
        // than being left with none.
        if (n > 0) {
            // Old points and parts go first because AddOutlinePointsOnPlane appends; otherwise the
            // new outline would be strung onto the old one. The cut-outs are made again after the
            // outline, and the bounds last.
            FreePathPoints(skylight);
            FreeRoofOpeningParts(record);
            AddOutlinePointsOnPlane(skylight, roofOrFace, points, n, cx, cy, record->Frame[3]);
            CreateRoofOpening(skylight, kUpperCutout);
            CreateRoofOpening(skylight, kLowerCutout);
            UpdateObjectBoundsAll(skylight);
        }
    }
    SetObjectSelected(skylight, kSelectObjects, 0);
}
