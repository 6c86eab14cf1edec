// The sections of a design file and their readers and writers: the version header, the settings
// block, the floors with their objects and room sets, the add-on data blocks and the elevation
// layer. The same sections make up undo and recovery files, template bodies and the clipboard.
// Every reader and writer works on the current stream and the current design; none of them opens
// or closes a file.
#pragma once
#include <cstdint>


struct DesignSettings;
struct Layer;
struct PlanObject;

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
// topography layer). In clipboard mode it reads the private clipboard's content instead
// (ReadClipboardObjects). Returns true when tag 400 ended it.
bool ReadLayersAndObjects();

// One floor record (its tag already read) as a new layer, appended to the design's floors unless
// the insert mode is set. Null when out of memory (the record is then skipped) or cut short.
Layer* ReadFloorRecord();
void SkipFloorRecord();

// The add-on data blocks up to tag 602, each handed to the design's block list.
bool ReadAddonDataBlocks();

// The elevation view's layer up to tag 400: replaces the design's elevation layer by the one read.
// Its groups and cabinet groups are read with their members, as on a floor.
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

// Group brackets shared by the readers of floors sections, templates, symbol files and the
// clipboard.

// True for the symbol codes whose group's first member is regenerated once the group is read
// (68, 69, 71, 72, 79 to 82, 88, 98, 110, 117 to 123, 146 to 152, 229 to 247).
bool IsCentredSymbolCode(int16_t kind);

// The object a group bracket opens: only a group may; anything else marks the stream damaged and
// gives null.
PlanObject* GroupToOpen(PlanObject* last);

// Makes a detached object the last member of an open group (Parent, Layer of its tree).
void JoinGroup(PlanObject* obj, PlanObject* group);

// Closes a group that was read: its bounds (straight spans), and with `centreSymbols` the
// regeneration of a centred symbol member.
void CloseGroup(PlanObject* group, bool centreSymbols);

// Reads a cabinet group header after tag 206 into the group that opens (`last`), which becomes a
// cabinet group with the header's elevation, or a plain group without a header. Null (the stream
// marked damaged) when `last` is no group.
PlanObject* OpenCabinetGroup(PlanObject* last);

// The objects and group brackets of a floors section, as every reader of one keeps them.
struct ObjectRun {
    PlanObject* last;        // the object read last
    PlanObject* openGroup;   // the group whose members are being read; null between groups
    PlanObject* floorEnd;    // the object the run linked to a floor last (ReadPlanObjectToFloorEnd)
};

// Reads an object record (its tag already read) onto `layer`: linked to it, or as the open group's
// last member. Its texture projection and row lengths are set as a read leaves them. Returns it,
// or null when the record was damaged or rejected.
PlanObject* ReadRunObject(ObjectRun* run, Layer* layer);

// Reads the group tags 202, 203, 206 and 207 of a run; false for any other tag. With
// `dropProtected` a group whose GroupCode is not 0 is deleted with its members when 203 closes it.
bool ReadGroupTag(int16_t tag, ObjectRun* run, bool dropProtected);

// Reads the settings of a file of `version` past: the block of 11500, the image of an older
// version. False (nothing read) for a version the program does not read.
bool SkipSettingsOfVersion(int32_t version);

// A file in the design-file layout read for its body only (templates, symbol files): `path` is
// opened with writing denied to others and loaded whole, its header read and its settings passed
// over, and `readBody` reads on from there. A version the program does not read shows the
// unrecognized-format warning with `unknownVersionText`.
enum class FileBodyRead { NotOpened, UnknownVersion, Read };
FileBodyRead ReadFileBody(const char* path, const char* unknownVersionText, void (*readBody)(void*),
                          void* context);
