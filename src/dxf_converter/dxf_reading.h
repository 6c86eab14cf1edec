// Reading a drawing file's text form into exchange records: what the plan can hold of each entity
// of the model space, blocks exploded, in the design's plan units.
#pragma once
#include <string>
#include <vector>

#include "dxf_converter/exchange_entities.h"

namespace dxf_converter {

// Inserts nested deeper than this are left out: a block that inserts itself ends here.
constexpr int kMostInsertDepth = 16;

// The entities of `text` (the whole file) with every coordinate and text height times `scale`.
// False when the text is not a drawing file in text form (a binary one included); the entities
// read before a damaged part are kept.
bool ReadDxfText(const std::string& text, double scale, std::vector<ExchangeEntity>* entities);


} // namespace dxf_converter
