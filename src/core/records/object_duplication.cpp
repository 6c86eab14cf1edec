// Duplicating plan objects: the copy of the object's own values, its points, its kind record and
// its members.
#include "core/records/object_duplication.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_mirroring.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/groups.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"

namespace {

bool IsMirrorCommand(int16_t command) {
    return command == kMirrorHorizontalCommand || command == kMirrorVerticalCommand;
}

bool IsProtectedGroup(const PlanObject* root) {
    return root && root->Kind == ObjectKind::Group && root->GroupCode != 0;
}

// Empty texts are not copied.
char* CopyObjectText(const char* text, const char* tag) {
    return text && text[0] ? CopyPaddedText(text, tag) : nullptr;
}

// The values a copy takes over as they are; links, owned lists and records are left to the
// callers of this function, and Needs3DRebuild, GroupCode and the run-time values keep the
// creation defaults.
void CopyObjectValues(const PlanObject* from, PlanObject* to) {
    to->AccentColour = from->AccentColour;
    to->PointRows = from->PointRows;
    to->RowsClosed = from->RowsClosed;
    to->SubOption = from->SubOption;
    to->Material = from->Material;
    memcpy(to->TextureFrame, from->TextureFrame, sizeof to->TextureFrame);
    to->TextureProjection = from->TextureProjection;
    to->Age = from->Age;
    to->Subkind = from->Subkind;
    to->Material2 = from->Material2;
    to->Material3 = from->Material3;
    to->Material4 = from->Material4;
    to->Material5 = from->Material5;
    to->Colour2 = from->Colour2;
    to->Colour3 = from->Colour3;
    to->Colour4 = from->Colour4;
    to->Colour5 = from->Colour5;
    to->Elevation = from->Elevation;
    to->FloatAboveTerrain = from->FloatAboveTerrain;
    memcpy(to->TextureScales, from->TextureScales, sizeof to->TextureScales);
    to->PlanBits = from->PlanBits;
    memcpy(to->Params, from->Params, sizeof to->Params);
    memcpy(to->IntParams, from->IntParams, sizeof to->IntParams);
    to->Reflective = from->Reflective;
    to->Reflectivity = from->Reflectivity;
    to->ReflectionRef = from->ReflectionRef;
    to->ViewLink = from->ViewLink;
    to->PartGroup = from->PartGroup;
    to->SpareValue = from->SpareValue;
    to->FramingFlags = from->FramingFlags;
    memcpy(to->Framing, from->Framing, sizeof to->Framing);
    memcpy(to->FramingSizes, from->FramingSizes, sizeof to->FramingSizes);
    memcpy(to->SurfaceMaterials, from->SurfaceMaterials, sizeof to->SurfaceMaterials);
}

// Links the copy where the caller asked. A list the copy joins keeps all the objects it had.
void LinkCopy(PlanObject* copy, PlanObject* source, PlanObject* parent, PlanObject* previous, uint8_t linkToFloor) {
    if (previous) {
        copy->Prev = previous;
        copy->Next = previous->Next;
        if (previous->Next) {
            previous->Next->Prev = copy;
        }
        previous->Next = copy;
        copy->Parent = previous->Parent;
        copy->Layer = previous->Layer;
    } else if (parent) {
        copy->Prev = nullptr;
        copy->Next = parent->FirstChild;
        if (parent->FirstChild) {
            parent->FirstChild->Prev = copy;
        }
        parent->FirstChild = copy;
        copy->Parent = parent;
        copy->Layer = parent->Layer;
    } else if (linkToFloor && source->Layer) {
        AddObjectToLayer(copy, source->Layer);
    }
}

// The copy itself, its kind record and its members, with no mirroring yet: the mirror of a copy
// needs its kind record and members in place, as the mirror of the source would.
PlanObject* CopyObjectTree(PlanObject* source, PlanObject* parent, PlanObject* previous, const float* offset,
                           uint8_t linkToFloor, int16_t command) {
    if (!g_App.allowProtectedGroupCopy && IsProtectedGroup(GetRootObject(source))) {
        return nullptr;
    }
    const float shift[2] = {offset ? offset[0] : 0.0f, offset ? offset[1] : 0.0f};
    const float bounds[4] = {source->Bounds2D[0] + shift[1], source->Bounds2D[1] + shift[0],
                             source->Bounds2D[2] + shift[1], source->Bounds2D[3] + shift[0]};
    PlanObject* copy = CreatePlanObject(source->Kind, source->Closed, source->Selectable, &source->FillColour,
                                        &source->LineColour, source->LineWidth, source->LineStyle, source->Option,
                                        bounds, nullptr, nullptr, nullptr, source->Layer, nullptr);
    if (!copy) {
        return nullptr;
    }
    CopyObjectValues(source, copy);
    copy->PlantInfo = DuplicatePlantInfo(source->PlantInfo);
    copy->Text1 = CopyObjectText(source->Text1, "ObjectText");
    copy->Text2 = CopyObjectText(source->Text2, "ObjectText");

    // The copy's PointCount is the number of points it got: a point that could not be made is
    // missing from both, so the list and the count agree.
    const uint8_t selected = IsMirrorCommand(command) || command == kFenceEdgingCopyCommand ? 1 : 0;
    CopyPathPoints(source, copy, shift, selected);

    LinkCopy(copy, source, parent, previous, linkToFloor);
    CopyKindRecord(source, copy);

    if (command != kFenceEdgingCopyCommand) {
        // A member that cannot be copied is left out; the members after it still follow the last
        // copy made, so the copy's member list keeps the source's order.
        PlanObject* last = nullptr;
        for (PlanObject* member = source->FirstChild; member; member = member->Next) {
            PlanObject* memberCopy = CopyObjectTree(member, copy, last, offset, linkToFloor, command);
            if (memberCopy) {
                last = memberCopy;
            }
        }
    }
    // A group's bounds reach over its members, so they are taken once the members are there.
    UpdateObjectBoundsAll(copy);
    return copy;
}

// Mirrors a finished copy with its members. A roof mirrors its skylights and dormer cut-outs
// itself (turning their flipped flags over), so the member walk leaves those out.
void MirrorCopyTree(PlanObject* copy, uint8_t horizontal) {
    MirrorObjectPoints(copy, horizontal);
    const bool roof = IsRoofKind(copy->Kind);
    for (PlanObject* member = copy->FirstChild; member; member = member->Next) {
        const bool opening = IsRoofOpeningKind(member->Kind);
        if (!(roof && opening && member->KindData)) {
            MirrorCopyTree(member, horizontal);
        }
    }
}

} // namespace

PlanObject* DuplicatePlanObject(PlanObject* source, PlanObject* parent, PlanObject* previous, const float* offset,
                                uint8_t linkToFloor, int16_t command) {
    if (!source) {
        return nullptr;
    }
    PlanObject* copy = CopyObjectTree(source, parent, previous, offset, linkToFloor, command);
    if (copy && IsMirrorCommand(command)) {
        MirrorCopyTree(copy, command == kMirrorHorizontalCommand ? 1 : 0);
    }
    return copy;
}

PlanObject* CopyOutlineWithoutMembers(PlanObject* source) {
    if (!source) {
        return nullptr;
    }
    PlanObject* members = source->FirstChild;
    source->FirstChild = nullptr;
    // A derived part of an object in a protected group is still needed.
    const uint8_t allowed = g_App.allowProtectedGroupCopy;
    g_App.allowProtectedGroupCopy = 1;
    PlanObject* copy = DuplicatePlanObject(source, nullptr, nullptr, nullptr, 0, 0);
    g_App.allowProtectedGroupCopy = allowed;
    source->FirstChild = members;
    return copy;
}
