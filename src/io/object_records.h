// Plan object records in the design stream: the object header, the point list and, through
// kind_extras.h, the extras of the object's kind. The same records serve design files, templates,
// symbol and cabinet files, undo and recovery files and the private clipboard.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;
struct Transfer;

// Tags of object records.
constexpr int16_t kObjectTag = 200;
constexpr int16_t kOldSideBeginTag = 208;
constexpr int16_t kOldSideEndTag = 209;
constexpr int16_t kAttachedObjectBeginTag = 210;
constexpr int16_t kAttachedObjectEndTag = 211;

// The version the program writes.
constexpr int32_t kCurrentStreamVersion = 11500;

// Longest text field a reader accepts (longer ones are damage).
constexpr int32_t kMaxTextFieldLength = 1 << 20;

// Reads one object record (its tag 200 already read) and returns the finished, regenerated
// object: created on `layer`, appended to it when `link` is set (never a dormer, kind 58).
// Returns null when the record is damaged or cut short (the stream's EndOfData is then set and
// nothing of the record stays in memory), when memory runs out, or when the object is rejected
// (out-of-range or missing points, obsolete kinds, clipboard rules). The read modes of
// stream_modes.h apply.
PlanObject* ReadPlanObject(Layer* layer, bool link);
// The same for a reader that appends many objects to a floor: `floorEnd` is the object it linked
// last (null at first), kept up to date; while it is still the floor's last object the next one
// is linked after it without a walk along the floor.
PlanObject* ReadPlanObjectToFloorEnd(Layer* layer, bool link, PlanObject** floorEnd);

// False for an object a read rejects as out of range: one that is no group and has no points, or
// has a point whose X, Height or Y is beyond a million units either way or not a number.
bool IsObjectInRange(const PlanObject* obj);

// A new, empty object for a record about to be read, with `parent` and on `layer`. Null when
// memory runs out; the stream is then marked damaged (a record has no stored length to skip it by).
PlanObject* CreateObjectToRead(PlanObject* parent, Layer* layer);

// The same for a member of `host`, on the host's layer and appended to its members, so that a
// member cut short is released with its host.
PlanObject* CreateMemberToRead(PlanObject* host);

// The three steps of a record. ReadPointList appends the points it reads to the object.
void ReadObjectHeader(PlanObject* obj);
void ReadPointList(PlanObject* obj);
void WriteObjectHeader(PlanObject* obj);
void WritePointList(PlanObject* obj);

// The header and the point list together, for a member or a label read after its owner's record
// (`layer` is not used: design records read their old side records on the object's own layer).
// PointCount keeps counting the points the object holds, whatever the header stored; PointRows is
// at least 1.
void WriteHeaderAndPoints(PlanObject* obj);
void ReadHeaderAndPoints(PlanObject* obj, Layer* layer);

// The fields of an object header, and of an outline point, in the design stream's layout of the
// transfer's version; the stored serial goes through `serial` (from version 10500), for the
// caller to treat by its read mode. Up to version 10450 this is the whole stored record, which
// the cost estimator's files keep too.
void XferObjectHeaderFields(const Transfer& t, PlanObject* obj, uint32_t* serial);
void XferPointFields(const Transfer& t, PathPoint* point, uint32_t* serial);

// The run of an object header both stream formats store alike: the three colours, line width and
// style, options and the point counts.
void XferObjectDrawing(const Transfer& t, PlanObject* obj);

// The last fields of an object header, the same in both stream formats from the transfer's
// format versions on: reflection, view link and part group, framing, surface materials.
void XferObjectHeaderTail(const Transfer& t, PlanObject* obj);

// The runs of a point record both stream formats store alike: the lock flag, position and
// control points; and the last fields, from the format's framing and surfaces versions on.
void XferPointPlace(const Transfer& t, PathPoint* point);
void XferPointTail(const Transfer& t, PathPoint* point);

// A text field: int32 length, then the bytes without terminator (length 0 for no text).
void WriteTextField(const char* text);

// Reads a text field into a new NUL-terminated block (null for length 0); the caller owns it. A
// length beyond the data marks the stream damaged; so does one above `maxLength`, unless
// `skipTooLong` is set: such a field is then skipped and null returned.
char* ReadTextField(int32_t maxLength, const char* tag, bool skipTooLong = false);

// Reads an int16 tag that must be `tag`; any other value marks the stream damaged. True when it
// was the tag.
bool ReadExpectedTag(int16_t tag);

// Marks the stream as damaged: EndOfData is set and later reads of the run read nothing.
void MarkStreamDamaged();

// True when the current read run met the end of its data or damage.
bool StreamDamaged();

// The readers' warning for a file they cannot accept: "File Error - Unrecognized Format" with
// `text` naming the kind of file, task-modal, no owner.
void ShowUnrecognizedFileMessage(const char* text);

// The readers' warning for a file they cannot accept: "File Error - Unrecognized Format" with
// the design-file text, task-modal, no owner.
void ShowDamagedFileMessage();
