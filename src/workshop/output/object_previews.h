// The two side files of a library object, beside its .QOB: the information file (.qod, an INI
// file naming and describing the object) and the preview picture (.qpv, a square 24-bit bitmap of
// the object turned to a three-quarter view), and the saves that write them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace workshop {

struct BitmapPicture;
struct DesignSettings;

// How the previews are taken; the save dialogs and the batch conversion set them.
struct PreviewShotOptions {
    bool autoPreviewShot = true;     // turn the object to the preview angle before the picture
    bool lookingDown = true;
    bool lookingRight = false;
    bool smallPreview = false;       // 50 instead of 128 pixels
    bool componentSave = false;      // the information file gets sizes instead of keywords
    bool previewExportInProgress = false;
    bool shotInProgress = false;     // zoom to fit keeps a narrower margin while set
};
extern PreviewShotOptions g_PreviewShot;

// The search keywords the save dialog took; written into the information file.
extern char g_PreviewKeywords[256];

constexpr int32_t kPreviewSize = 128;
constexpr int32_t kSmallPreviewSize = 50;

// The side file of an object file: its last four characters (".QOB") replaced by `extension`
// (".qpv" or ".qod"); a path of four characters or fewer stays as it is.
std::string SideFilePath(const char* objectPath, const char* extension);

// The sizes of the information file of a component, in whole inches: the extents of all shapes of
// the visible layers, or 12 display units each when there are none. Width, height, depth.
void ComponentSizesInches(const DesignSettings* settings, const float box[6], float sizes[3]);

// The keys of the information file: the design's object name and description, then for
// `forComponent` Width, Height and Depth; otherwise `keywords` under `keywordsKey` ("Keywords" for
// the library save, "KeyWords" for the batch conversion) and Custom/Option = 1. False when a key
// could not be written (the file is read-only, or its folder is gone).
bool WriteObjectInfoFile(const char* infoPath, bool forComponent, const char* keywordsKey, const char* keywords);

// The texts a user gave a library object in its information file; empty for a key that is
// missing or empty, and all empty without the file.
struct ObjectInfoTexts {
    std::string name;
    std::string description;
    std::string keywords;
};
ObjectInfoTexts ReadObjectInfoTexts(const char* infoPath);

// The centre square of a picture of `width` x `height` pixels: its left and top corner and side.
void PreviewSquare(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t* x, int32_t* y,
                   int32_t* side);

// Renders the 3D view once in the preview style and writes its centre square as the preview
// picture (50 pixels with smallPreview, else 128). False when nothing was written.
bool WriteObjectPreview(const char* previewPath);

// Writes the object file, its information file and its preview (with the preview shot when
// autoPreviewShot is on). Nothing is written beside a file that could not be saved.
void ExportObjectPreview(const char* objectPath);

// The batch conversion's side files: the information file (with `keywords`) and the preview as
// asked, the object file and the shot left to the caller. True when everything asked was written.
bool WriteObjectSideFiles(const char* objectPath, bool writePreview, bool writeInfo, const char* keywords);

// Turns the object to the preview angle and back; the exact restore comes from the undo state
// ExportObjectPreview stored first.
void SetUpPreviewShot();
void UndoPreviewShot();

} // namespace workshop
