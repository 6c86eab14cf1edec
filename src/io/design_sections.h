// The sections of a design file and their readers and writers: the version header, the settings
// block, the floors with their objects and room sets, the add-on data blocks and the elevation
// layer. The same sections make up undo and recovery files, template bodies and the clipboard.
// Every reader and writer works on the current stream and the current design; none of them opens
// or closes a file.
#pragma once
#include <cstdint>

struct DesignSettings;
struct Layer;

// Tags of the sections.
constexpr int16_t kFloorTag = 100;
constexpr int16_t kFloorsEndTag = 400;
constexpr int16_t kCabinetRecordGroupTag = 219;
constexpr int16_t kRoomSetTag = 700;
constexpr int16_t kAddonBlockTag = 600;
constexpr int16_t kAddonBlockEndTag = 601;
constexpr int16_t kAddonBlocksEndTag = 602;

// Size of the settings block the program writes.
constexpr int32_t kSettingsBlockSize = 4046;

// Size of a floor record's name in the stream.
constexpr int32_t kFloorNameSize = 256;

// Writers. Each writes into the current stream at the stream's WriteVersion.

// int32 WriteVersion, int16 2.
void WriteFileVersionHeader();

// int32 4046 and the current design's settings block as it lies in memory, with custom texture
// ids stored as their file names (id -1). The design's ids are left as they were.
void WriteDesignSettingsBlock();

// The floors section, honouring the clipboard mode and the SelectionOnly and TemplateMode flags;
// writes nothing at all without a current design or when it has no active floor.
void WriteFloorsAndObjects();

// One floor record: tag 100, the 256-byte name, Visible, Active and Height.
void WriteFloorRecord(const Layer* layer);

// Every add-on data block of the current design (tag 600, id, length, bytes, tag 601), then 602.
void WriteAddonDataBlocks();

// The elevation view's layer, when the design has one, as a floor record with its objects; then,
// always, tag 400.
void WriteElevationLayer();

// Readers. Each reads at the stream's ReadVersion and stops at its end tag, at the end of the data
// or at damage (the stream's EndOfData is then set). The section readers return true when the
// section ended with its own end tag.

// Reads the settings block of a version-11500 file (int32 length and the bytes) into a new record
// with the defaults beyond what the file holds, resets its run-time fields and makes it the current
// design's settings, releasing the old ones. A length beyond the record is damage: the extra bytes
// are skipped, never copied. Returns the new settings, or null (old settings kept) when out of
// memory or the block is cut short.
DesignSettings* ReadDesignSettingsBlock();

// Reads the int32 length and that many bytes and discards them.
void SkipDesignSettingsBlock();

// The floors section up to its tag 400. Objects go to the floor of the last floor record read (in
// insert mode to the current floor, and with the topography mode as well to the design's
// topography layer). Returns true when tag 400 ended it.
bool ReadLayersAndObjects();

// One floor record (its tag already read) as a new layer, appended to the design's floors unless
// the insert mode is set. Null when out of memory (the record is then skipped) or cut short.
Layer* ReadFloorRecord();
void SkipFloorRecord();

// The add-on data blocks up to tag 602, each handed to the design's block list.
bool ReadAddonDataBlocks();

// The elevation view's layer up to tag 400: replaces the design's elevation layer by the one read.
bool ReadElevationLayer();

// The view orientation a floor's name asks for: pitch and yaw in degrees and the ViewPlane code.
struct FloorViewOrientation {
    float pitch;
    float yaw;
    int16_t viewPlane;
};
FloorViewOrientation OrientationOfFloorName(const char* name);

// Sets the plan view's rotation and the current design's ViewPlane.
void SetViewOrientation(const FloorViewOrientation& orientation);
