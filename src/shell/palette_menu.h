// The palette menu of the 3D pane's palette button: switching the active palette, saving it under
// a name, importing and exporting palette files and organising the design's palettes.
#pragma once

// Opens the menu under the palette bar's top right corner and carries out the choice. Nothing
// without the palette bar or a design.
void ShowPaletteMenu();

// "Save Palette As...": the active palette copied into the palette of the name typed (a new one,
// or one replaced after the user agrees), which becomes active. True when it was saved.
bool SavePaletteAs();

// "Import Palette...": a palette file read into the palette named after it (its file name
// without the extension, confirmed in "Palette Name"), which becomes active. A file that cannot be
// read changes nothing. True when it was imported.
bool ImportPalette();

// "Export Palette...": the active palette written to a palette file. True when it was written.
bool ExportPalette();
