// The 3D parts of a wall symbol: copies of its symbol code's 3D prototype, wearing the surface
// choices of the parts they replace, stretched to the record's size for the plumbing fixtures,
// turned to the wall and set against its face.
#pragma once

struct PlanObject;

// Rebuilds the symbol's parts (its GeneratedParts). Wall dimensions keep theirs; a placed custom
// component is rebuilt from its file; a code without a prototype keeps the old parts. Nothing
// without a record naming its section or an open design.
void RegenerateWallSymbolParts(PlanObject* symbol);

// True for a plumbing fixture placed as a custom component (record style 196) that has its parts:
// they come from its component file and are stored with the design.
bool IsPlacedCustomComponent(const PlanObject* symbol);
