// Vextor, the 3D object workshop: started by the design program on the object it hands over, or on
// its own on an object file. Everything it does happens in the workshop module.
#include <windows.h>

#include "workshop/app/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int show) {
    return workshop::VextorMain(instance, previous, arguments, show);
}
