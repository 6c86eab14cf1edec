// The workshop's open design: its layer chain, current layer, 2D-profile layer and settings, with
// the windows of its design window. The drawing surface owns it and frees it when it is destroyed.
// Nearly all of the workshop reads the current design through CurrentDocument instead of taking
// it as a parameter; painting and mouse handling switch it to the window they serve.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct DesignSettings;
struct Layer;

struct Document {
    Layer* FirstLayer;           // owned chain; at creation one layer "Untitled Layer"
    Layer* CurrentLayer;         // the active layer (lent from the chain)
    Layer* ProfileLayer;         // owned, never in the chain: the 2D profile
    HWND ToolbarWindow;          // the frame's view toolbar
    DesignSettings* Settings;    // owned
    HWND MiscWindow;             // the design window's button strip
    HWND HorzScrollBar;
    HWND VertScrollBar;
    HWND SizeBox;
    char* FilePath;              // owned; null for a design never saved or opened
};

extern Document* CurrentDocument;
extern HWND CurrentSurface;

// The tool of the tool panes: 200 Pointer, 201 Selection Polygon, 202 Rotate, 203 Skew, 204 Extrude,
// 300-311 the drawing tools, 550-554 the view tools; -1 none (nothing is selected by a hit then).
constexpr int16_t kPointerTool = 200;
constexpr int16_t kNoTool = -1;
extern int16_t CurrentToolId;

// The current document's settings, or null.
DesignSettings* CurrentSettings();

// Multiplies (Scale) or divides (Unscale) by the current design's zoom; unchanged without a
// current design with settings or at zoom 1.
float ScaleFloatByPrintScale(float value);
float UnscaleFloatByPrintScale(float value);

// A new document with its first layer (the localised "Untitled Layer", current), its profile layer
// and its settings; null when memory is short. Nothing is made current.
Document* CreateDocument();

// Frees the document with its layers, profile layer, settings and path. Clears CurrentDocument
// when it is this one.
void FreeDocument(Document* doc);

// Frees every layer of the current document's chain (its first and current layer become none)
// and the shapes of its profile layer.
void FreeDocumentLayers(Document* doc);

// Replaces the document's path by a copy of `path` (null: none).
void SetDocumentPath(Document* doc, const char* path);

// Makes a document and its surface current for the life of the scope and puts the previous
// ones back afterwards.
class CurrentDocumentScope {
  public:
    CurrentDocumentScope(Document* doc, HWND surface);
    ~CurrentDocumentScope();
    CurrentDocumentScope(const CurrentDocumentScope&) = delete;
    CurrentDocumentScope& operator=(const CurrentDocumentScope&) = delete;

  private:
    Document* document_;
    HWND surface_;
};

} // namespace workshop
