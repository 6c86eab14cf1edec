// The printable paper-model view as the view commands reach it.
#pragma once
#include <windows.h>

#include <cstdint>

struct Document;
struct DesignSettings;

// The template number the last template dialog chose: its label number + 9.
extern int32_t g_templateLabel;

// Enters the paper-model view of the current design: the plan scale code is kept aside, the plan's
// annotations are switched off (they stay off afterwards), the 3D pane shows the walls and roofs
// with their template labels, numbered afresh. Leaving gives the plan scale code back, gives the
// walls their own thickness again and leaves the 3D scene to be rebuilt when next shown. Both do
// nothing without a design with settings.
void ShowFoldariModel();
void HideFoldariModel();

// What entering the paper model switches off in the design's settings: the trace image, automatic
// dimensions, opening callouts, shadows, framing, hidden doors, the see-through style, the flat
// side views and the 3D-mouse flag; the render style becomes textured.
void SwitchOffModelClutter(DesignSettings* settings);

// Numbers the templates: the wall sides of each floor from 10, then each object of the floor one
// number (a roof keeps it beside its record: RoofTemplateNumber), floor after floor. Later edits do
// not renumber.
void NumberFoldariTemplates();
// Rebuilds the 3D records of every wall, roof and freehand roof.
void RebuildFoldari3D();

// The model scale code chosen in the scale dialog: the plan and view zooms follow the ratio of
// the two scales' divisors.
void ApplyModelScaleChoice(DesignSettings* settings, int16_t code);

// The modal model scale dialog; nonzero when confirmed. ApplyFoldariScale applies the material
// thickness and the model scale to every wall and rebuilds the model.
int16_t ShowModelScaleDialog(Document* document);
void ApplyFoldariScale();

// The template prints: each runs the print dialog over `owner`; 1 when there is no design with
// settings or the user cancelled, else 0. The floor template prints g_App.templateFloor.
int PrintAllWallTemplates(HINSTANCE instance, HWND owner);
int PrintAllRoofTemplates(HINSTANCE instance, HWND owner);
int PrintFoldariFloorTemplate(HINSTANCE instance, HWND owner);
int PrintFoldariTemplate(HINSTANCE instance, HWND owner);
int PrintFoldariMaterials(HINSTANCE instance, HWND owner);

// The modal choice of one template to print, and of one template whose materials and colours to
// print; nonzero on "Print...".
int16_t ShowPrintTemplateDialog();
int16_t ShowMaterialColorDialog();
