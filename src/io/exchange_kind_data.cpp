// Which kind data follows an exchange object record, by kind and version: the children of walls,
// decks and roofs, texts and text boxes, imported meshes, cabinet records, the symbol parts and
// third children of edgings, and the paths of custom plants and pictures. The walks are those of
// the design stream in the exchange format.
#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/content_path_fields.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/member_records.h"
#include "io/mesh_blocks.h"
#include "io/object_records.h"
#include "io/part_blocks.h"
#include "io/record_transfer.h"
#include "io/text_records.h"

namespace {

// First versions of the kind data that came after 5000.
constexpr int32_t kCustomPlantsVersion = 7500;
constexpr int32_t kRoofOpeningsVersion = 9000;
constexpr int32_t kCabinetsVersion = 14000;
constexpr int32_t kEdgingPartsVersion = 15000;

} // namespace

void WriteExchangeKindData(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const Transfer t = ExchangeWriteTransfer();
    const int32_t v = t.version;
    switch (obj->Kind) {
    case ObjectKind::Wall:
    case ObjectKind::Deck:
        WriteHostMembers(t, obj);
        break;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        if (v >= kRoofOpeningsVersion) {
            WriteRoofMembers(t, obj);
        }
        break;
    case ObjectKind::RotatedText:
    case ObjectKind::MultiLineText:
        // The font always follows: a reader takes it whether or not the object had one.
        WriteTextRecord(t, obj);
        break;
    case ObjectKind::Group:
        if (obj->Subkind == kSubkindImportedMesh) {
            WriteMeshBlock(t, obj);
        }
        break;
    case ObjectKind::IslandCabinet:
        if (v >= kCabinetsVersion) {
            WriteCabinetBlock(t, obj);
        }
        break;
    case ObjectKind::Edging:
        if (obj->Subkind == kPartBlockStyle && v >= kEdgingPartsVersion) {
            WritePartBlock(t, PartBlock::Generated, obj);
            WritePartBlock(t, PartBlock::Component, obj);
        }
        break;
    case ObjectKind::Plant:
        if (obj->Subkind == kSubkindCustomPlant && v >= kCustomPlantsVersion) {
            WriteContentPath(t, static_cast<const char*>(obj->KindData));
        }
        break;
    case ObjectKind::VistaluxImage:
        // Written as an empty text when there is no picture: a reader always takes the path.
        WriteContentPath(t, static_cast<const char*>(obj->OwnedRecord));
        break;
    default:
        break;
    }
}

void ReadExchangeKindData(PlanObject* obj, Layer* layer) {
    if (!obj || StreamDamaged()) {
        return;
    }
    const Transfer t = ExchangeReadTransfer();
    const int32_t v = t.version;
    switch (obj->Kind) {
    case ObjectKind::Wall:
    case ObjectKind::Deck:
        ReadHostMembers(t, obj, layer);
        break;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        if (v >= kRoofOpeningsVersion) {
            ReadRoofMembers(t, obj, layer);
        }
        break;
    case ObjectKind::RotatedText:
    case ObjectKind::MultiLineText:
        ReadTextRecord(t, obj);
        break;
    case ObjectKind::EmbeddedWindow:
        // A text box of an outside writer comes back as a multi-line text.
        ReadTextWindowRecord(t, obj);
        break;
    case ObjectKind::Group:
        if (obj->Subkind == kSubkindImportedMesh) {
            ReadMeshBlock(t, obj);
        }
        break;
    case ObjectKind::IslandCabinet:
        if (v >= kCabinetsVersion && ReadCabinetBlock(t, obj, layer)) {
            UpdateObjectBoundsAll(obj);
        }
        break;
    case ObjectKind::Edging:
        if (obj->Subkind == kPartBlockStyle && v >= kEdgingPartsVersion &&
            ReadPartBlock(t, PartBlock::Generated, obj, layer)) {
            ReadPartBlock(t, PartBlock::Component, obj, layer);
        }
        break;
    case ObjectKind::Plant:
        if (obj->Subkind == kSubkindCustomPlant && v >= kCustomPlantsVersion) {
            ReadCustomPlantPath(t, obj);
        }
        break;
    case ObjectKind::VistaluxImage:
        ReadPicturePath(t, obj);
        break;
    default:
        break;
    }
}
