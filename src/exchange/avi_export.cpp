// The animation's video file and its fades (see avi_export.h). The file is written through the
// platform's AVIFile into a temporary file and moved over the chosen one when it is closed. The
// stream asks for the Cinepak-style compressor; where no compressor takes 24-bit frames (as under
// Wine) the frames are written uncompressed, which every player reads.
#include "exchange/avi_export.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <vfw.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/frame_render.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/view_window.h"

namespace {

constexpr const char* kTemporaryVideo = "\\tmpAvi.avi";
constexpr DWORD kKeyFrameEvery = 40;
constexpr int32_t kFadeBufferCount = 20;

struct AviExport {
    PAVIFILE file = nullptr;
    PAVISTREAM stream = nullptr;
    PAVISTREAM compressed = nullptr;
    bool open = false;
    int32_t frames = 0;
    int32_t framesExpected = 0; // the progress bar's whole width
    char temporary[MAX_PATH] = "";
};
AviExport g_avi;

// Whether a compressor takes the frames; looked for once per run.
bool g_compressorLooked = false;
bool g_compressorFound = false;

// The chosen file, kept between exports.
char g_chosenFile[512] = "*.AVI";

struct FadeState {
    std::vector<std::vector<uint8_t>> buffers; // BGRA frames as the 3D view presented them
    int32_t width = 0, height = 0;
    int32_t position = 0;
    SegmentFades fades = {};
    FadeLengths lengths;
    bool fadeInPending = false;
    bool crossInPending = false;
    bool aborted = false;
};
FadeState g_fade;

bool OpenTemporaryFile();

const char* ChosenFile() {
    return g_chosenFile;
}

} // namespace

bool PrepareAviExport(const char* chosen) {
    lstrcpynA(g_chosenFile, chosen, sizeof g_chosenFile);
    snprintf(g_avi.temporary, sizeof g_avi.temporary, "%s%s", g_App.userDataFolder, kTemporaryVideo);
    AVIFileInit();
    if (OpenTemporaryFile()) {
        return true;
    }
    AVIFileExit();
    return false;
}

namespace {

void ShowExportMessage(const char* text) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_TASKMODAL);
}

BITMAPINFOHEADER FrameHeader(int32_t width, int32_t height) {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = CaptureRowSize(width) * (DWORD)height;
    header.biXPelsPerMeter = kCapturePixelsPerMetre;
    header.biYPelsPerMeter = kCapturePixelsPerMetre;
    return header;
}

void FindDefaultVideoCompressor(const BITMAPINFOHEADER& format) {
    g_compressorLooked = true;
    BITMAPINFOHEADER in = format;
    HIC compressor = ICLocate(ICTYPE_VIDEO, mmioFOURCC('c', 'v', 'i', 'd'), &in, nullptr, ICMODE_COMPRESS);
    if (compressor) {
        g_compressorFound = true;
        ICClose(compressor);
    }
}

AVISTREAMINFOA StreamInfo(DWORD handler, const BITMAPINFOHEADER& format) {
    AVISTREAMINFOA info = {};
    info.fccType = streamtypeVIDEO;
    info.fccHandler = handler;
    info.dwScale = 1;
    info.dwRate = kFramesPerSecond;
    info.dwSuggestedBufferSize = format.biSizeImage;
    SetRect(&info.rcFrame, 0, 0, format.biWidth, format.biHeight);
    return info;
}

// The compressed stream over a new video stream; false, with nothing left open, when the
// compressor refuses the frame format.
bool OpenCompressedStream(const BITMAPINFOHEADER& format) {
    AVISTREAMINFOA info = StreamInfo(mmioFOURCC('c', 'v', 'i', 'd'), format);
    if (AVIFileCreateStreamA(g_avi.file, &g_avi.stream, &info) != AVIERR_OK) {
        return false;
    }
    AVICOMPRESSOPTIONS options = {};
    options.fccType = streamtypeVIDEO;
    options.fccHandler = mmioFOURCC('c', 'v', 'i', 'd');
    options.dwKeyFrameEvery = kKeyFrameEvery;
    options.dwQuality = (DWORD)-1;
    options.dwFlags = AVICOMPRESSF_KEYFRAMES | AVICOMPRESSF_DATARATE | AVICOMPRESSF_VALID;
    BITMAPINFOHEADER header = format;
    if (AVIMakeCompressedStream(&g_avi.compressed, g_avi.stream, &options, nullptr) == AVIERR_OK &&
        AVIStreamSetFormat(g_avi.compressed, 0, &header, sizeof header) == AVIERR_OK) {
        return true;
    }
    return false;
}

