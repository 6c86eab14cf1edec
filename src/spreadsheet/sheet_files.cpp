// The sheet file: a signature and version, the sheet-wide settings, the tables of cell types and
// fonts, the columns, then every cell that holds a value or formatting of its own. Every value is
// little-endian; texts are a uint32 length and their bytes.
#include "spreadsheet/sheet_files.h"

#include <cmath>
#include <cstring>

#include "spreadsheet/sheet_private.h"
#include "spreadsheet/sheet_window.h"

namespace {

// Turns a Sheet into one flat run of bytes and back, and carries those bytes to and from disk.
// WriteSheetBytes appends the fields through Writer in a fixed order and ReadSheet takes them
// through Reader in that same order, so these two and the font and type pairs must change
// together. Loading fills a separate Sheet and swaps it in only once the end mark has matched.
// What the bytes do not hold, such as the formula index and the formula results, is worked out
// after the swap.
const char kSignature[6] = {'D', 'S', 'H', 'E', 'E', 'T'};
const char kEndMark[4] = {'D', 'E', 'N', 'D'};
// ReadSheet accepts this number and no other, so a change to the layout needs a new number.
constexpr uint16_t kVersion = 1;
// Longest text Reader::Text accepts, 1 MiB; a larger length counts as damage.
constexpr uint32_t kMaxText = 1u << 20;
// LoadSheetFile refuses anything above 256 MiB. The limit also keeps the size within the DWORD
// that ReadFile takes.
constexpr size_t kMaxFileSize = size_t(256) << 20;

// Grows the byte buffer one value at a time. Wider integers are split by shifts, low part first,
// so the result does not depend on the processor's byte order: U16(0x1234) appends 0x34, then
// 0x12.
class Writer {
public:
    std::vector<uint8_t> bytes;

    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F64(double v) {
        uint64_t bits;
        // Copies the bit pattern rather than converting the value, so each double comes back
        // exactly as it was.
        memcpy(&bits, &v, sizeof bits);
        U32(static_cast<uint32_t>(bits));
        U32(static_cast<uint32_t>(bits >> 32));
    }
    void Raw(const void* data, size_t size) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    void Text(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        Raw(text.data(), text.size());
    }
};

// Reads stop at the end of the data: every later read gives 0 and `ok` stays false.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : p_(data), left_(size) {}
    bool ok = true;

