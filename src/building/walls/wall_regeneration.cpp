// Regeneration of the generated geometry of walls (band outline and foundation band) and the
// entries of the other wall-tool objects that are still to come.
#include "building/walls/wall_regeneration.h"

#include <vector>

#include "core/records/paper_model_values.h"
#include "building/rooms/room_queries.h"
#include "core/app/app_state.h"
#include "core/edits/point_drag_transforms.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/records/derived_serials.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

Layer* LayerOfWall(const PlanObject* wall) {
    if (wall->Layer) {
        return wall->Layer;
    }
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

bool CanDeriveFrom(const PlanObject* wall) {
    return wall && wall->Kind == ObjectKind::Wall && wall->FirstPoint && wall->FirstPoint->Next &&
           g_App.currentDocument && CurrentDesignSettings() && LayerOfWall(wall);
}

// A copy of the wall's outline and values without its members, unlinked, for a band to be made
// from. The members are only set aside for the copy: the wall keeps them.
PlanObject* CopyWallWithoutMembers(PlanObject* wall) {
    return CopyOutlineWithoutMembers(wall);
}

// The band's points as rows of (x, height, y) with their tangents; the second row, when asked
// for, lies at `secondHeight` under the same plan points.
struct BandRows {
    std::vector<float> positions, positions2, tangentsIn, tangentsOut;
    int32_t count = 0;
};

BandRows RowsOfBand(const PlanObject* band, bool secondRow, float secondHeight) {
    BandRows rows;
    for (const PathPoint* p = band->FirstPoint; p; p = p->Next) {
        rows.positions.insert(rows.positions.end(), {p->X, p->Height, p->Y});
        if (secondRow) {
            rows.positions2.insert(rows.positions2.end(), {p->X, secondHeight, p->Y});
        }
        rows.tangentsIn.insert(rows.tangentsIn.end(), p->ControlA, p->ControlA + 3);
        rows.tangentsOut.insert(rows.tangentsOut.end(), p->ControlB, p->ControlB + 3);
        rows.count++;
    }
    return rows;
}

// The outline object of a band, unlinked, in the wall's colours. A closed band (kind 10, or a
// foundation band under a closed wall) gets the facing and texture projection a polygon gets.
PlanObject* ObjectOfBand(const BandRows& rows, bool twoRows, const PlanObject* wall, Layer* layer, int16_t kind,
                         bool closed, bool polygon) {
    if (rows.count == 0) {
        return nullptr;
    }
    const float* positions2 = twoRows ? rows.positions2.data() : nullptr;
    const float* in2 = twoRows ? rows.tangentsIn.data() : nullptr;
    const float* out2 = twoRows ? rows.tangentsOut.data() : nullptr;
    PlanObject* obj = BuildObjectFromPoints(rows.positions.data(), positions2, rows.tangentsIn.data(),
                                            rows.tangentsOut.data(), in2, out2, rows.count, layer, 1, kind,
                                            closed ? 1 : 0, 0);
    if (!obj) {
        return nullptr;
    }
    obj->LineColour = wall->LineColour;
    obj->FillColour = wall->FillColour;
    if (polygon) {
        UpdateObjectFacing(obj);
        UpdateTextureProjection(obj);
    }
    AssignRowLengths(obj);
    return obj;
}

// The band outline of `source` (a copy of a wall, consumed), as BuildWallOutline describes it.
PlanObject* OutlineFromCopy(PlanObject* source, const PlanObject* wall, Layer* layer,
                            const DesignSettings* settings) {
    // The paper model's walls are as thick as the board they are built from.
    const float modelThickness = settings && settings->FoldariMode ? ModelThicknessOf(wall) : 0.0f;
    PlanObject* band = BuildBandOutline(source, modelThickness > 0.0f ? modelThickness : wall->LineWidth, 0);
    if (!band) {
        return nullptr;
    }
    const float slabTop = -PlanUnitsToDisplay(wall->Params[2], settings, false);
    const BandRows rows = RowsOfBand(band, true, slabTop);
    FreePlanObject(band);
    const bool closedWall = wall->Closed != 0;
    // The band of an open wall is a closed ring too: its start needs its end line and end face.
    const int16_t bandKind = closedWall ? ObjectKind::ClosedWallOutline : ObjectKind::WallOutline;
    PlanObject* outline = ObjectOfBand(rows, true, wall, layer, bandKind, true, closedWall);
    if (outline) {
        outline->Subkind = kSubkindWallBand;
        if (closedWall) {
            outline->Needs3DRebuild = 0;
        }
    }
    return outline;
}

// What `build` derives (given the copy, its layer and the settings) from a copy of the wall
// changed by `change` (given the copy, whose points run in step with the wall's), with no wall
// point names and no back reference; null as BuildWallOutline.
template <typename Change, typename Build>
PlanObject* DeriveFromChangedCopy(PlanObject* wall, Change change, Build build) {
    if (!CanDeriveFrom(wall)) {
        return nullptr;
    }
    DesignSettings* settings = CurrentDesignSettings();
    Layer* layer = LayerOfWall(wall);
    DerivedSerialsScope serials(settings);
    PlanObject* copy = CopyWallWithoutMembers(wall);
    if (!copy) {
        return nullptr;
    }
    change(copy);
    PlanObject* derived = build(copy, layer, settings);
    if (derived) {
        ClearDerivedSerials(derived);
    }
    return derived;
}

// The band outline of a copy of the wall changed by `change`.
template <typename Change> PlanObject* OutlineOfChangedCopy(PlanObject* wall, Change change) {
    return DeriveFromChangedCopy(wall, change,
                                 [wall](PlanObject* copy, Layer* layer, const DesignSettings* settings) {
                                     return OutlineFromCopy(copy, wall, layer, settings);
                                 });
}

} // namespace

