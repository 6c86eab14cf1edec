// Part blocks: an object's generated parts or component parts, each part an object tree, between
// a begin and an end tag. Symbols, library objects, edgings and the wall members of the part-block
// style carry them; the transfer's format gives the tags.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;
struct Transfer;

// The tags of both blocks in design files.
constexpr int16_t kPartBlockBeginTag = 217;
constexpr int16_t kPartBlockEndTag = 218;

// The opening style whose members carry generated and component part blocks.
constexpr int16_t kPartBlockStyle = 196;

// The two lists: GeneratedParts and ComponentParts.
enum class PartBlock { Generated = 0, Component = 1 };

// Writes the object's list as a block (nothing for a null object). The reader links each
// part read to the owner: a generated part with LinkSymbolPart, a component part with
// AttachChildObject; a group, which neither list takes, is let go. Without an owner the stream is
// marked damaged. False on damage.
void WritePartBlock(const Transfer& t, PartBlock block, PlanObject* obj);
bool ReadPartBlock(const Transfer& t, PartBlock block, PlanObject* owner, Layer* layer);

// The same blocks in the design stream.
void WriteGeneratedPartsBlock(PlanObject* obj);
void WriteComponentPartsBlock(PlanObject* obj);
void ReadGeneratedPartsBlock(PlanObject* owner, Layer* layer);
void ReadComponentPartsBlock(PlanObject* owner, Layer* layer);
