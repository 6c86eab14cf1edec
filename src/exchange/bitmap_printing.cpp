// Bitmap printing in its least form: it prints nothing and reports the failure.
#include "exchange/bitmap_printing.h"

int PrintBitmapFile(const char*) {
    return 0;
}
