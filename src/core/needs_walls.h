// What the design model asks of the wall tools (plan module).
#pragma once

// Default size of new wall accessories, in inches (2 at start, 5 cm after metric defaults).
extern float AccessoryDefaultSize;

struct PlanObject;

// Regeneration of the generated geometry of wall-tool objects after they changed or were read:
// a wall with its attachments, the side strips of floors, cut-outs and cabinets, pathways, decks,
// the attachments of freehand roofs, and the outline and mesh children of pictures and generated
// meshes.
void RegenerateWall(PlanObject* wall);
void RegenerateSideStrips(PlanObject* obj);
void RegeneratePathway(PlanObject* pathway);
void RegenerateDeck(PlanObject* deck);
void RegenerateRoofAttachments(PlanObject* roof);
void RegenerateChildOutline(PlanObject* obj);
void RegenerateChildMesh(PlanObject* obj);

// Fits every door, window and other attachment of the wall to the wall's segments again.
void FitWallAttachments(PlanObject* wall);
