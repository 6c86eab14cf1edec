// Writing exchange records as a drawing file in text form, of one of four versions, with the
// tables, blocks and objects each version expects.
#pragma once
#include <string>
#include <vector>

#include "dxf_converter/exchange_entities.h"

namespace dxf_converter {

// The versions by the index the design program passes: 0 R12, 1 R14, 2 2000, 3 2004.
enum class DxfVersion { R12 = 0, R14 = 1, R2000 = 2, R2004 = 3 };

// The version's name in the file's header ($ACADVER).
const char* VersionName(DxfVersion version);

// The whole file. Coordinates and text heights are divided by `scale`, which also names the
// drawing's unit where the version has a field for it (2 inches, 78.74 metres and the others the
// import offers).
std::string WriteDxfText(const std::vector<ExchangeEntity>& entities, double scale, DxfVersion version);

} // namespace dxf_converter
