/*
 * Maps style codes to line types and line type names back to codes, both over one constant table.
 * A code is looked up by a linear search that falls back to the first row. A name is upper-cased
 * and compared with the table's names, and only then searched for parts of known pattern names.
 * Nothing here changes after start-up, so returned pointers and references stay valid.
 */
#include "dxf_converter/line_types.h"

#include <cctype>

namespace dxf_converter {

namespace {

// The solid type must stay first, as it is the fallback for codes without a row, such as 8. The
// element count has to match the filled elements, because an unused slot is 0 and would otherwise
// read as a dot.
const LineType kLineTypes[] = {
    {0, "CONTINUOUS", "Solid line", 0, {}},
    {1, "DASHED", "__ __ __ __ __", 2, {0.5, -0.25}},
    {2, "DOT", ". . . . . . . .", 2, {0.0, -0.25}},
    {3, "DASHDOT", "__ . __ . __ .", 4, {0.5, -0.25, 0.0, -0.25}},
    {4, "DIVIDE", "__ . . __ . . __", 6, {0.5, -0.25, 0.0, -0.25, 0.0, -0.25}},
    {5, "CENTER", "____ _ ____ _", 4, {1.25, -0.25, 0.25, -0.25}},
    {6, "HIDDEN", "_ _ _ _ _ _ _", 2, {0.25, -0.125}},
    {7, "PHANTOM", "_____ _ _ _____", 6, {1.25, -0.25, 0.25, -0.25, 0.25, -0.25}},
    {9, "FENCELINE", "----0----0----", 4, {1.0, -0.25, 0.0, -0.25}},
};

std::string Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        c = (char)std::toupper((unsigned char)c);
    }
    return out;
}

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

const LineType* WrittenLineTypes(int* count) {
    *count = (int)(sizeof kLineTypes / sizeof kLineTypes[0]);
    return kLineTypes;
}

const LineType& LineTypeOfCode(int code) {
    for (const LineType& type : kLineTypes) {
        if (type.code == code) {
            return type;
        }
    }
    return kLineTypes[0];
}

int StyleCodeOfLineType(const std::string& name) {
    const std::string upper = Upper(name);
    for (const LineType& type : kLineTypes) {
        if (upper == type.name) {
            return type.code;
        }
    }
    // Other programs' names (DASHED2, ACAD_ISO02W100, HIDDENX2 ...) by what their pattern is called.
    if (Has(upper, "PHANTOM")) {
        return 7;
    }
    if (Has(upper, "DIVIDE")) {
        return 4;
    }
    if (Has(upper, "CENTER") || Has(upper, "CENTRE")) {
        return 5;
    }
    // Must come before the DOT and DASH tests, as its name contains both: DASHDOT2 gives 3 here,
    // but would give 2 further down.
    if (Has(upper, "DASHDOT")) {
        return 3;
    }
    if (Has(upper, "HIDDEN")) {
        return 6;
    }
    if (Has(upper, "DOT")) {
        return 2;
    }
    if (Has(upper, "DASH") || Has(upper, "ISO0")) {
        return 1;
    }
    return 0;
}

} // namespace dxf_converter
