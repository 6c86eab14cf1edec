// The drawings and golden exchange files the converter's tests read, copied beside them.
#pragma once
#include <string>

#include "support/test_files.h"

inline std::string DrawingFile(const char* name) {
    return TestProgramFolder() + "\\dxf_drawings\\" + name;
}
