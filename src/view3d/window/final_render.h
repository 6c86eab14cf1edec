// What the photo-realistic render is asked for.
#pragma once

#include <cstdint>

// What a photo-realistic render is asked to produce (frame command 5546 carries its address): the
// picture's format (100 BMP, 101 JPEG, 102 PNG, 103 TIFF), its size in pixels and where it goes.
// With g_App.printAfterRender set the picture is printed instead of kept.
struct PhotoRenderRequest {
    int16_t format;
    int32_t width, height;
    char path[260];
};
