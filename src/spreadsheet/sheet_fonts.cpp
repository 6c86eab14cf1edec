// Fonts of a sheet: the table of font descriptions its cells point into, the handles made from
// them, and the measures taken in the default font (the width unit of columns, the row height).
#include <cstring>

#include "spreadsheet/sheet_private.h"

namespace {

constexpr size_t kMaxSheetFonts = 32000;
// Measures used when no device context can be had.
constexpr double kFallbackCharacterWidth = 7.0;
constexpr int kFallbackRowHeight = 18;
// Room above and below the text of a row.
constexpr int kRowPadding = 4;

// The same font always compares equal: the bytes after the face name's terminator are zeroed.
LOGFONTA NormalisedFont(const LOGFONTA& font) {
    LOGFONTA result = font;
    char face[LF_FACESIZE];
    memcpy(face, font.lfFaceName, LF_FACESIZE);
    face[LF_FACESIZE - 1] = 0;
    memset(result.lfFaceName, 0, LF_FACESIZE);
    strcpy(result.lfFaceName, face);
    return result;
}

void MeasureDefaultFont(Sheet* sheet) {
    sheet->characterWidth = kFallbackCharacterWidth;
    sheet->rowHeight = kFallbackRowHeight;
    HDC dc = GetDC(nullptr);
    if (!dc) {
        return;
    }
    HGDIOBJ previous = SelectObject(dc, SheetFontHandle(sheet, sheet->defaults.font));
    // The width unit is a digit's width, measured on four of them; average character widths differ
    // between the fonts that stand in for one another.
    SIZE digits;
    if (GetTextExtentPoint32A(dc, "8888", 4, &digits) && digits.cx > 0) {
        sheet->characterWidth = digits.cx / 4.0;
    }
    TEXTMETRICA metrics;
    if (GetTextMetricsA(dc, &metrics) && metrics.tmHeight > 0) {
        sheet->rowHeight = metrics.tmHeight + kRowPadding;
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
}

} // namespace

LOGFONTA DefaultSheetFont() {
    LOGFONTA font = {};
    if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font) != sizeof font) {
        font = {};
        font.lfHeight = -11;
        font.lfCharSet = ANSI_CHARSET;
        strcpy(font.lfFaceName, "Arial");
    }
    return NormalisedFont(font);
}

int16_t InternSheetFont(Sheet* sheet, const LOGFONTA& font) {
    LOGFONTA normal = NormalisedFont(font);
    for (size_t i = 0; i < sheet->fonts.size(); ++i) {
        if (memcmp(&sheet->fonts[i], &normal, sizeof normal) == 0) {
            return static_cast<int16_t>(i);
        }
    }
    if (sheet->fonts.size() >= kMaxSheetFonts) {
        return -1;
    }
    sheet->fonts.push_back(normal);
    sheet->fontHandles.push_back(nullptr);
    return static_cast<int16_t>(sheet->fonts.size() - 1);
}

HFONT SheetFontHandle(Sheet* sheet, int fontIndex) {
    if (fontIndex < 0 || fontIndex >= static_cast<int>(sheet->fonts.size())) {
        fontIndex = 0;
    }
    if (sheet->fontHandles.size() < sheet->fonts.size()) {
        sheet->fontHandles.resize(sheet->fonts.size(), nullptr);
    }
    if (!sheet->fontHandles[fontIndex]) {
        sheet->fontHandles[fontIndex] = CreateFontIndirectA(&sheet->fonts[fontIndex]);
    }
    return sheet->fontHandles[fontIndex] ? sheet->fontHandles[fontIndex]
                                         : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void ReleaseSheetFontHandles(Sheet* sheet) {
    for (HFONT& font : sheet->fontHandles) {
        if (font) {
            DeleteObject(font);
            font = nullptr;
        }
    }
}

void ForgetSheetMeasures(Sheet* sheet) {
    sheet->characterWidth = 0;
    sheet->rowHeight = 0;
}

double SheetCharacterWidth(Sheet* sheet) {
    if (sheet->characterWidth <= 0) {
        MeasureDefaultFont(sheet);
    }
    return sheet->characterWidth;
}

int SheetRowHeight(Sheet* sheet) {
    if (sheet->rowHeight <= 0) {
        MeasureDefaultFont(sheet);
    }
    return sheet->rowHeight;
}
