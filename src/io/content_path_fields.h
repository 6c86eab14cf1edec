// The path fields of object records: the picture file of a picture object and the plant file of a
// custom plant, in the format of the transfer. Both readers hold a path to the rule of
// io/content_paths.h.
#pragma once
#include <cstdint>

struct PlanObject;
struct Transfer;

// Longest custom plant path a field may hold; a longer one is passed over (the stream stays in
// step, the object keeps no path) or is damage, as the format says. Picture paths take the
// format's own limit.
constexpr int32_t kMaxContentPath = 2048;

// Longest custom plant name (the part after its folder) a design file may give; a longer one is
// left out.
constexpr int32_t kMaxCustomPlantName = 511;

// A path field: the text, or length 0 for none.
void WriteContentPath(const Transfer& t, const char* path);

// Reads a picture's path into its OwnedRecord. A picture with a path takes a custom texture of
// its own; one without (none stored, too long, or refused) changes nothing.
void ReadPicturePath(const Transfer& t, PlanObject* picture);

// Reads a custom plant's path into its KindData and gives the plant a custom texture of its own.
// Where the format keeps custom plants in the library, only the name after the stored path's
// custom plants folder is kept, under this machine's library (nothing is read without a known
// library); else the path is kept as it is, when the rule accepts it.
void ReadCustomPlantPath(const Transfer& t, PlanObject* plant);
