// Printing a bitmap file on one page.
#pragma once

// Prints the bitmap file at `path` on one page, scaled to fit, after the print dialog; non-zero on
// success. It stands in with no printing yet and always fails (see PENDING.md).
int PrintBitmapFile(const char* path);
