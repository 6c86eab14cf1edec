// The kind-specific records that plan objects own through KindData (and, for cabinets and
// pictures, their OwnedRecord): which record each kind holds, how it is copied for a duplicate
// and how it is released.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// KindData of a dimension (ObjectKind::Dimension): its options and font, and the part object
// (kinds 100 to 108) that shows its label. The link is a reference, never owned.
struct DimensionRecord {
    int16_t Options[2];
    uint8_t Option;
    LOGFONTA Font;
    PlanObject* PartLink;
};

// KindData of a dimension part (kinds 100 to 108) that shows a dimension's label: the label's
// options and the dimension it belongs to (a reference).
struct DimensionLabelRecord {
    int16_t Options[2];
    uint8_t Flag;
    PlanObject* DimensionLink;
};

// KindData of a metafile picture (ObjectKind::MetafilePicture): placement values and the owned
// Windows metafile.
struct PictureRecord {
    int16_t FirstValue;
    int32_t Values[4];
    int16_t LastValue;
    HMETAFILE Metafile;          // owned; null when the picture has none
};

// An image object (a custom plant, a picture) shows its own file through a custom texture id of
// its own: it takes the next one, in Material2 to Material4 and in both materials of every point.
// Nothing for null.
void TakeCustomTextureId(PlanObject* obj);

// Gives `copy` its own copy of the kind record of `source` (by the source's kind): opening,
// cabinet and roof opening records with duplicates of their part objects, texts and fonts,
// pictures with their metafile, cabinet group blocks and imported meshes. An opening copy points
// its section at the copy's host points at the same places; an image object takes a new custom
// texture id. Part copies have the copy as Parent and live only in the record's lists, never on
// the copy's member list. What cannot be allocated stays null. Nothing when either is null or no
// design is open. Only DuplicatePlanObject calls it.
void CopyKindRecord(PlanObject* source, PlanObject* copy);

// Releases the object's kind record and what belongs to it, leaving the object itself alive with
// KindData (and, for cabinets, OwnedRecord and LinkedObject) null. The object's own member list
// is not touched. Nothing for null.
void FreeKindRecord(PlanObject* obj);
