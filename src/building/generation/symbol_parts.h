// The 3D parts of a free-standing symbol: copies of its code's 3D prototype placed at the symbol.
#pragma once
#include <cstdint>

struct PlanObject;

// A copy of one part of a symbol prototype without the part's own members, moved by the plan
// offset (x, y; null for none), its points selected, linked nowhere: the caller links it or frees
// it. Null for a null part or when it cannot be copied.
PlanObject* CopySymbolPrototypePart(PlanObject* part, const float* offset);

// Copies the parts of the 3D prototype of `code` (each prototype member, then each member of
// those, every copy without members of its own) moved by the plan offset (x, y), and appends them
// deselected to the member's generated parts (its symbol parts). Nothing without an open design,
// a member, an offset or a prototype of that code.
void AddSymbol3DPrototype(PlanObject* member, int16_t code, const float* offset);