void ReleaseStreams() {
    if (g_avi.compressed) {
        AVIStreamRelease(g_avi.compressed);
        g_avi.compressed = nullptr;
    }
    if (g_avi.stream) {
        AVIStreamRelease(g_avi.stream);
        g_avi.stream = nullptr;
    }
}

bool OpenTemporaryFile() {
    DeleteFileA(g_avi.temporary);
    const HRESULT result = AVIFileOpenA(&g_avi.file, g_avi.temporary, OF_WRITE | OF_CREATE, nullptr);
    if (result == AVIERR_OK) {
        return true;
    }
    g_avi.file = nullptr;
    if (result == AVIERR_MEMORY) {
        ShowExportMessage("A memory error occurred while attempting to open the AVI file.  Please make sure enough "
                          "memory is available to open the AVI file.");
    } else if (result == AVIERR_FILEREAD || result == AVIERR_FILEOPEN) {
        ShowExportMessage("The file couldn't be read, indicating a corrupt file, unrecognized format, or this file "
                          "is in use. Please make sure this file is not being used by another program.");
    } else {
        ShowExportMessage("The avi file couldn't be read, indicating a corrupt file or an unrecognized format.");
    }
    return false;
}

// A video stream of uncompressed frames; the file is made anew so that no refused stream stays in it.
bool OpenPlainStream(const BITMAPINFOHEADER& format) {
    ReleaseStreams();
    AVIFileRelease(g_avi.file);
    g_avi.file = nullptr;
    if (!OpenTemporaryFile()) {
        return false;
    }
    AVISTREAMINFOA info = StreamInfo(mmioFOURCC('D', 'I', 'B', ' '), format);
    BITMAPINFOHEADER header = format;
    return AVIFileCreateStreamA(g_avi.file, &g_avi.stream, &info) == AVIERR_OK &&
           AVIStreamSetFormat(g_avi.stream, 0, &header, sizeof header) == AVIERR_OK;
}

PAVISTREAM WritingStream() {
    return g_avi.compressed ? g_avi.compressed : g_avi.stream;
}

void ReadPresentedFrame(std::vector<uint8_t>* buffer) {
    const size_t size = (size_t)g_View3D.presentedWidth * g_View3D.presentedHeight * 4;
    if (g_View3D.presented && g_View3D.presentedWidth == g_fade.width && g_View3D.presentedHeight == g_fade.height) {
        buffer->assign(g_View3D.presented, g_View3D.presented + size);
    } else {
        buffer->assign((size_t)g_fade.width * g_fade.height * 4, 0);
    }
}

std::vector<uint8_t> ColourImage() {
    const Document* doc = g_App.currentDocument;
    const RGB16 colour = doc && doc->settings ? doc->settings->ExchangeColor : RGB16{0, 0, 0};
    std::vector<uint8_t> image((size_t)g_fade.width * g_fade.height * 4);
    for (size_t i = 0; i < image.size(); i += 4) {
        image[i] = (uint8_t)colour.Blue, image[i + 1] = (uint8_t)colour.Green, image[i + 2] = (uint8_t)colour.Red;
        image[i + 3] = 255;
    }
    return image;
}

// Draws a whole-frame image into the colour buffer and adds it to the accumulation at `weight`.
void AccumulateFrameImage(const std::vector<uint8_t>& image, float weight) {
    glPushAttrib(GL_ENABLE_BIT | GL_PIXEL_MODE_BIT);
    glDisable(GL_DEPTH_TEST), glDisable(GL_LIGHTING), glDisable(GL_TEXTURE_2D), glDisable(GL_FOG);
    glDisable(GL_BLEND), glDisable(GL_STENCIL_TEST), glDisable(GL_ALPHA_TEST), glDisable(GL_CLIP_PLANE0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0.0, g_fade.width, 0.0, g_fade.height);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2i(0, 0);
    glDrawPixels(g_fade.width, g_fade.height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, image.data());
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    glAccum(GL_ACCUM, weight);
}

