// Settings images of older design versions: every design-format file before 11500 carries the
// settings block as it was when its version was current, a prefix of today's block of a fixed size
// per version, read into a new block and corrected field by field.
#pragma once
#include <cstdint>


struct DesignSettings;

// Size of the settings image of an accepted version before 11500; 0 for any other version.
int32_t SettingsImageSize(int32_t version);

// True for the twenty design-file versions the readers accept, 10000 to 11500.
bool IsAcceptedDesignVersion(int32_t version);

// Reads the image of `version` (int32 length, not trusted, then the image) at the stream position
// into a new block whose other bytes keep their defaults, corrects it and makes it the current
// design's settings, releasing the old ones. Returns the new settings; null (nothing read, nothing
// changed) without a current design, for a version without an image, or when out of memory.
DesignSettings* LoadSettingsImage(int32_t version);

// Reads the length and the image of `version` and discards them.
void SkipSettingsImage(int32_t version);
