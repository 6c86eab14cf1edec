// The framing look: while the design is shown as framing, every surface and member takes the
// colour and texture of the material its object is framed in (wood grain, steel, concrete, block,
// foam or the red oxide of steel beams and columns) instead of its own materials.
#include "view3d/scene/framing_appearance.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "view3d/scene/scene_records.h"

namespace {

enum class Look { Unchanged, WoodA, WoodB, Block, Foam, SteelBlue, ConcreteGrey, RedOxide };

// Library textures of the framing look: two wood grains and a concrete block.
constexpr int32_t kWoodGrainA = 2202;
constexpr int32_t kWoodGrainB = 2203;
constexpr int32_t kConcreteBlock = 810;

constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGB16 kSteelBlue = {0xD8D8, 0xE4E4, 0xF0F0};
constexpr RGB16 kConcreteGrey = {0xBEBE, 0xBEBE, 0xBEBE};
constexpr RGB16 kRedOxide = {0xA7A7, 0x6161, 0x6666};

// Generated surface kinds with no name of their own that are framed like floors and stair parts.
constexpr int16_t kFloorLikePart = 37;
constexpr int16_t kStairLikePart = 192;

// The subkind of a framing solid that stands under a deck post.
constexpr int32_t kDeckPostPier = ObjectKind::Deck;

bool Has(uint32_t flags, uint32_t flag) {
    return (flags & flag) != 0;
}

Look WallPointLook(uint32_t pointFlags, bool alternate) {
    if (Has(pointFlags, FramingFlag::Steel)) {
        return Look::SteelBlue;
    }
    if (Has(pointFlags, FramingFlag::Concrete)) {
        return Look::ConcreteGrey;
    }
    if (Has(pointFlags, FramingFlag::Block)) {
        return Look::Block;
    }
    if (Has(pointFlags, FramingFlag::Foam)) {
        return Look::Foam;
    }
    return alternate ? Look::WoodB : Look::WoodA;
}

// Stair, railing and deck-step parts.
Look StairPartLook(int16_t kind, uint32_t flags) {
    if (Has(flags, FramingFlag::Steel)) {
        return Look::SteelBlue;
    }
    if (Has(flags, FramingFlag::Concrete)) {
        return Look::ConcreteGrey;
    }
    if (Has(flags, FramingFlag::Block)) {
        return Look::SteelBlue;
    }
    if (Has(flags, FramingFlag::Foam)) {
        return Look::Foam;
    }
    return kind == ObjectKind::StairTread ? Look::WoodB : Look::WoodA;
}

// Gives a pier or column solid's owner the colour it shows in, so that its outline in the plan
// and its other surfaces agree with the framing look.
void PaintOwner(PlanObject* owner, const RGB16& colour, bool clearMaterials) {
    owner->LineColour = owner->FillColour = colour;
    owner->Colour2 = owner->Colour3 = owner->Colour4 = owner->Colour5 = colour;
    if (clearMaterials) {
        owner->Material = owner->Material2 = owner->Material3 = owner->Material4 = owner->Material5 = 0;
    }
}

Look FramingSolidLook(PlanObject* owner, uint32_t flags) {
    if (owner->Subkind == kDeckPostPier) {
        PaintOwner(owner, kConcreteGrey, true);
        return Look::ConcreteGrey;
    }
    if (Has(flags, FramingFlag::Concrete)) {
        PaintOwner(owner, kConcreteGrey, false);
        return Look::ConcreteGrey;
    }
    if (Has(flags, FramingFlag::ColumnSteel)) {
        PaintOwner(owner, kRedOxide, false);
        return Look::RedOxide;
    }
    if (Has(flags, FramingFlag::ColumnWood)) {
        return Look::WoodA;
    }
    PaintOwner(owner, kConcreteGrey, false);
    return Look::ConcreteGrey;
}

Look LookFor(PlanObject* owner, PathPoint* point, bool alternate) {
    const uint32_t flags = (uint32_t)owner->FramingFlags;
    switch (owner->Kind) {
    case ObjectKind::Wall:
        if (point) {
            return WallPointLook((uint32_t)point->FramingFlags, alternate);
        }
        return Has(flags, FramingFlag::Steel) ? Look::SteelBlue : Look::WoodB;
    case ObjectKind::Floor: case ObjectKind::Roof: case kFloorLikePart: case ObjectKind::FloorUnderside:
    case ObjectKind::Cutout: case ObjectKind::SideStrip: case ObjectKind::FreehandRoof:
    case ObjectKind::FoundationPier:
        if (Has(flags, FramingFlag::Steel)) {
            return Look::SteelBlue;
        }
        return Has(flags, FramingFlag::Concrete) ? Look::ConcreteGrey : Look::WoodB;
    case ObjectKind::RoomFloorSurface: case ObjectKind::RoomBaseSurface:
        return Look::Unchanged;
    case ObjectKind::UprightMember: case ObjectKind::StairPanel: case ObjectKind::LandingSidePanel:
    case ObjectKind::StairTread: case ObjectKind::RunningMember: case ObjectKind::DeckStep: case kStairLikePart:
        return StairPartLook(owner->Kind, flags);
    case ObjectKind::Deck:
        if (Has(flags, FramingFlag::Steel)) {
            return Look::SteelBlue;
        }
        if (Has(flags, FramingFlag::Concrete)) {
            return Look::ConcreteGrey;
        }
        return alternate ? Look::WoodB : Look::WoodA;
    case ObjectKind::FloorJoist:
        return Has(flags, FramingFlag::Steel) ? Look::SteelBlue : Look::WoodB;
    case ObjectKind::FramingBeam:
        return Has(flags, FramingFlag::BeamSteel) ? Look::RedOxide : Look::WoodB;
    case ObjectKind::FramingColumn:
        return Has(flags, FramingFlag::ColumnSteel) ? Look::RedOxide : Look::WoodA;
    case ObjectKind::FramingSolid:
        return FramingSolidLook(owner, flags);
    default:
        return Look::RedOxide;
    }
}

// Both slots take the texture and colour; a wood grain is shown at its own size.
void Paint(SceneRecord* record, int32_t texture, const RGB16& colour, bool fullSize) {
    record->textureA = record->textureB = texture;
    record->colourA = record->colourB = colour;
    if (fullSize) {
        record->scaleA[0] = record->scaleA[1] = record->scaleB[0] = record->scaleB[1] = 100;
    }
    // The look belongs to the framing view, not to the design: a material dropped on a member must
    // not be written back into the object's fields, nor placed by the object's texture offsets.
    record->textureRefA = record->textureRefB = nullptr;
    record->colourRefA = record->colourRefB = nullptr;
    record->scaleRefA = record->scaleRefB = nullptr;
    std::memset(record->textureTransform, 0, sizeof record->textureTransform);
}

} // namespace

void SetFramingAppearance(SceneRecord* record, PlanObject* owner, PathPoint* point, bool alternate) {
    const Document* doc = g_App.currentDocument;
    if (!record || !owner || !doc || !doc->settings || !doc->settings->ShowFraming) {
        return;
    }
    switch (LookFor(owner, point, alternate)) {
    case Look::Unchanged:
        return;
    case Look::WoodA:
        Paint(record, kWoodGrainA, kWhite, true);
        return;
    case Look::WoodB:
        Paint(record, kWoodGrainB, kWhite, true);
        return;
    case Look::Block:
        Paint(record, kConcreteBlock, kWhite, false);
        return;
    case Look::Foam:
        Paint(record, 0, kWhite, false);
        return;
    case Look::SteelBlue:
        Paint(record, 0, kSteelBlue, false);
        return;
    case Look::ConcreteGrey:
        Paint(record, 0, kConcreteGrey, false);
        return;
    case Look::RedOxide:
        Paint(record, 0, kRedOxide, false);
        return;
    }
}
