// The paint catalogs: named colours delivered as INI files under the library's Paint folder. One
// reader serves every program that names paints (the library pane, the Paint Chooser, the eye
// dropper, the estimate's paint names).
//
// PaintCat.ini in the library folder lists them in the common catalog layout: [Paint] "<n>Paint"
// names category n and "<n>PaintDirectory" gives its folder under Paint\; a section named for the
// category lists its sub-categories ("<m><name>", "<m><name>Directory"). A sub-category's paint
// file is Paint\<folder>\<sub-folder>\<sub-category name>.ini, a category without any its
// Paint\<folder>\<folder>.ini. A paint file's [CategoryInfo] CatID identifies it (0 or missing: not
// a catalog) and its [PaintInfo] gives paint k as Red-k, Green-k, Blue-k and Name-k; a missing
// Red-k means there is no paint k, a missing green or blue reads 0.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The highest paint number a library listing reads.
constexpr int kMostPaintNumber = 421;
// A catalog name is read with room for this many characters and its end.
constexpr int kPaintTextSize = 250;

struct CatalogPaint {
    int number;                  // k of Red-k
    int16_t red, green, blue;
    bool named;                  // Name-k is present
    std::string name;
};

struct PaintFileContents {
    int categoryId = 0;          // [CategoryInfo] CatID
    std::vector<CatalogPaint> paints;   // the paints present, by increasing number
};

// Reads a paint file's id and its paints numbered 1 to `lastNumber`. The paint section is read
// whole at once: a file holds hundreds of paints of four keys each.
PaintFileContents ReadPaintFile(const char* path, int lastNumber);

// The first *.INI that the file system returns in Paint\<folder> of the library: its full path and
// its file name. False without a library folder, for a folder that would leave Paint\, or when the
// folder holds no such file.
bool FirstPaintFile(const char* folder, std::string* path, std::string* fileName);

// A paint file PaintCat.ini names, with its paint category (folder, or folder and sub-folder joined
// by a backslash, relative to Paint\).
struct PaintCatalogFile {
    std::string path;
    std::string category;
};

// The paint files of the catalog of the library folder `root`, in catalog order. Categories and
// sub-categories without a folder, or whose folder would leave Paint\, are skipped.
std::vector<PaintCatalogFile> ListPaintCatalogFiles(const char* root);

// The number of paints of the folder's first paint file; 0 without one or when its CatID is not
// positive.
int CountPaints(const char* folder);

// A paint of a catalog file with exactly this colour (channels 0..255), searched by increasing
// number; the first such paint that is named wins. `position` is its 1-based place among the
// file's paints, the numbering of the library listing.
struct PaintMatch {
    std::string path;            // the paint file
    std::string category;        // relative to Paint\, as the library lists it
    std::string name;
    int number = 0;
    int position = 0;
};

// Looks the colour up in the catalog whose CatID is `categoryId`: false at once for a marker other
// than -1 (not a catalog paint), a category id below 1 or without a library folder. When the
// catalog file is found but holds no named paint of the colour, `match` still receives its path and
// category (its name and numbers stay empty) and the search goes on with the next file.
bool FindCatalogPaint(int red, int green, int blue, int marker, int categoryId, PaintMatch* match);

// The paint file a stored name refers to (relative to Paint\): false for one that leaves Paint\.
bool PaintFileOfName(const char* relative, char* path, size_t size);
