// The passes that turn a scene list into OpenGL drawing: the full-quality pass of every frame
// (display filters, stencil holes where records carry cutters, the overlay pass, the floor-by-floor
// cut passes of slabs, cabinets, masked fills and level-matched surfaces, and the translucent
// records last, blended), its interactive twin compiled once into a display list, and the plants
// alone. All do nothing without an open design with settings; they need the rendering context.
#pragma once
#include <cstdint>
#include <vector>

struct SceneRecord;

// The design's 3D display options that hide records (bits of its view flags).
constexpr uint32_t kHideDoorPanels = 0x1;
constexpr uint32_t kHideObjects = 0x2;
constexpr uint32_t kHidePlants = 0x4;
constexpr uint32_t kHideRoofs = 0x8;
constexpr uint32_t kFlatGround = 0x20;
constexpr uint32_t kHideElectrical = 0x80;
constexpr uint32_t kHidePlumbing = 0x100;
constexpr uint32_t kHideHvac = 0x200;

// True when the display options let the full passes draw the record; false for the records the
// floor passes draw or that only shape the stencil.
bool PassesVisibilityFilter(const SceneRecord* record, uint32_t options);

void DrawSceneFaces(SceneRecord* list);
// The frame's own passes (RenderFrame3D) between these two: the first DrawSceneFaces of the plain
// filled styles records its opaque records (the textured drawer's gathered into batches of one
// drawing state, in their order where they meet), and the later ones of the same scene replay
// that, as the passes of an antialiased frame draw the same scene again. The reflections' depth
// renders (flat, their colours masked) and mirrored renders draw between these too, each with its
// own filters; the final renderer's and the picks' drawing stays record by record.
void BeginBatchedFullPasses();
void EndBatchedFullPasses();
void DrawSceneFacesCached(SceneRecord* list);
void DrawPlantBillboardsOnly(SceneRecord* list);

// The records the floor passes draw, each list in the order of the scene list: gathered in one walk
// of the list, which the passes then do not walk again (they go over it floor by floor).
struct FloorPassRecords {
    std::vector<SceneRecord*> cabinetParts;      // kind 136
    std::vector<SceneRecord*> cabinetBoxes;      // kinds 211, 213, 215
    std::vector<SceneRecord*> countertopCutters; // library objects and symbols cut into countertops
    std::vector<SceneRecord*> slabs;
    std::vector<SceneRecord*> slabCutters;       // cut-outs seen from above or below, masks
    std::vector<SceneRecord*> masks;             // kind 171
    std::vector<SceneRecord*> maskedFills;       // kind 173
    std::vector<SceneRecord*> levelRecords;      // solid parts cut at their level
    std::vector<SceneRecord*> levelCutters;
};
void GatherFloorPassRecords(SceneRecord* list, FloorPassRecords* records);
// The same for one record, appended where it belongs (in the order the records are given).
void AddFloorPassRecord(SceneRecord* record, FloorPassRecords* records);

// The floor passes; `fast` draws with the display-list drawers and names records while picking.
void DrawCabinetCutPass(const FloorPassRecords& records, bool fast);
void DrawSlabCutPass(const FloorPassRecords& records, bool fast);
void DrawMaskedFillPass(const FloorPassRecords& records);
void DrawLevelCutPass(const FloorPassRecords& records, bool fast);

// The stencil reference of the next cut, after one was made. It never passes 255, the most an
// 8-bit stencil holds: then the stencil is cleared and the count starts again at 2.
uint32_t AdvanceStencilReference();

// Selection names of records while picking: 0 and 1 are never a record's (1 names the ground).
// Names are handed out from 2 in drawing order and forgotten with ForgetRecordNames.
uint32_t NameOfRecord(SceneRecord* record);
SceneRecord* RecordOfName(uint32_t name);
void ForgetRecordNames();
