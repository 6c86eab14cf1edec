// How a texture id names its files in the texture library: the picture (.QTX) and the information
// file (.QTI) of library textures, the information file of custom textures, the trim textures'
// information and preview files, and the substitute pictures of plants in the top-down and
// wire-frame views. Design files, palettes and catalogs store the ids, so each id keeps naming the
// same file. Library names are matched without regard to case (the file system of the library is
// searched case-insensitively), so "CabinetStyles\BUMPS1.QTX" and "CabinetStyles\Bumps1.QTX" are
// one file.
#pragma once
#include <cstddef>
#include <cstdint>

// The folder of the texture library under the shared data folder, with its separators.
constexpr const char* kTextureFolder = "\\TEXTURES\\";
// The folder of custom textures under the shared data folder, and the stand-by picture in it.
constexpr const char* kCustomTextureFolder = "\\Textures\\CustomTextures\\";
constexpr const char* kStandByTextureName = "NA.QTX";

// Library texture ids 1 to 14999; custom ids from 20000.
constexpr int32_t kFirstLibraryTextureId = 1;
constexpr int32_t kLastLibraryTextureId = 14999;
constexpr int32_t kFirstCustomTexture = 20000;

// For 1 <= id <= 14999: clears `out` and writes the picture's name relative to the texture folder
// ("SKY\SKY1.QTX"); `out` stays empty for an id the library has no picture for. For any other id,
// a null buffer or size 0 nothing is written at all (callers clear the buffer first). A name that
// does not fit in `size` bytes leaves the buffer empty.
void GetTextureQtxPath(int32_t id, char* out, size_t size);

// For 1 <= id <= 14999 with the shared data folder known: the full path of the information file
// (shared data folder, "\TEXTURES\", the relative name with ".QTI"); an id without one gives the
// folder part alone, which names no file. Nothing otherwise. While captureTextureName is set, the
// relative name without its extension is also copied into capturedTextureName.
void GetTextureQtiPath(int32_t id, char* out, size_t size);

// The information file's name relative to the texture folder ("STUCCO\STUCCO11.QTI") for
// 1 <= id <= 14999; false, leaving `out` as it was, for an id without one or a name that does not
// fit in `size` bytes.
bool GetTextureQtiName(int32_t id, char* out, size_t size);

// The information file (".QTI") or the preview picture (".QPV") of a trim texture (ids 100 to
// 104, 200 to 204, 300 to 304, 400 to 404) as a full path; metric designs get the "M" twin. An id
// without a row gives the folder part alone; nothing without a buffer or the shared data folder.
void GetTrimTextureQtiPath(int32_t trimId, char* out, size_t size);
void GetTrimTexturePreviewPath(int32_t trimId, char* out, size_t size);

// The information file (".QTI", a full path) of a library texture (1 to 14999) and of a trim
// texture (100 to 104, 200 to 204, 300 to 304, 400 to 404; the metric twin in a metric design), as
// the texture library names them; the library's lists read the names of their entries from them.
// `out` stays empty for an id without a file name, a missing buffer or without the shared data
// folder.
void GetTextureInformationPath(int32_t textureId, char* out, size_t size);
void GetTrimTextureInformationPath(int32_t trimId, char* out, size_t size);

// The full path of a custom texture picture: the shared data folder, "\Textures\CustomTextures\" and
// the file name as the design's texture table stores it. Returns null with the folder part alone in
// `out` for a missing or empty name, one that would leave the custom textures folder (absolute,
// drive, network or with a ".." part) or a path that does not fit; null, writing nothing, without
// a buffer or the shared data folder.
char* GetCustomTexturePicturePath(const char* fileName, char* out, size_t size);

// For a custom id (20000 and above) named in the current design's texture table: writes the shared
// data folder, "\Textures\CustomTextures\" and the name with its last three characters replaced by
// "QTI", and returns `out`. Returns null, writing nothing, for a smaller id, a missing buffer or
// shared data folder; returns null with the folder part alone in `out` when the design has no name
// for the id, when the name would leave the custom textures folder (an absolute, drive or network
// name, or one with a ".." part), or when the path does not fit in `size` bytes.
char* GetCustomTexturePath(int32_t id, char* out, size_t size);

// The library picture that stands for a plant of this texture id in the aerial top-down view
// (14100 + category) and in the wire-frame style (14060 + category); 0 for an id of 0 or below.
// Ids outside the plant ranges, custom plant pictures among them, count as trees.
int32_t GetTopDownPlantTextureId(int32_t plantTextureId);
int32_t GetWirePlantTextureId(int32_t plantTextureId);

// The library panes turn captureTextureName on around one GetTextureQtiPath call and read the
// texture's name (without extension) from capturedTextureName afterwards.
extern uint8_t captureTextureName;
extern char capturedTextureName[260];

