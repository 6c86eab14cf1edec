// The DXF/DWG export run and the save dialog of its target (the import's open dialog and both
// dialog procedures are declared with the other imports, exchange/design_imports.h).
#pragma once
#include <windows.h>

// The unit choices of the import, in the order of its list: the scale (twice the inches of one
// unit) the converter multiplies the drawing's coordinates by.
constexpr int kDxfUnitCount = 6;
extern const char* const kDxfUnitNames[kDxfUnitCount];
extern const double kDxfUnitScales[kDxfUnitCount];
// The scale of an export: metres for a metric design, else inches.
double DxfExportScale();

// The save dialog of the export: "Export DXF Design" with "DXF Files (*.dxf)", or the DWG forms,
// asking before replacing a file; `path` (260 characters) holds the suggested name and gets the
// chosen one. Non-zero when a name was chosen.
int ChooseExportDxfFile(HWND owner, char* path, int dxf);

// Draws every layer of the design once more with the export mode on, so that the drawers report
// their figures into a new exchange file at `exchange`, then has the converter write `target` in
// `format` (0 DXF, 1 DWG) and `version` (0 R12, 1 R14, 2 2000, 3 2004) at `scale`. `folder` is the
// temporary folder. False when the exchange file could not be written or the converter failed;
// the caller says so.
bool ExportDxfDwg(const char* folder, const char* exchange, const char* target, int format, int version,
                  double scale);
