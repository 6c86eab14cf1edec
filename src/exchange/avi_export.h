// The video file an animation export writes, and its fades: the frame walk hands every rendered
// frame here; fades hold frames back and write blends of them made in the accumulation buffer.
#pragma once
#include <cstdint>

#include "exchange/animation_walk.h"

// Opens the temporary video file of an export to `chosen` (AVIFile started); false after the
// message of what failed.
bool PrepareAviExport(const char* chosen);
// The file the last export chose ("*.AVI" before any), kept for the next export's dialog.
char* AnimationChosenFile();

// Opens the video stream of the export in the temporary file at the 3D view's current frame size;
// false (the file closed and moved) when no stream could be made, after saying so.
bool CreateAviStreams();
// Writes the frame the 3D view shows as the next sample.
void WriteAviFrame();
// Closes the streams and the file, ends AVIFile and, for a `complete` video, moves the temporary
// file over the chosen one; an interrupted one is deleted so the chosen file stays as it was.
// Nothing when no export file is open.
void CloseAviExport(bool complete);
// True while the export's streams are open.
bool AviExportOpen();
// Frames written since the streams were opened.
int32_t AviFramesWritten();

// Fades of the export. The walk calls BeginFadeSegment once per segment, OfferFadeFrame after each
// rendered frame (false: write it normally) and WriteSolidColourFrames before a walk that fades in
// and after one that fades out.
void ResetFadeBuffers();
void ReleaseFadeBuffers();
void BeginFadeSegment(const SegmentFades& fades, const FadeLengths& lengths);
bool OfferFadeFrame(int32_t index, int32_t frames);
void WriteSolidColourFrames(int32_t count);
// Set when ESC ended a fade composition.
bool FadeAborted();

// Which output frames of a fade come from which held frames, and their weights, GL-free.
struct FadeBlend {
    int32_t first;       // held frame index, or -1 for the fade colour
    int32_t second;      // likewise
    float firstWeight;   // the second's weight is 1 - firstWeight
};
// Fade in over n held frames, fade out over m, cross-fade of 2c held frames into c.
void FadeInBlends(int32_t n, FadeBlend* out);  // n blends
int32_t FadeOutBlends(int32_t m, FadeBlend* out);  // m - 2 blends (at least 0)
int32_t CrossFadeBlends(int32_t c, FadeBlend* out); // c blends
