// The printable paper-model view as the view commands reach it.
#pragma once
#include <windows.h>

#include <cstdint>

// Leaves the paper-model view: for now only its flag in the current design is cleared (see
// PENDING.md).
void HideFoldariModel();

struct Document;

// Enters the paper-model view of the current design.
void ShowFoldariModel();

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