// One output frame blended from two images, presented and written.
void WriteBlend(const std::vector<uint8_t>& first, float firstWeight, const std::vector<uint8_t>& second) {
    if (!MakeViewContextCurrent()) {
        return;
    }
    glViewport(0, 0, g_fade.width, g_fade.height);
    glClear(GL_ACCUM_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    AccumulateFrameImage(first, firstWeight);
    AccumulateFrameImage(second, 1.0f - firstWeight);
    glAccum(GL_RETURN, 1.0f);
    g_Frame.aborted = 0;
    Present3DFrame();
    WriteAviFrame();
}

void Compose(const FadeBlend* blends, int32_t count) {
    const std::vector<uint8_t> colour = ColourImage();
    for (int32_t j = 0; j < count; j++) {
        if (CheckEscapePressed()) {
            g_fade.aborted = true;
            return;
        }
        const FadeBlend& b = blends[j];
        auto image = [&colour](int32_t index) -> const std::vector<uint8_t>& {
            return index >= 0 && index < (int32_t)g_fade.buffers.size() && !g_fade.buffers[index].empty()
                       ? g_fade.buffers[index]
                       : colour;
        };
        WriteBlend(image(b.first), b.firstWeight, image(b.second));
    }
}

// The frames written so far against the frames the export expects, in the 3D pane's status bar:
// the only bar left on screen while the 3D view fills the frame.
void ShowFrameProgress() {
    const Document* doc = g_App.currentDocument;
    const bool finalQuality = doc && doc->settings && doc->settings->ImageExportFlag;
    ShowStatusProgress(GetLocalizedString(finalQuality ? "Rendering Final (Press ESC Key To Cancel)"
                                                       : "Rendering Shadows (Press ESC Key To Cancel)"));
    DrawRenderProgress(g_avi.frames, g_avi.framesExpected);
}

bool ReadInto(int32_t index) {
    if (index < 0 || index >= (int32_t)g_fade.buffers.size()) {
        return false;
    }
    ReadPresentedFrame(&g_fade.buffers[index]);
    return true;
}

} // namespace

void FadeInBlends(int32_t n, FadeBlend* out) {
    const float step = n == 1 ? 0.5f : 1.0f / (float)n;
    for (int32_t j = 0; j < n; j++) {
        out[j] = {j, -1, (float)(j + 1) * step};
    }
}

int32_t FadeOutBlends(int32_t m, FadeBlend* out) {
    const float step = m == 1 ? 0.5f : 1.0f / (float)m;
    int32_t count = 0;
    for (int32_t j = 0; j <= m - 3; j++) {
        out[count++] = {j, -1, 1.0f - (float)(j + 1) * step};
    }
    return count;
}

int32_t CrossFadeBlends(int32_t c, FadeBlend* out) {
    const int32_t p = 2 * c - 1;
    const int32_t h = (p + 1) / 2;
    for (int32_t j = 0; j < h; j++) {
        const float w = 1.0f - (float)(2 * j + 1) / ((float)p + 0.5f);
        out[j] = {j, j + h, w};
    }
    return h;
}

bool CreateAviStreams() {
    if (!FrameWindow() || !View3DWindow() || !Pane3DShown() || !g_avi.file) {
        return false;
    }
    g_avi.frames = 0;
    g_avi.framesExpected = EstimateAnimationFrames(g_App.currentDocument);
    ClearRenderPane();
    BITMAPINFOHEADER* captured = nullptr;
    uint8_t* pixels = Capture3DFrame(&captured);
    if (!pixels || !captured) {
        FreeRecord(pixels);
        FreeRecord(captured);
        CloseAviExport(false);
        return false;
    }
    const BITMAPINFOHEADER format = FrameHeader(captured->biWidth, captured->biHeight);
    FreeRecord(pixels);
    FreeRecord(captured);
    if (!g_compressorLooked) {
        FindDefaultVideoCompressor(format);
    }
    const bool made = (g_compressorFound && OpenCompressedStream(format)) || OpenPlainStream(format);
    if (!made) {
        ShowExportMessage("The video stream of the animation could not be made.");
        CloseAviExport(false);
        return false;
    }
    g_avi.open = true;
    return true;
}

