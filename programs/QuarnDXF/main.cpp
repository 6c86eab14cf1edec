// QuarnDXF: converts a drawing file into the design program's exchange file (import) or the
// exchange file into a drawing file (export), as its command line says, and ends with 0 on
// success. It shows no window: the design program waits for its end and reports a failure.
#include <windows.h>

#include "dxf_converter/converter_run.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return dxf_converter::RunConverter(GetCommandLineA());
}