PlanObject* WallBandOutline(const PlanObject* wall) {
    if (!wall || wall->Kind != ObjectKind::Wall) {
        return nullptr;
    }
    return static_cast<PlanObject*>(wall->KindData);
}

PlanObject* WallFoundationBand(const PlanObject* wall) {
    if (!wall || wall->Kind != ObjectKind::Wall || !wall->GeneratedParts) {
        return nullptr;
    }
    return wall->GeneratedParts->Kind == ObjectKind::FoundationBand ? wall->GeneratedParts : nullptr;
}

PlanObject* BuildWallOutline(PlanObject* wall) {
    PlanObject* outline = OutlineOfChangedCopy(wall, [](PlanObject*) {});
    if (outline) {
        CopySourcePointIds(wall, outline);
        outline->OwnedRecord = wall;
    }
    return outline;
}

PlanObject* BuildFoundationBand(PlanObject* wall) {
    return DeriveFromChangedCopy(
        wall, [](PlanObject* copy) { copy->IntParams[0] = 0; },
        [wall](PlanObject* copy, Layer* layer, const DesignSettings*) -> PlanObject* {
            PlanObject* band = BuildBandOutline(copy, wall->Params[3], 0);
            if (!band) {
                return nullptr;
            }
            const BandRows rows = RowsOfBand(band, false, 0.0f);
            FreePlanObject(band);
            const bool closed = wall->Closed != 0;
            return ObjectOfBand(rows, false, wall, layer, ObjectKind::FoundationBand, closed, closed);
        });
}

PlanObject* BuildTransformedWallOutline(PlanObject* wall, int16_t flags, const DragRecord* drag) {
    return OutlineOfChangedCopy(wall, [wall, flags, drag](PlanObject* copy) {
        if (!drag) {
            return;
        }
        const PathPoint* source = wall->FirstPoint;
        for (PathPoint* p = copy->FirstPoint; p && source; p = p->Next, source = source->Next) {
            p->Selected = source->Selected;
            ApplyDragToPoint(p, ObjectKind::Wall, flags, drag);
        }
    });
}

PlanObject* BuildWallReshapeOutline(PlanObject* wall, const PathPoint* first, const PathPoint* second,
                                    const float* movedEnds) {
    if (!first || !second || !movedEnds) {
        return nullptr;
    }
    return OutlineOfChangedCopy(wall, [wall, first, second, movedEnds](PlanObject* copy) {
        const PathPoint* source = wall->FirstPoint;
        for (PathPoint* p = copy->FirstPoint; p && source; p = p->Next, source = source->Next) {
            if (source == first) {
                p->X = movedEnds[0];
                p->Y = movedEnds[1];
            } else if (source == second) {
                p->X = movedEnds[2];
                p->Y = movedEnds[3];
            }
        }
    });
}

void RegenerateWall(PlanObject* wall) {
    if (!wall || wall->Kind != ObjectKind::Wall) {
        return;
    }
    DropObjectSceneRecords(wall);
    // Every outline built on the way walks the floor's snap squares; one walk at the end will do.
    HoldWallSnapRects();

    PlanObject* oldOutline = WallBandOutline(wall);
    wall->KindData = nullptr;
    FreePlanObject(oldOutline);
    wall->KindData = BuildWallOutline(wall);

    // Only the foundation band is rebuilt here; other generated parts of the wall stay.
    FreePlanObject(WallFoundationBand(wall));
    if (wall->Subkind == kSubkindExteriorWall) {
        if (PlanObject* band = BuildFoundationBand(wall)) {
            band->Parent = wall;
            band->Layer = wall->Layer;
            band->Next = wall->GeneratedParts;
            if (band->Next) {
                band->Next->Prev = band;
            }
            wall->GeneratedParts = band;
        }
    }

    SetEmptyExtentBox(wall->Extent3D);
    ExtendExtentsByObject(wall, 0, wall->Extent3D, 0);
    // The texture frame is saved with the wall and recomputed when a design is read: kept current
    // here, a wall saves the same before and after its design is opened again.
    UpdateTextureProjection(wall);
    ReleaseWallSnapRects();
}