void WriteAviFrame() {
    if (!g_App.currentDocument || !WritingStream()) {
        return;
    }
    BITMAPINFOHEADER* header = nullptr;
    uint8_t* pixels = Capture3DFrame(&header);
    if (!pixels || !header) {
        ShowExportMessage("A memory error occurred while attempting to print the 3D Ombrel image.  Please make sure "
                          "enough memory is available to print the 3D Ombrel image.");
    } else {
        // Samples follow one another from position 0: the platform's writer refuses a stream that
        // starts with an empty position.
        AVIStreamWrite(WritingStream(), g_avi.frames, 1, pixels, (LONG)header->biSizeImage, AVIIF_KEYFRAME, nullptr,
                       nullptr);
        g_avi.frames++;
    }
    FreeRecord(pixels);
    FreeRecord(header);
    ShowFrameProgress();
}

void CloseAviExport(bool complete) {
    if (!g_avi.file && !g_avi.stream) {
        return;
    }
    ReleaseStreams();
    if (g_avi.file) {
        AVIFileRelease(g_avi.file);
        g_avi.file = nullptr;
    }
    g_avi.open = false;
    AVIFileExit();
    if (complete) {
        DeleteFileA(ChosenFile());
        MoveFileA(g_avi.temporary, ChosenFile());
    } else {
        DeleteFileA(g_avi.temporary);
    }
    ClearRenderPane();
}

bool AviExportOpen() {
    return g_avi.open;
}

int32_t AviFramesWritten() {
    return g_avi.frames;
}

void ResetFadeBuffers() {
    g_fade.width = g_View3D.contextWidth;
    g_fade.height = g_View3D.contextHeight;
    RECT client = {};
    if (View3DWindow() && GetClientRect(View3DWindow(), &client)) {
        g_fade.width = client.right, g_fade.height = client.bottom;
    }
    g_fade.buffers.assign(kFadeBufferCount, std::vector<uint8_t>());
    g_fade.position = 0;
    g_fade.aborted = false;
}

void ReleaseFadeBuffers() {
    g_fade.buffers.clear();
    g_fade.buffers.shrink_to_fit();
    g_fade.aborted = false;
}

void BeginFadeSegment(const SegmentFades& fades, const FadeLengths& lengths) {
    g_fade.fades = fades;
    g_fade.lengths = lengths;
    g_fade.fadeInPending = fades.fadeIn;
    g_fade.crossInPending = fades.crossIn;
    // Only a cross-fade in needs what the previous segment held back.
    if (!fades.crossIn) {
        g_fade.position = 0;
    }
}

bool OfferFadeFrame(int32_t i, int32_t frames) {
    const int32_t n = g_fade.lengths.fadeIn, m = g_fade.lengths.fadeOut, c = g_fade.lengths.crossFade;
    FadeBlend blends[kFadeBufferCount];
    if (g_fade.fadeInPending && i < n && ReadInto(i)) {
        if (i == n - 1) {
            FadeInBlends(n, blends);
            Compose(blends, n);
            g_fade.position = 0;
            g_fade.fadeInPending = false;
        }
        return true;
    }
    if (g_fade.fades.crossOut) {
        if (i == frames - 1) {
            return true;
        }
        if (i >= frames - c - 1 && i <= frames - 2 && ReadInto(g_fade.position)) {
            g_fade.position++;
            return true;
        }
    }
    if (g_fade.crossInPending && i < c && ReadInto(g_fade.position)) {
        g_fade.position++;
        if (i == c - 1) {
            Compose(blends, CrossFadeBlends(c, blends));
            g_fade.position = 0;
            g_fade.crossInPending = false;
        }
        return true;
    }
    if (g_fade.fades.fadeOut && i > frames - m) {
        if (i == frames - 1) {
            return true; // the last frame is the one the fade reaches: dropped
        }
        if (g_fade.position < kFadeBufferCount && ReadInto(g_fade.position)) {
            g_fade.position++;
        }
        if (i == frames - 2) {
            Compose(blends, FadeOutBlends(m, blends));
            g_fade.position = 0;
        }
        return true;
    }
    return false;
}

void WriteSolidColourFrames(int32_t count) {
    const std::vector<uint8_t> colour = ColourImage();
    for (int32_t k = 0; k <= count; k++) {
        WriteBlend(colour, 1.0f, colour);
    }
}

bool FadeAborted() {
    return g_fade.aborted;
}

char* AnimationChosenFile() {
    return g_chosenFile;
}
