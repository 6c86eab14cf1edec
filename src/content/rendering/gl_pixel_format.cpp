#include "content/rendering/gl_pixel_format.h"

int FindViewPixelFormat(HDC dc) {
    PIXELFORMATDESCRIPTOR pfd = {};
    const int count = DescribePixelFormat(dc, 1, sizeof pfd, &pfd);
    const DWORD required = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    for (int i = 1; i <= count; i++) {
        if (!DescribePixelFormat(dc, i, sizeof pfd, &pfd)) {
            continue;
        }
        if ((pfd.dwFlags & required) == required && pfd.iPixelType == PFD_TYPE_RGBA && pfd.cColorBits >= 24 &&
            pfd.cAccumBits >= 32 && pfd.cStencilBits >= 8 && pfd.cDepthBits >= 24) {
            return i;
        }
    }
    return 0;
}

PIXELFORMATDESCRIPTOR ViewPixelFormatRequest() {
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cAccumBits = 32;
    pfd.cDepthBits = 32;
    pfd.cStencilBits = 8;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

int SetViewPixelFormat(HDC dc) {
    const PIXELFORMATDESCRIPTOR request = ViewPixelFormatRequest();
    int format = FindViewPixelFormat(dc);
    if (format == 0) {
        format = ChoosePixelFormat(dc, &request);
    }
    if (format != 0) {
        PIXELFORMATDESCRIPTOR chosen = {};
        DescribePixelFormat(dc, format, sizeof chosen, &chosen);
        SetPixelFormat(dc, format, &chosen);
    }
    return format;
}
