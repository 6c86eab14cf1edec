// The line types the converter writes for the exchange file's style codes, and the code a line
// type of a read drawing gets back.
#pragma once
#include <string>

namespace dxf_converter {

struct LineType {
    int code;                 // exchange style code
    const char* name;         // as written into the drawing's line type table
    const char* description;  // the ASCII picture CAD programs show
    int elementCount;
    double elements[6];       // dash lengths in inches: positive drawn, negative gaps, 0 a dot
};

// The written line types, solid first; `count` gets their number.
const LineType* WrittenLineTypes(int* count);

// The written line type of a style code; the solid one for codes without their own.
const LineType& LineTypeOfCode(int code);

// The style code of a line type by its name: the written names exactly, others by the dash
// pattern their name tells; 0 for solid and unknown names.
int StyleCodeOfLineType(const std::string& name);

} // namespace dxf_converter
