// Expected bytes of each field of a new settings block.
#pragma once

struct SettingsFieldBytes {
    int offset;
    const char* name;
    int width;
    const char* bytes;        // `width` bytes
    const char* metricBytes;  // `width` bytes after the metric defaults, or null when unchanged
};

extern const SettingsFieldBytes kSettingsFieldBytes[];
extern const int kSettingsFieldCount;
