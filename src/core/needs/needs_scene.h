// What the design model asks of the 3D scene code (view3d module).
#pragma once
#include <cstddef>
#include <cstdint>

struct PlanObject;
struct PlantInfo;

// Unlinks and frees every 3D scene record that belongs to the object; returns 0 when the object
// is null or no scene exists.
int DropObjectSceneRecords(PlanObject* obj);

// Rebuilds the object's 3D scene records while the 3D view is shown; otherwise marks the scene
// stale. Nothing for null.
void RefreshObject3D(PlanObject* obj);

// Builds the 3D records of an object by its kind (a new object, or one whose records were
// dropped). Nothing for null.
void RebuildObject3D(PlanObject* obj);

// The real-world size of one repeat of a library texture (1 to 14999, palette references
// resolved first): both outputs become 100, then the information file's Width and Height (100 when
// the file or a key is missing). Other ids, or a missing output, leave the outputs as they were.
// Each information file is read once: its sizes are kept until the textures are released.
void GetTextureSize(int32_t textureId, int32_t* width, int32_t* height);

// The size a custom texture (id 20000 or more) gives its texture scales, read from its
// information file; 12 for a value the file does not give. For other ids the outputs are left as
// they were. Nothing unless both outputs are given.
void GetCustomTextureSize(int32_t textureId, int32_t* width, int32_t* height);

// Sets the viewport and the camera transform for one frame or accumulation pass of the 3D view.
void SetCameraForPass(double fieldOfView, double aspect, double jitterX, double jitterY, double focus);

// Deletes the OpenGL textures of the current design (every id of its texture table, and every
// texture the loaders have bound since the last release) in the current rendering context. The
// texture-name table frees its names itself.
void ReleaseTextures();

// Rebuilds the current design's whole scene when the 3D view is visible, else marks it stale.
void Rebuild3DScene();

// Rebuilds the 3D geometry of a wall (kind 12) with its attached members; other kinds are
// ignored. Nothing for null.
void RebuildWall3D(PlanObject* wall);
// Rebuilds the 3D records of the object and of its members, at every depth. Nothing for null.
void RebuildObjectTree3D(PlanObject* obj);

// Plant information files (the plant library's and custom plants'), read beside the texture
// library whose file names the scene code owns. They are INI files with one section,
// "Description" ("CommonName", "BotanicalName", "Type", "Propagation", "Water", "SunLight",
// "MaximumGrowthHeight", "SoilType", "Zone1" to "Zone10", "AnnualGrowthRate"). A library plant's
// file is the information file of its texture id; a custom plant's lies beside its picture with
// the extension "qti".
//
// ReadPlantInfoFile reads the file into the record. `path` may name the plant's picture: its last
// three characters become "qti". A name that is missing (or reads "Done") leaves its field as it
// was; missing codes read 0, a missing growth rate 20 and a maximum growth height below 1 becomes
// 72. Nothing when either is null or no design is open.
void ReadPlantInfoFile(PlantInfo* info, const char* path);
// The same from the information file of library plant `plantId` (1 to 14999), with the defaults
// of plants read by id: growth rate 0, maximum growth height 24. Nothing for another id, a null
// record or without an open design.
void ReadPlantInfoById(PlantInfo* info, int32_t plantId);
