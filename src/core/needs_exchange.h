// What the design model asks of the image and exchange code (exchange module).
#pragma once
#include <windows.h>

#include <cstdint>

// Draws an image file through GDI+ stretched into the rectangle: at (x, y) for placement 0,
// centred on (x, y) for placement 1. `cache` keeps the decoded picture for the next call.
void DrawImageFileStretched(HDC dc, int x, int y, int width, int height, const char* path, int placement,
                            int cache);

// The exchange integer primitives: the value's bytes pass through the current design stream in
// little-endian order. WriteInt16 writes the low 16 bits of its value. The readers return 0 (and
// leave the stream's EndOfData set) at the end of the data.
void WriteInt16(int32_t value);
void WriteInt32(int32_t value);
int32_t ReadInt32();
int16_t ReadInt16();

// An object serial for an object read from a version-10700 file: the requested serial when it is
// not 0, below the design's NextObjectId, carried by no object of the design and handed out by no
// earlier call of the same read; otherwise NextObjectId, which then advances. The requested serial
// unchanged without a design.
uint32_t AllocObjectId(uint32_t requested);

// The same for point serials, against NextPointId and the points of every object, those of the
// object being read included.
uint32_t AllocPointId(uint32_t requested);

// Bracket a read of objects: the serials taken are gathered once, at the read's first request, and
// kept until the outermost read ends. Reads nest; every begin needs its end.
void BeginObjectSerialRead();
void EndObjectSerialRead();

// Stores an add-on's private data in the current design, which owns `bytes` from then on: id 101
// keeps nothing, a block with the same id takes the new bytes, otherwise a block is appended.
void SetAddonDataBlock(void* bytes, int32_t size, int32_t addonId);

// Frees the current design's add-on data blocks with their bytes and empties the list.
void FreeAddonDataBlocks();

// Frees the current design's add-on categories and empties the list.
void FreeAddonCategories();

struct Layer;
struct PlanObject;

// Reads one exchange object record (its tag already read) with its members and points onto
// `layer`, appended to it when `link` is set, and regenerates it. Null on damaged data (the
// stream's EndOfData is then set) or when out of memory.
PlanObject* ReadExchangeObject(Layer* layer, bool link);

// True when the object's outermost group is a group that the add-on of that id made (117: the
// detail add-on, 123: the 2D symbols add-on); false for null.
bool IsInAddonGroup117(const PlanObject* obj);
bool IsInAddonGroup123(const PlanObject* obj);
