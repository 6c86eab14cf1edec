// The texture sizes the model's test programs see: the recording fake of GetCustomTextureSize
// answers with the size a test sets here (zero when none is set).
#pragma once
#include <cstdint>

struct FakeTextureSize {
    int32_t width;
    int32_t height;
};

extern FakeTextureSize g_FakeCustomTextureSize;
