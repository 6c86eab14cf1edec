// Custom components: object files of the component libraries whose 2D and 3D objects stand in for
// a plumbing fixture on a wall, a free-standing heating unit or ceiling fan, or an edging's block.
// A component's 3D parts hang on the object's GeneratedParts list, its 2D parts on its
// ComponentParts list (for a free-standing unit: the group's members and its first member's parts).
#pragma once
#include <cstdint>

struct PlanObject;

// One component library: its library category, the bar mode its list shows in, the object codes
// it serves (wall symbol subkinds, free-standing symbol codes, or 24 for edging) and the caption of
// the undo step that changes the selection's component.
struct ComponentFamily {
    int16_t category;
    int16_t barMode;
    int16_t firstCode, lastCode;
    const char* undoCaption;
};

// The family of a bar mode (18 to 27), of a library category, or of an object code; null for any
// other.
const ComponentFamily* ComponentFamilyOfMode(int16_t barMode);
const ComponentFamily* ComponentFamilyOfCategory(int16_t category);
const ComponentFamily* ComponentFamilyOfCode(int32_t code);

// Whether a new object of `code` takes the component chosen for its family: the library bar lists
// that family's components and one of them is remembered as chosen.
bool ComponentChosenFor(int32_t code);

// Reads a workshop object file into the object: its 3D objects become the object's GeneratedParts
// (deselected), its 2D objects its ComponentParts, centred on x 0 and, by the object's kind, on
// plan y 0 (edging and the symbols that stand free) or with their back on y 0 (fixtures on walls).
// Every 3D point keeps its height as its base height (Elevation) and the parts start unturned.
// False when the file cannot be opened (no message), for a file of another version or a damaged
// one (the unrecognized-format message), or without a design and plan view.
bool LoadWorkshopObjectFile(const char* path, PlanObject* obj);

// Gives a plumbing fixture on a wall (wall symbol of codes 90 to 97 with its record) the component
// chosen in the library bar: record style 196, the file's parts, its Width and Depth (and a sink's
// Elev, else the countertop under it) from the information file, its name and green text. A file
// without 2D or 3D objects is refused with a message and the fixture goes back to its standard
// symbol (style 0, no parts). True when the fixture took the file.
bool ApplySelectedComponentFile(PlanObject* symbol);

// Places a custom fixture's 3D parts on its wall: the last placement is undone (the turn stored in
// the first part, the base heights), with `flip` the 2D and 3D parts are mirrored left to right,
// then the parts are scaled to the record's width and depth, turned to the wall section and its
// side, set against the face at the record's offset and raised by the floor depth and elevation.
// Placing again gives the same parts. Nothing for an object without a record or parts.
void RegenerateCustomComponent(PlanObject* symbol, int flip);

// Gives a free-standing unit's group (a ceiling fan, water heater, furnace, air conditioner or heat
// pump) the chosen component: its members become copies of the file's 2D objects, in the old
// symbol's place, the first member holding copies of the 3D objects, turned to the member's
// rotation. False, with the group as it was, without a chosen file or when the file lacks 2D or 3D
// objects (after the message).
bool ReplaceCustomComponent(PlanObject* group);

// Puts the 3D parts of a free-standing unit's member (kinds 88, 98, 121 to 123) back on the middle
// of its outermost group and turns them to the member's rotation, then rebuilds its 3D view.
void CenterComponentChildren(PlanObject* obj);

// Gives one edging the custom edging file chosen in the library bar: its block's 2D and 3D parts
// (mirrored when its face is flipped), its block sizes from the 3D extent (spacing kept at no less
// than minus half the width), its name, green text and Vary Heights. A file without 2D or 3D
// objects is refused with a message and the edging kept. True when it took the file.
bool LoadCustomEdgingFile(PlanObject* edging);

// A negative spacing that reaches past half the block width (overlapping blocks would pass each
// other's middles) becomes minus half the width.
void ClampEdgingSpacing(PlanObject* edging);

// The chosen component's [Description] Width and Depth (24 when missing), in inches. False, with
// the sizes left, when none is chosen ("Cannot find a custom component file.").
bool GetSelectedComponentSize(float* width, float* depth);

// The library bar's pressed component applied to every selected object of the family the bar
// shows, with one undo step (the family's caption) when any changed; the panel is refilled.
// Returns how many changed.
int ChangeCustomComponentType();

// Frees a fixture's component parts and sets its record's style back to 0.
void ClearComponentParts(PlanObject* obj);

// Mirrors every point of the list's objects across the line axis = centre (kAxisX or kAxisY),
// tangents too, and refreshes their bounds and texture projection.
void MirrorPartList(PlanObject* parts, int axis, float centre);