    // Copies `size` bytes and moves on, or zeroes `out` and clears `ok`. Since the output is
    // filled either way, callers can read a run of fields and test `ok` once at the end.
    bool Take(void* out, size_t size) {
        if (!ok || size > left_) {
            ok = false;
            memset(out, 0, size);
            return false;
        }
        memcpy(out, p_, size);
        p_ += size;
        left_ -= size;
        return true;
    }
    uint8_t U8() {
        uint8_t v;
        Take(&v, 1);
        return v;
    }
    uint16_t U16() {
        uint8_t b[2];
        Take(b, 2);
        return static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    uint32_t U32() {
        // The low half is read in a statement of its own: the operands of | have no fixed order of
        // evaluation, so two reads in one expression could swap the halves. F64 does the same.
        uint32_t low = U16();
        return low | (static_cast<uint32_t>(U16()) << 16);
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    double F64() {
        uint64_t low = U32();
        uint64_t bits = low | (static_cast<uint64_t>(U32()) << 32);
        double v;
        memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::string Text() {
        uint32_t length = U32();
        // The length is tested before the string is built, so a damaged length can neither read
        // past the data nor ask for a huge allocation.
        if (!ok || length > kMaxText || length > left_) {
            ok = false;
            return std::string();
        }
        std::string text(reinterpret_cast<const char*>(p_), length);
        p_ += length;
        left_ -= length;
        return text;
    }
    size_t Left() const { return left_; }

private:
    const uint8_t* p_;
    size_t left_;
};

// Writes 60 bytes: five 32-bit values, eight single bytes and the 32-byte face name, which goes
// out at full length with no length in front.
void WriteFont(Writer& out, const LOGFONTA& font) {
    out.I32(font.lfHeight);
    out.I32(font.lfWidth);
    out.I32(font.lfEscapement);
    out.I32(font.lfOrientation);
    out.I32(font.lfWeight);
    out.U8(font.lfItalic);
    out.U8(font.lfUnderline);
    out.U8(font.lfStrikeOut);
    out.U8(font.lfCharSet);
    out.U8(font.lfOutPrecision);
    out.U8(font.lfClipPrecision);
    out.U8(font.lfQuality);
    out.U8(font.lfPitchAndFamily);
    out.Raw(font.lfFaceName, LF_FACESIZE);
}

LOGFONTA ReadFont(Reader& in) {
    LOGFONTA font = {};
    font.lfHeight = in.I32();
    font.lfWidth = in.I32();
    font.lfEscapement = in.I32();
    font.lfOrientation = in.I32();
    font.lfWeight = in.I32();
    font.lfItalic = in.U8();
    font.lfUnderline = in.U8();
    font.lfStrikeOut = in.U8();
    font.lfCharSet = in.U8();
    font.lfOutPrecision = in.U8();
    font.lfClipPrecision = in.U8();
    font.lfQuality = in.U8();
    font.lfPitchAndFamily = in.U8();
    in.Take(font.lfFaceName, LF_FACESIZE);
    // The name comes from the file and may lack a terminator, while CreateFontIndirectA expects
    // one.
    font.lfFaceName[LF_FACESIZE - 1] = 0;
    return font;
}

void WriteType(Writer& out, const SheetCellType& type) {
    out.U8(static_cast<uint8_t>(type.kind));
    out.U8(static_cast<uint8_t>(type.align));
    out.U8(static_cast<uint8_t>(type.verticalAlign));
    out.U8(type.integerDigits);
    out.U8(type.decimals);
    out.U8(type.separators ? 1 : 0);
    out.U8(static_cast<uint8_t>(type.currencySign));
    out.U8(static_cast<uint8_t>(type.decimalSign));
    out.U8(static_cast<uint8_t>(type.thousandsSign));
    out.F64(type.minimum);
    out.F64(type.maximum);
}

// Fills `type` even when it returns false, so the caller must drop the result then. The three enum
// values are held as plain bytes until the return line checks them. NaN limits are refused, since
// every ordering comparison with NaN is false; infinite ones pass.
bool ReadType(Reader& in, SheetCellType* type) {
    uint8_t kind = in.U8();
    uint8_t align = in.U8();
    uint8_t vertical = in.U8();
    type->integerDigits = in.U8();
    type->decimals = in.U8();
    type->separators = in.U8() != 0;
    type->currencySign = static_cast<char>(in.U8());
    type->decimalSign = static_cast<char>(in.U8());
    type->thousandsSign = static_cast<char>(in.U8());
    type->minimum = in.F64();
    type->maximum = in.F64();
    type->kind = static_cast<SheetCellKind>(kind);
    type->align = static_cast<SheetAlign>(align);
    type->verticalAlign = static_cast<SheetVerticalAlign>(vertical);
    return in.ok && kind <= 2 && align <= 2 && vertical <= 2 && type->decimals <= 9 && type->integerDigits <= 15 &&
           !std::isnan(type->minimum) && !std::isnan(type->maximum);
}

// True for a cell that needs no record. WriteSheetBytes asks this both when counting and when
// writing, so the count and the records agree. Text and number are not looked at, because they are
// saved only for a cell whose value is not Empty.
bool IsPristine(const SheetCell& cell) {
    return cell.value == SheetValue::Empty && cell.lock == SheetLock::Inherit && cell.type < 0 && cell.font < 0 &&
           cell.background == CLR_INVALID && cell.foreground == CLR_INVALID;
}

bool InCountRange(int32_t value, int32_t limit) {
    return value >= 0 && value <= limit;
}

// Reads the whole file into `loaded`; false at the first thing that is not as written.
bool ReadSheet(Reader& in, Sheet* loaded) {
    char signature[sizeof kSignature];
    in.Take(signature, sizeof signature);
    // The version needs no `ok` test of its own: if the data ends here, U16 gives 0, which is not
    // kVersion.
    if (!in.ok || memcmp(signature, kSignature, sizeof kSignature) != 0 || in.U16() != kVersion) {
        return false;
    }
    loaded->columnCount = in.I32();
    loaded->rowCount = in.I32();
    loaded->activeColumn = in.I32();
    loaded->activeRow = in.I32();
    loaded->topRow = in.I32();
    loaded->leftColumn = in.I32();
    loaded->options = in.U32();
    loaded->flat = in.U8() != 0;
    loaded->shading.face = in.U32();
    loaded->shading.text = in.U32();
    loaded->shading.darkEdge = in.U32();
    loaded->shading.lightEdge = in.U32();
    uint8_t tipMode = in.U8();
    loaded->tips.mode = static_cast<SheetTipMode>(tipMode);
    loaded->tips.delay = in.U32();
    loaded->tips.background = in.U32();
    loaded->tips.foreground = in.U32();
    loaded->defaults.type = in.I16();
    loaded->defaults.font = in.I16();
    loaded->defaults.background = in.U32();
    loaded->defaults.foreground = in.U32();
    loaded->defaults.locked = in.U8() != 0;
    // One `ok` test covers all the reads above. Counts of 0 are accepted.
    if (!in.ok || !InCountRange(loaded->columnCount, kMaxSheetColumns) || !InCountRange(loaded->rowCount, kMaxSheetRows) ||
        tipMode > 1) {
        return false;
    }
    // A scroll position below 1 is raised to 1 instead of refusing the file; rows and columns
    // count from 1.
    loaded->topRow = loaded->topRow < 1 ? 1 : loaded->topRow;
    loaded->leftColumn = loaded->leftColumn < 1 ? 1 : loaded->leftColumn;

    uint16_t typeCount = in.U16();
    if (typeCount < 1) {
        return false;
    }
    // Cells and defaults refer to types by position, so the table must hold the file's entries
    // alone, starting at index 0. The same goes for the fonts below.
    loaded->types.clear();
    for (uint16_t i = 0; i < typeCount && in.ok; ++i) {
        SheetCellType type;
        if (!ReadType(in, &type)) {
            return false;
        }
        loaded->types.push_back(type);
    }
    uint16_t fontCount = in.U16();
    if (fontCount < 1) {
        return false;
    }
    loaded->fonts.clear();
    for (uint16_t i = 0; i < fontCount && in.ok; ++i) {
        loaded->fonts.push_back(ReadFont(in));
    }
    // Keeps one handle slot for each font. A null slot is filled by SheetFontHandle when that font
    // is first asked for.
    loaded->fontHandles.assign(loaded->fonts.size(), nullptr);
    // The defaults were read before the tables, so their indexes can be checked only now. Unlike a
    // cell's index, a default may not be -1.
    if (loaded->defaults.type < 0 || loaded->defaults.type >= typeCount || loaded->defaults.font < 0 ||
        loaded->defaults.font >= fontCount) {
        return false;
    }

    uint16_t columnRecords = in.U16();
    if (columnRecords < 1 || columnRecords > kMaxSheetColumns + 1) {
        return false;
    }
    loaded->columns.clear();
    for (uint16_t i = 0; i < columnRecords && in.ok; ++i) {
        SheetColumn column;
        column.width = in.I32();
        column.hidden = in.U8() != 0;
        column.header = in.Text();
        if (column.width < 0 || column.width > 100000) {
            return false;
        }
        loaded->columns.push_back(column);
    }

    // The fixed part of a record is 4+2+1+1+2+2+4+4 = 20 bytes. With 104 bytes left, 100 for cells
    // and 4 for the end mark, the count may be at most 5. The `ok` test here also catches a font
    // or column table that was cut short, since those loops just stop.
    uint32_t cellCount = in.U32();
    // Each cell takes at least 20 bytes: a count beyond what is left is damage, not a reason to
    // read on until memory runs out.
    if (!in.ok || cellCount > in.Left() / 20) {
        return false;
    }
    loaded->rows.clear();
    for (uint32_t i = 0; i < cellCount; ++i) {
        int32_t row = in.I32();
        int16_t column = in.I16();
        uint8_t value = in.U8();
        uint8_t lock = in.U8();
        int16_t type = in.I16();
        int16_t font = in.I16();
        COLORREF background = in.U32();
        COLORREF foreground = in.U32();
        // Everything is checked before TouchSheetCell is called and before the casts to enums. A
        // type or font of -1 means the cell has none of its own, which matches the negative test
        // in IsPristine.
        if (!in.ok || !IsSheetCellInLimits(column, row) || value > 3 || lock > 2 || type < -1 || type >= typeCount ||
            font < -1 || font >= fontCount) {
            return false;
        }
        SheetCell* cell = TouchSheetCell(loaded, column, row);
        cell->value = static_cast<SheetValue>(value);
        cell->lock = static_cast<SheetLock>(lock);
        cell->type = type;
        cell->font = font;
        cell->background = background;
        cell->foreground = foreground;
        if (cell->value == SheetValue::Text) {
            // A text cut short is not refused here; `ok` stays false and the next round, or the
            // end mark test, returns false.
            cell->text = in.Text();
        } else if (cell->value == SheetValue::Number) {
            cell->number = in.F64();
            if (!std::isfinite(cell->number)) {
                return false;
            }
        } else if (cell->value == SheetValue::Formula) {
            // A formula is stored as its text and parsed again here. Its result is not in the
            // file; LoadSheetFromMemory computes it after the swap.
            cell->text = in.Text();
            if (!in.ok || !ParseSheetFormula(cell->text.c_str(), &cell->formula)) {
                return false;
            }
        }
    }
    // The mark shows that the records ended where the writer ended them. Bytes after it are not
    // looked at.
    char end[sizeof kEndMark];
    in.Take(end, sizeof end);
    return in.ok && memcmp(end, kEndMark, sizeof kEndMark) == 0;
}

} // namespace

std::vector<uint8_t> WriteSheetBytes(const Sheet* sheet) {
    Writer out;
    out.Raw(kSignature, sizeof kSignature);
    out.U16(kVersion);
    out.I32(sheet->columnCount);
    out.I32(sheet->rowCount);
    out.I32(sheet->activeColumn);
    out.I32(sheet->activeRow);
    out.I32(sheet->topRow);
    out.I32(sheet->leftColumn);
    out.U32(sheet->options);
    out.U8(sheet->flat ? 1 : 0);
    out.U32(sheet->shading.face);
    out.U32(sheet->shading.text);
    out.U32(sheet->shading.darkEdge);
    out.U32(sheet->shading.lightEdge);
    out.U8(static_cast<uint8_t>(sheet->tips.mode));
    out.U32(sheet->tips.delay);
    out.U32(sheet->tips.background);
    out.U32(sheet->tips.foreground);
    out.I16(sheet->defaults.type);
    out.I16(sheet->defaults.font);
    out.U32(sheet->defaults.background);
    out.U32(sheet->defaults.foreground);
    out.U8(sheet->defaults.locked ? 1 : 0);
    out.U16(static_cast<uint16_t>(sheet->types.size()));
    for (const SheetCellType& type : sheet->types) {
        WriteType(out, type);
    }
    out.U16(static_cast<uint16_t>(sheet->fonts.size()));
    for (const LOGFONTA& font : sheet->fonts) {
        WriteFont(out, font);
    }
    out.U16(static_cast<uint16_t>(sheet->columns.size()));
    for (const SheetColumn& column : sheet->columns) {
        out.I32(column.width);
        out.U8(column.hidden ? 1 : 0);
        out.Text(column.header);
    }
    // The count stands in front of the records, so the cells are walked twice: once to count, once
    // to write.
    uint32_t cellCount = 0;
    for (const auto& cells : sheet->rows) {
        for (const SheetCell& cell : cells) {
            cellCount += IsPristine(cell) ? 0 : 1;
        }
    }
    out.U32(cellCount);
    for (size_t r = 0; r < sheet->rows.size(); ++r) {
        for (size_t c = 0; c < sheet->rows[r].size(); ++c) {
            const SheetCell& cell = sheet->rows[r][c];
            if (IsPristine(cell)) {
                continue;
            }
            // Positions are stored counting from 1: the cell at rows[0][2] is written as row 1,
            // column 3.
            out.I32(static_cast<int32_t>(r + 1));
            out.I16(static_cast<int16_t>(c + 1));
            out.U8(static_cast<uint8_t>(cell.value));
            out.U8(static_cast<uint8_t>(cell.lock));
            out.I16(cell.type);
            out.I16(cell.font);
            out.U32(cell.background);
            out.U32(cell.foreground);
            if (cell.value == SheetValue::Text || cell.value == SheetValue::Formula) {
                out.Text(cell.text);
            } else if (cell.value == SheetValue::Number) {
                out.F64(cell.number);
            }
        }
    }
    out.Raw(kEndMark, sizeof kEndMark);
    return out.bytes;
}

bool LoadSheetFromMemory(Sheet* sheet, const void* bytes, size_t size) {
    if (!sheet || !bytes) {
        return false;
    }
    // ReadSheet may leave its target half filled, so it works on this separate Sheet and a refusal
    // leaves `sheet` untouched.
    Sheet loaded;
    Reader in(static_cast<const uint8_t*>(bytes), size);
    if (!ReadSheet(in, &loaded)) {
        return false;
    }
    // Reached only after the bytes have been accepted, so a refused file does not end an edit or
    // hide a tip. Both are closed while the old content is still in place.
    EndSheetEdit(sheet, false);
    HideSheetTip(sheet);
    // The content changes hands; the window and its state stay with the sheet, and the old
    // content's font handles go with it.
    HWND window = sheet->window;
    SheetView view = sheet->view;
    std::swap(*sheet, loaded);
    sheet->window = window;
    sheet->view = view;
    // After the swap `loaded` holds the old content along with the window, which now belongs to
    // `sheet` alone.
    loaded.window = nullptr;
    ReleaseSheetFontHandles(&loaded);
    // Clears the cached character width and row height, so the next request measures the new
    // default font.
    ForgetSheetMeasures(sheet);
    RebuildFormulaReaders(sheet);
    for (size_t r = 0; r < sheet->rows.size(); ++r) {
        for (size_t c = 0; c < sheet->rows[r].size(); ++c) {
            SheetCell& cell = sheet->rows[r][c];
            if (cell.value == SheetValue::Formula) {
                // The formula's own position is passed counting from 1. It gives '#' its row and
                // lets a range skip the cell itself: "product(C#:D#)" at rows[4][4], column 5 of
                // row 5, reads C5 and D5.
                cell.number = EvaluateSheetFormula(sheet, cell.formula, static_cast<int>(c + 1), static_cast<int>(r + 1));
            }
        }
    }
    SheetLayoutChanged(sheet);
    SetActiveCell(sheet, sheet->activeColumn, sheet->activeRow);
    return true;
}

bool SaveSheetFile(const Sheet* sheet, const char* path) {
    if (!sheet || !path || !path[0]) {
        return false;
    }
    std::vector<uint8_t> bytes = WriteSheetBytes(sheet);
    std::string temporary = std::string(path) + ".new";
    // CREATE_ALWAYS replaces a ".new" file left by an earlier save. It lies in the same folder as
    // the target, so the move below stays on one volume.
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    // WriteFile's success alone is not enough; the number of bytes written must match too.
    bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                 written == bytes.size();
    // The file was opened without sharing, so it must be closed before it can be moved or deleted.
    CloseHandle(file);
    // The move is tried only after a complete write. If either step fails, the temporary file is
    // deleted and the old file stays.
    if (!whole || !MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(temporary.c_str());
        return false;
    }
    return true;
}

bool LoadSheetFile(Sheet* sheet, const char* path) {
    if (!sheet || !path || !path[0]) {
        return false;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    LARGE_INTEGER size;
    std::vector<uint8_t> bytes;
    bool read = GetFileSizeEx(file, &size) && size.QuadPart >= 0 && static_cast<uint64_t>(size.QuadPart) <= kMaxFileSize;
    if (read) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        // An empty file skips ReadFile and counts as read; LoadSheetFromMemory then refuses it,
        // for a null pointer or for the absent signature.
        read = bytes.empty() || (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) &&
                                 got == bytes.size());
    }
    CloseHandle(file);
    return read && LoadSheetFromMemory(sheet, bytes.data(), bytes.size());
}
