// The formula a cell may hold, PRODUCT over a range ("product(C#:D#)" multiplies columns C and D
// of the formula's own row), and the index that recomputes a formula when a cell it reads changes.
#include <algorithm>
#include <cctype>

#include "spreadsheet/sheet_private.h"

namespace {

// Longest run of absolute rows a formula may read; the index keeps one entry per row read.
constexpr int kMaxFormulaRows = 65536;
// Formulas reading formulas are recomputed in turn, at most this deep (a cycle stops there).
constexpr int kMaxRecomputeDepth = 64;

void SkipBlanks(const char*& p) {
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
}

// A reference: column letters, then a row number or '#'.
bool ParseReference(const char*& p, int16_t* column, int32_t* row, bool* own) {
    SkipBlanks(p);
    const char* letters = p;
    while (std::isalpha(static_cast<unsigned char>(*p))) {
        ++p;
    }
    int parsedColumn = ColumnFromLetters(letters, static_cast<int>(p - letters));
    if (parsedColumn == 0) {
        return false;
    }
    *column = static_cast<int16_t>(parsedColumn);
    if (*p == '#') {
        ++p;
        *own = true;
        *row = 0;
        return true;
    }
    long number = 0;
    const char* digits = p;
    while (*p >= '0' && *p <= '9' && p - digits < 8) {
        number = number * 10 + (*p - '0');
        ++p;
    }
    if (p == digits || number < 1 || number > kMaxSheetRows || (*p >= '0' && *p <= '9')) {
        return false;
    }
    *own = false;
    *row = static_cast<int32_t>(number);
    return true;
}

SheetCell* FindFormulaCell(Sheet* sheet, int column, int row) {
    const SheetCell* cell = FindSheetCell(sheet, column, row);
    return cell && cell->value == SheetValue::Formula ? const_cast<SheetCell*>(cell) : nullptr;
}

void Recompute(Sheet* sheet, int column, int row, int depth) {
    if (depth > kMaxRecomputeDepth) {
        return;
    }
    auto found = sheet->formulaReaders.find(row);
    if (found == sheet->formulaReaders.end()) {
        return;
    }
    // A copy: the walk below recomputes cells but never links or unlinks, yet it must not depend
    // on that to stay valid.
    std::vector<std::pair<int16_t, int32_t>> readers = found->second;
    for (const auto& reader : readers) {
        SheetCell* cell = FindFormulaCell(sheet, reader.first, reader.second);
        if (!cell || column < cell->formula.firstColumn || column > cell->formula.lastColumn) {
            continue;
        }
        double result = EvaluateSheetFormula(sheet, cell->formula, reader.first, reader.second);
        if (result != cell->number) {
            cell->number = result;
            Recompute(sheet, reader.first, reader.second, depth + 1);
        }
    }
}

} // namespace

bool ParseSheetFormula(const char* text, SheetFormula* formula) {
    const char* p = text;
    SkipBlanks(p);
    if (*p == '=') {
        ++p;
        SkipBlanks(p);
    }
    static const char kName[] = "PRODUCT";
    for (const char* n = kName; *n; ++n, ++p) {
        if (std::toupper(static_cast<unsigned char>(*p)) != *n) {
            return false;
        }
    }
    SkipBlanks(p);
    if (*p++ != '(') {
        return false;
    }
    SheetFormula parsed = {};
    if (!ParseReference(p, &parsed.firstColumn, &parsed.firstRow, &parsed.firstRowOwn)) {
        return false;
    }
    SkipBlanks(p);
    if (*p == ':') {
        ++p;
        if (!ParseReference(p, &parsed.lastColumn, &parsed.lastRow, &parsed.lastRowOwn)) {
            return false;
        }
    } else {
        parsed.lastColumn = parsed.firstColumn;
        parsed.lastRow = parsed.firstRow;
        parsed.lastRowOwn = parsed.firstRowOwn;
    }
    SkipBlanks(p);
    if (*p++ != ')') {
        return false;
    }
    SkipBlanks(p);
    // Both ends on the formula's own row, or both on fixed rows: a range from a fixed row to
    // "this row" would change its length with the row the formula stands in.
    if (*p || parsed.firstRowOwn != parsed.lastRowOwn) {
        return false;
    }
    if (parsed.firstColumn > parsed.lastColumn) {
        std::swap(parsed.firstColumn, parsed.lastColumn);
    }
    if (parsed.firstRow > parsed.lastRow) {
        std::swap(parsed.firstRow, parsed.lastRow);
    }
    if (parsed.lastRow - parsed.firstRow >= kMaxFormulaRows) {
        return false;
    }
    *formula = parsed;
    return true;
}

void FormulaRowSpan(const SheetFormula& formula, int row, int* first, int* last) {
    *first = formula.firstRowOwn ? row : formula.firstRow;
    *last = formula.lastRowOwn ? row : formula.lastRow;
}

double EvaluateSheetFormula(const Sheet* sheet, const SheetFormula& formula, int column, int row) {
    int firstRow, lastRow;
    FormulaRowSpan(formula, row, &firstRow, &lastRow);
    double product = 1;
    bool any = false;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = formula.firstColumn; c <= formula.lastColumn; ++c) {
            const SheetCell* cell = FindSheetCell(sheet, c, r);
            // A range that takes in the formula's own cell skips it.
            if (!cell || (r == row && c == column)) {
                continue;
            }
            if (cell->value == SheetValue::Number || cell->value == SheetValue::Formula) {
                product *= cell->number;
                any = true;
            }
        }
    }
    // Like a product of no numbers in any spreadsheet user's experience: empty cells give 0.
    return any ? product : 0;
}

void LinkFormulaReader(Sheet* sheet, int column, int row, const SheetFormula& formula) {
    int first, last;
    FormulaRowSpan(formula, row, &first, &last);
    for (int r = first; r <= last; ++r) {
        sheet->formulaReaders[r].emplace_back(static_cast<int16_t>(column), row);
    }
}

void UnlinkFormulaReader(Sheet* sheet, int column, int row, const SheetFormula& formula) {
    int first, last;
    FormulaRowSpan(formula, row, &first, &last);
    for (int r = first; r <= last; ++r) {
        auto found = sheet->formulaReaders.find(r);
        if (found == sheet->formulaReaders.end()) {
            continue;
        }
        auto& readers = found->second;
        readers.erase(std::remove(readers.begin(), readers.end(), std::make_pair(static_cast<int16_t>(column), row)),
                      readers.end());
        if (readers.empty()) {
            sheet->formulaReaders.erase(found);
        }
    }
}

void RecomputeFormulaReaders(Sheet* sheet, int column, int row) {
    Recompute(sheet, column, row, 0);
}

void RebuildFormulaReaders(Sheet* sheet) {
    sheet->formulaReaders.clear();
    for (size_t r = 0; r < sheet->rows.size(); ++r) {
        for (size_t c = 0; c < sheet->rows[r].size(); ++c) {
            const SheetCell& cell = sheet->rows[r][c];
            if (cell.value == SheetValue::Formula) {
                LinkFormulaReader(sheet, static_cast<int>(c + 1), static_cast<int>(r + 1), cell.formula);
            }
        }
    }
}

void ShiftFormulaRows(SheetFormula* formula, int row, int count) {
    if (!formula->firstRowOwn && formula->firstRow >= row) {
        formula->firstRow = std::min(formula->firstRow + count, kMaxSheetRows);
    }
    if (!formula->lastRowOwn && formula->lastRow >= row) {
        formula->lastRow = std::min(formula->lastRow + count, kMaxSheetRows);
    }
}
