// Domivo, the design program. Everything it does starts in the shell.
#include <windows.h>

#include "shell/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int show) {
    return DomivoMain(instance, previous, arguments, show);
}
