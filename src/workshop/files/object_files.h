// Object files: the one storage format of the workshop, for the .QOB files the user saves and
// opens, the exchange file handed between the design program and the workshop, the undo slots and
// the copy buffer. A header (version 10000..10004 and sub-version 2), the settings block (a raw
// little-endian image of the settings record, 680/2358/2876/2880 bytes by version), tagged layer,
// shape and group records ended by tag 400, and from 10004 a trailer byte that may announce the
// design's palettes and colour table. Everything but the settings block and the two mapping
// rectangles of a shape is big-endian, through the design model's byte stream.
#pragma once
#include <cstdint>

namespace workshop {

struct Layer;
struct PlanObject;

constexpr int16_t kLayerTag = 100;
constexpr int16_t kProfileLayerTag = 101;
constexpr int16_t kShapeTag = 200;
constexpr int16_t kGroupBeginTag = 202;
constexpr int16_t kGroupEndTag = 203;
constexpr int16_t kEndTag = 400;

// Custom texture ids start here; lower ids are library textures (or palette references).
constexpr int32_t kFirstCustomTexture = 50000;

// The reader's and writer's working state, one set for the process.
struct ObjectFileState {
    int32_t writeVersion;        // 10004 unless an export or the host's start-up option chose an older one
    int32_t lastLoadedVersion;   // of the last file LoadObjectFile opened, also when it was refused
    bool mergeMode;              // a read adds the file's shapes to the design (the exchange file at start)
    bool snapshotMode;           // undo slots and the copy buffer: nested groups and far shapes kept
    bool resolvePalettes;        // palette references are replaced by what their entries hold
    bool saving;                 // SaveObjectFile: points are written detectable and unlocked
};
extern ObjectFileState g_ObjectFiles;

// The reader's merge flag: set, an opened file's shapes join the current design.
bool& ObjectReadMergeMode();

// Settings block size of a version.
int32_t SettingsSizeOfVersion(int32_t version);

// About the bytes of the current design's object file, so that its buffer is made at once.
int32_t ExpectedObjectFileBytes();

// Writes the current design to `path` as an object file of writeVersion: written whole beside the
// target first, every write checked, then put in its place; on any failure the old file stays.
// keepPalette (only for the file handed back to the host) keeps palette references; every other
// save resolves them. False without a current design or when the file cannot be written whole.
bool SaveObjectFile(const char* path, bool keepPalette);

// Reads an object file into the current design. Normally the design's layers, profile shapes and
// settings are replaced and command 5179 goes to the frame; in merge mode the shapes go into the
// current layer (profile shapes into the profile layer), the file's settings are dropped and the
// read shapes are selected. A version 10005..30999 shows "File Error - Unrecognized Version",
// any other outside 10000..10004 "File Error - Unrecognized Format". False without a design or
// drawing surface, for a file that cannot be opened (no message), a refused version, or when the
// design has no current layer afterwards.
bool LoadObjectFile(const char* path);

// The parts of a file on the current stream, for the undo slots: header (writeVersion, 2), the
// settings block of writeVersion's size, and the record section.
void WriteObjectHeader();
void WriteObjectSettings();
void WriteObjectRecords();

// Reads the settings block of the stream's read version: a default record with the block read over
// it (a length of 0 or less reads nothing). In merge mode it is dropped; otherwise it replaces the
// current design's settings. False when the stream ended inside the block.
bool ReadSettingsBlock();

// Reads the record section up to tag 400 or the end of the data into the current design.
void ReadObjectRecords();

// Numbers the top-level shapes of every layer from 1, members taking their top shape's number.
void AssignGroupNumbers();

// True when a point of the shape lies beyond +-32000 on any axis.
bool IsShapeOutOfRange(const PlanObject* shape);

// Rebuilds groups from the group numbers of the top-level shapes (after the exchange file).
void RegroupByGroupNumber();

// Texture references: a plain int32 below 50000; a custom texture as -1, its name's length and
// its bytes. The reader registers a name it does not know under a new custom id.
void WriteMaterialRef(int32_t id);
int32_t ReadTextureReference();

} // namespace workshop
