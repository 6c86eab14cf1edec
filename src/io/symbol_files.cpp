// Symbol prototypes; the files are read with the design-file work.
#include "io/symbol_files.h"

void LoadSymbols2D() {}

void LoadSymbols3D() {}
