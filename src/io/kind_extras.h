// The extras that follow an object record of the design stream, by the object's kind: the members
// of walls, decks and roofs, texts and text windows, imported meshes, cabinet records, part
// blocks, the paths of custom plants and pictures, and the dimension labels of older files. The
// walks themselves serve exchange files too (io/member_records.h, io/text_records.h,
// io/mesh_blocks.h, io/part_blocks.h, io/content_path_fields.h).
#pragma once

struct Layer;
struct PlanObject;

// Writes / reads the extras of the object's kind in the layout of the stream's version. The
// reader reports damage through the stream (EndOfData); what it read stays owned by the object.
void WriteKindExtras(PlanObject* obj);
void ReadKindExtras(PlanObject* obj, Layer* layer);
