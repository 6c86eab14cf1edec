// Custom doors and windows built from their file's parts.
#include "building/openings/custom_openings.h"

#include <initializer_list>
#include <vector>

#include "building/openings/custom_file_parts.h"
#include "building/openings/opening_parts.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/part_kinds.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/view/view_projection.h"

namespace {

// Cut-outs stand this far beyond the wall's faces, so that they reach through every layer of it.
constexpr float kCutoutSetOff = 2.1f + 1.0f;
// A drawn line stood up again lies this far in front of the file's plane.
constexpr float kLineStandOff = 0.1f;
// The shallowest slab is shaded this much darker than the deepest.
constexpr float kSlabShadeRange = 0.1f;
constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// How the file's frame lands in the wall: scale about the origin, turn to the wall, move onto
// the span's middle at the sill, and turn about the hinge by the swing.
struct CustomFrame {
    float sx, sh;
    float angle;
    float mx, my;
    float base;
    float hingeX, hingeY;
    float swing;
};

void ScaleAcrossAndUp(PlanObject* part, const CustomFrame& f) {
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        p->X *= f.sx;
        p->Height *= f.sh;
        for (float* control : {p->ControlA, p->ControlB}) {
            control[kAxisX] *= f.sx;
            control[kAxisHeight] *= f.sh;
        }
    }
}

// Into the wall: turned by the wall's direction about the origin, onto the span's middle, down to
// the sill; then, unless `fixed`, about the hinge by the swing.
void SetInWall(PlanObject* part, const CustomFrame& f, bool fixed) {
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        RotatePointAbout(&p->X, &p->Y, 0.0f, 0.0f, f.angle);
        p->X += f.mx;
        p->Height -= f.base;
        p->Y += f.my;
        if (!fixed) {
            RotatePointAbout(&p->X, &p->Y, f.hingeX, f.hingeY, f.swing);
        }
    }
}

// A line drawn upright in the file lies in the plan while its band is made, then stands again just
// in front of the file's plane.
void StandUp(PlanObject* part) {
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        p->Height = p->Y;
        p->Y = kLineStandOff;
        for (float* control : {p->ControlA, p->ControlB}) {
            control[kAxisHeight] = control[kAxisY];
            control[kAxisY] = 0.0f;
        }
    }
}

void TakeTextureScale(PlanObject* part, const PartSurface& surface) {
    part->TextureScales[4][0] = surface.scale[0];
    part->TextureScales[4][1] = surface.scale[1];
}

void BuildLineParts(const OpeningBuild& b, const CustomFrame& f, const PartSurface& surface) {
    for (const PlanObject* file = b.record->customParts[kOtherPartList]; file; file = file->Next) {
        PlanObject* part = CopyFilePart(file, b.item, false);
        if (!part) {
            continue;
        }
        TakeTextureScale(part, surface);
        LayFilePartFlat(part);
        WithOpeningCurveQuality([&] { FlattenObjectCurves(part); });
        if (!(part = BandOfLinePart(part, b.settings))) {
            continue;
        }
        StandUp(part);
        PaintPartPoints(part, surface);
        ScaleAcrossAndUp(part, f);
        SetInWall(part, f, false);
        FinishOpeningPart(part);
        AppendOpeningPart(b.record, part);
    }
}

void BuildSlabParts(const OpeningBuild& b, const CustomFrame& f, const PartSurface& surface) {
    float deepest = -32000.0f, shallowest = 32000.0f;
    for (const PlanObject* file = b.record->customParts[kPanelPartList]; file; file = file->Next) {
        deepest = SlabPartDepth(file) > deepest ? SlabPartDepth(file) : deepest;
        shallowest = SlabPartDepth(file) < shallowest ? SlabPartDepth(file) : shallowest;
    }
    const float range = deepest - shallowest;
    for (const PlanObject* file = b.record->customParts[kPanelPartList]; file; file = file->Next) {
        PlanObject* part = CopyFilePart(file, b.item, false);
        if (!part) {
            continue;
        }
        // Slabs all as deep as each other are all fully lit.
        part->Params[0] = range > 0.0f ? 1.0f + kSlabShadeRange * (SlabPartDepth(file) - deepest) / range : 1.0f;
        ScaleAcrossAndUp(part, f);
        PartSurface own = surface;
        if (SlabPartSurfaceType(file) == kPlainSlabSurfaceType) {
            own.texture = 0;
            own.colour = kWhite;
            part->Kind = ObjectKind::PlainPanelPart;
        }
        PaintPartPoints(part, own);
        SetInWall(part, f, false);
        FinishOpeningPart(part);
        AppendOpeningPart(b.record, part);
    }
}

void BuildCutouts(const OpeningBuild& b, const CustomFrame& f, float halfDepth) {
    for (float across : {-halfDepth, halfDepth}) {
        for (const PlanObject* file = b.record->customParts[kOutlinePartList]; file; file = file->Next) {
            PlanObject* cutout = CopyFilePart(file, b.item, true);
            if (!cutout) {
                continue;
            }
            cutout->Kind = ObjectKind::OpeningCutout;
            cutout->Closed = 1;
            cutout->PointRows = 1;
            cutout->RowsClosed = 1;
            ScaleAcrossAndUp(cutout, f);
            for (PathPoint* p = cutout->FirstPoint; p; p = p->Next) {
                p->Y += across;
            }
            SetInWall(cutout, f, true);
            FinishOpeningPart(cutout);
            AppendOpeningPart(b.record, cutout);
        }
    }
}

} // namespace

void BuildCustomOpening(PlanObject* item) {
    OpeningBuild b;
    if (!BeginOpeningBuild(item, &b)) {
        return;
    }
    ReplaceOpeningParts(b.record, nullptr);
    CustomFrame f = {};
    float length = 0.0f;
    f.angle = VectorAngleAndLength(b.p->X, b.p->Y, b.q->X, b.q->Y, &length);
    const PlanXYPoint middle = Toward(b.p->X, b.p->Y, f.angle, length / 2);
    f.mx = middle.x;
    f.my = middle.y;
    f.base = b.base;
    const PathPoint* hinge = b.record->flip ? b.p : b.q;
    f.hingeX = hinge->X;
    f.hingeY = hinge->Y;
    f.swing = b.record->swingOrOffset;
    float width = 0.0f, height = 0.0f;
    GetAttachmentSize(b.record, &width, &height);
    f.sx = width > 0.0f ? b.record->width / width : 1.0f;
    f.sh = height > 0.0f ? b.record->height / height : 1.0f;
    const PartSurface surface = ItemSurface(item);
    BuildLineParts(b, f, surface);
    BuildSlabParts(b, f, surface);
    BuildCutouts(b, f, HostThickness(b.wall, b.settings) / 2 + kCutoutSetOff);
}
