// Printing a sheet: its rows cut into pages that fit the page's width and height, drawn on any
// device context, so that the printer, the print preview and a metafile show the same pages.
#pragma once
#include <windows.h>

#include "spreadsheet/sheet.h"

struct SheetPrintOptions {
    bool border;          // a frame around the printed cells
    bool shadows;         // the headers drawn shaded
    bool colour;          // the cells' colours (else black on white)
    bool grid;            // lines between the cells
    bool columnHeaders;
    bool rowHeaders;
    bool dataOnly;        // only rows that hold a value
    int orientation;      // 1 portrait, 2 landscape
};

// Every switch on, portrait.
SheetPrintOptions DefaultSheetPrintOptions();

// Pages the sheet takes on a page of `pageWidth` x `pageHeight` device pixels at `dpi`.
int CountSheetPages(Sheet* sheet, const SheetPrintOptions& options, int pageWidth, int pageHeight, int dpi);

// Draws page `page` (from 0) into `area` of `dc`, whose resolution is `dpi`. False for a page
// beyond the last.
bool DrawSheetPage(Sheet* sheet, HDC dc, const SheetPrintOptions& options, int page, const RECT& area, int dpi);

// Prints every page on a printer's device context as a document named `jobName`. False when the
// device refuses the document (a metafile, say) or a page.
bool PrintSheet(Sheet* sheet, HDC printer, const SheetPrintOptions& options, const char* jobName);
