// Exports of a sheet.
#include "spreadsheet/sheet_exports.h"

#include <cstdio>
#include <string>

namespace {

// The last row that holds a value (0 for an empty sheet).
int LastUsedRow(const Sheet* sheet) {
    // Searches upward from the last stored row and looks at values, because rows can be stored for
    // their formatting alone. Hidden columns count as well, so an exported last row may look
    // blank; columns past the column count do not.
    for (int row = static_cast<int>(sheet->rows.size()); row >= 1; --row) {
        for (int column = 1; column <= sheet->columnCount; ++column) {
            if (GetCellValueKind(sheet, column, row) != SheetValue::Empty) {
                return row;
            }
        }
    }
    return 0;
}

bool ShownColumn(const Sheet* sheet, int column) {
    return !IsColumnHidden(sheet, column);
}

// Binary mode keeps the \r\n written by the exporters as it is. A null path fails like a file that
// cannot be opened.
bool WriteFile(const char* path, const std::string& content, bool append) {
    FILE* file = path ? fopen(path, append ? "ab" : "wb") : nullptr;
    if (!file) {
        return false;
    }
    const bool written = fwrite(content.data(), 1, content.size(), file) == content.size();
    // fclose stands first so the file is closed even after a short write. Its result counts too,
    // because buffered data may reach the disk only then.
    return fclose(file) == 0 && written;
}

// Makes text fit for HTML and XML, both between tags and inside double-quoted attributes. Going
// character by character means the ampersand of an inserted entity is not escaped again: a<b
// becomes a&lt;b.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

std::string HexColour(COLORREF colour) {
    // Room for the hash sign, six hex digits and the terminating zero.
    char text[8];
    // A COLORREF keeps red in its lowest byte, so the parts are taken out one by one; RGB(255,
    // 128, 0) gives #FF8000.
    snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

} // namespace

bool ExportSheetToText(const Sheet* sheet, const char* path, const char* columnDelimiter, const char* rowDelimiter) {
    if (!sheet) {
        return false;
    }
    std::string content;
    const int rows = LastUsedRow(sheet);
    for (int row = 1; row <= rows; ++row) {
        // Tracks the first shown column rather than column 1, so a hidden column 1 does not leave
        // a delimiter at the start of the line.
        bool first = true;
        for (int column = 1; column <= sheet->columnCount; ++column) {
            if (!ShownColumn(sheet, column)) {
                continue;
            }
            if (!first) {
                content += columnDelimiter;
            }
            first = false;
            // An empty cell adds nothing but still takes its place between delimiters, so fields
            // stay aligned from row to row.
            content += GetCellText(sheet, column, row);
        }
        // Each row ends with the delimiter, the last one included. A sheet without values produces
        // an empty file.
        content += rowDelimiter;
    }
    return WriteFile(path, content, false);
}

// Writes what the sheet displays: formatted text, effective colours and shown columns only. The
// whole page is built in memory before the file is opened.
bool ExportSheetToHtml(const Sheet* sheet, const char* path, bool append) {
    if (!sheet) {
        return false;
    }
    std::string content = "<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=windows-1252\"></head>\r\n<body>\r\n<table border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"2\">\r\n<tr>";
    for (int column = 1; column <= sheet->columnCount; ++column) {
        if (ShownColumn(sheet, column)) {
            content += "<th>" + Escaped(GetColumnHeaderText(sheet, column)) + "</th>";
        }
    }
    content += "</tr>\r\n";
    const int rows = LastUsedRow(sheet);
    for (int row = 1; row <= rows; ++row) {
        content += "<tr>";
        for (int column = 1; column <= sheet->columnCount; ++column) {
            if (!ShownColumn(sheet, column)) {
                continue;
            }
            COLORREF background, foreground;
            GetCellColours(sheet, column, row, &background, &foreground);
            // Formula cells hold a computed number, so they are right-aligned like plain numbers.
            const bool number = GetCellValueKind(sheet, column, row) == SheetValue::Number ||
                                GetCellValueKind(sheet, column, row) == SheetValue::Formula;
            std::string text = Escaped(GetCellText(sheet, column, row));
            // The non-breaking space is put in after escaping, otherwise its ampersand would be
            // escaped. It gives an empty cell some content.
            content += "<td bgcolor=\"" + HexColour(background) + "\"" + (number ? " align=\"right\"" : "") +
                       "><font color=\"" + HexColour(foreground) + "\">" + (text.empty() ? "&nbsp;" : text) +
                       "</font></td>";
        }
        content += "</tr>\r\n";
    }
    content += "</table>\r\n</body>\r\n</html>\r\n";
    return WriteFile(path, content, append);
}

// Writes the XML spreadsheet format that Excel reads, in one worksheet. Unlike the HTML export it
// passes on numbers as numbers, so they can still be calculated with.
bool ExportSheetToWorkbook(const Sheet* sheet, const char* path, const char* worksheetName) {
    if (!sheet) {
        return false;
    }
    // The mso-application line lets Windows open the .xml file in Excel. The styles defined here
    // are referred to by their ID in the cells below.
    std::string content = "<?xml version=\"1.0\"?>\r\n<?mso-application progid=\"Excel.Sheet\"?>\r\n"
                          "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\r\n"
                          " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\r\n"
                          " <Styles>\r\n"
                          "  <Style ss:ID=\"Money\"><NumberFormat ss:Format=\"#,##0.00\"/></Style>\r\n"
                          "  <Style ss:ID=\"Head\"><Font ss:Bold=\"1\"/></Style>\r\n"
                          " </Styles>\r\n";
    content += " <Worksheet ss:Name=\"" + Escaped(worksheetName ? worksheetName : "Sheet1") + "\">\r\n  <Table>\r\n";
    // Column entries have to come before the rows in a table. They carry no index and match cells
    // by position, so hidden columns must be skipped here just as in the header and data rows.
    for (int column = 1; column <= sheet->columnCount; ++column) {
        if (ShownColumn(sheet, column)) {
            char width[64];
            // Converts pixels at 96 per inch to points at 72 per inch: 64 pixels make 48 points.
            // The multiplication comes first, since 3 / 4 alone would be 0 in integers.
            snprintf(width, sizeof width, "   <Column ss:Width=\"%d\"/>\r\n",
                     GetColumnPixelWidth(sheet, column) * 3 / 4);
            content += width;
        }
    }
    content += "   <Row>";
    for (int column = 1; column <= sheet->columnCount; ++column) {
        if (ShownColumn(sheet, column)) {
            content += "<Cell ss:StyleID=\"Head\"><Data ss:Type=\"String\">" +
                       Escaped(GetColumnHeaderText(sheet, column)) + "</Data></Cell>";
        }
    }
    content += "</Row>\r\n";
    const int rows = LastUsedRow(sheet);
    for (int row = 1; row <= rows; ++row) {
        content += "   <Row>";
        for (int column = 1; column <= sheet->columnCount; ++column) {
            if (!ShownColumn(sheet, column)) {
                continue;
            }
            double number;
            // Succeeds for numbers and formulas, so a formula is exported as its current result
            // and not as a formula. Text and empty cells take the string branch.
            if (GetCellNumber(sheet, column, row, &number)) {
                // Money keeps its two decimals; counts are whole numbers.
                const int decimals = GetCellType(sheet, column, row).decimals;
                char value[64];
                // Written with the cell type's decimals, so 2.5 with two decimals becomes 2.50.
                // Digit grouping is left to the Money style, because the value itself must be a
                // plain number.
                snprintf(value, sizeof value, "%.*f", decimals, number);
                content += std::string(decimals > 0 ? "<Cell ss:StyleID=\"Money\">" : "<Cell>") +
                           "<Data ss:Type=\"Number\">" + value + "</Data></Cell>";
            } else {
                content += "<Cell><Data ss:Type=\"String\">" + Escaped(GetCellText(sheet, column, row)) +
                           "</Data></Cell>";
            }
        }
        content += "</Row>\r\n";
    }
    content += "  </Table>\r\n </Worksheet>\r\n</Workbook>\r\n";
    return WriteFile(path, content, false);
}
