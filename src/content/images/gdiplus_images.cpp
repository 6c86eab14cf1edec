// Outlines, fills, gradients and image files drawn through the GDI+ flat interface, with the
// cache of decoded pictures that the painted panes draw from on every paint.
#include "content/images/gdiplus_images.h"

#include <gdiplus.h>

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// One decoded picture kept for reuse: the ring is only added to while the program runs.
struct ImageCacheEntry {
    // The links form a closed ring: the head's prev is the newest entry and the newest entry's
    // next is the head.
    ImageCacheEntry* prev;
    ImageCacheEntry* next;
    // The index key is built from this stored copy, which holds at most MAX_PATH - 1 characters.
    char fileName[MAX_PATH];
    GpImage* image;              // owned; null for a file that did not load
    // The size read from the file, in pixels; both are 0 when the file could not be loaded.
    uint32_t width, height;
    HBITMAP pixels;              // owned: the picture's premultiplied pixels for plain copies
};

// The oldest entry, or null while the cache is empty.
ImageCacheEntry* g_cacheHead = nullptr;
// The number of entries in the ring. FreeImageCache depends on it, because a ring has no null link
// to stop at.
int g_cacheCount = 0;
// The entries by their file name folded to upper case: the panes look pictures up on every paint.
std::unordered_map<std::string, ImageCacheEntry*> g_cacheIndex;

// "Oak.jpg" and "OAK.JPG" give the same key, but two different paths to one file (relative and
// full, say) give two entries.
std::string CacheKey(const char* file) {
    std::string key(file);
    if (!key.empty()) {
        CharUpperBuffA(&key[0], static_cast<DWORD>(key.size()));
    }
    return key;
}

// COLORREF keeps red in the lowest byte and ARGB keeps blue there, so the channels are reordered.
// RGB(255, 128, 0), stored as 0x000080FF, becomes 0xFFFF8000 with alpha 255.
ARGB ToArgb(COLORREF colour, uint8_t alpha) {
    return (static_cast<ARGB>(alpha) << 24) | (static_cast<ARGB>(GetRValue(colour)) << 16) |
           (static_cast<ARGB>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// A graphics object on the context for one call; null when GDI+ cannot draw on it.
class GraphicsScope {
public:
    // A null context or a failed creation leaves the pointer null, so each user tests get() before
    // drawing.
    explicit GraphicsScope(HDC dc) {
        if (dc) {
            GdipCreateFromHDC(dc, &graphics_);
        }
    }
    ~GraphicsScope() {
        if (graphics_) {
            GdipDeleteGraphics(graphics_);
        }
    }
    // A copy would delete the same graphics object twice.
    GraphicsScope(const GraphicsScope&) = delete;
    GraphicsScope& operator=(const GraphicsScope&) = delete;
    GpGraphics* get() const { return graphics_; }

private:
    GpGraphics* graphics_ = nullptr;
};

// The count must not be negative, since it is cast to an unsigned size; the public drawers refuse
// counts under 3 before calling. The points are copied field by field because POINT and GpPoint
// are unrelated types.
std::vector<GpPoint> ToPoints(const POINT* points, int count) {
    std::vector<GpPoint> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        out[static_cast<size_t>(i)].X = points[i].x;
        out[static_cast<size_t>(i)].Y = points[i].y;
    }
    return out;
}

// Null means the file has no entry yet. An entry whose image is null means that loading was tried
// and failed; DrawImage treats the two cases differently.
ImageCacheEntry* FindCached(const char* file) {
    auto found = g_cacheIndex.find(CacheKey(file));
    return found == g_cacheIndex.end() ? nullptr : found->second;
}

// A decoded copy of the picture in premultiplied 32-bit pixels, which GDI+ draws fastest and which
// holds no handle on the file (GDI+ keeps the file of a loaded image open while the image lives).
// The original is released; null when the copy cannot be made.
GpImage* DetachedCopy(GpImage* image, uint32_t width, uint32_t height) {
    // Takes over the caller's image on every path, including the failing ones, so the caller must
    // replace its pointer with the result.
    GpBitmap* copy = nullptr;
    if (width == 0 || height == 0 ||
        GdipCreateBitmapFromScan0(static_cast<INT>(width), static_cast<INT>(height), 0, PixelFormat32bppPARGB,
                                  nullptr, &copy) != Ok) {
        GdipDisposeImage(image);
        return nullptr;
    }
    GpGraphics* graphics = nullptr;
    if (GdipGetImageGraphicsContext(copy, &graphics) == Ok) {
        // Source copy writes colour and alpha straight into the new bitmap instead of blending
        // them with what is there.
        GdipSetCompositingMode(graphics, CompositingModeSourceCopy);
        // The explicit size in pixels keeps GDI+ from scaling the picture by the resolution stored
        // in the file.
        GdipDrawImageRectI(graphics, image, 0, 0, static_cast<INT>(width), static_cast<INT>(height));
        GdipDeleteGraphics(graphics);
    }
    GdipDisposeImage(image);
    return copy;
}

// The picture's premultiplied pixels in a top-down 32-bit DIB, so a cached picture drawn at its
// own size is blended by GDI: the same result as the GDI+ drawing without smoothing, many times
// faster when the panes repaint. Null when the pixels cannot be read.
HBITMAP PremultipliedPixels(GpImage* image, uint32_t width, uint32_t height) {
    // AddToCache also calls this for files that did not load, with a null image.
    if (!image || width == 0 || height == 0) {
        return nullptr;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    // A negative height makes the DIB top-down, which matches the positive stride given to GDI+
    // below. With a positive height the picture would come out upside down.
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) {
        return nullptr;
    }
    GpRect area = {0, 0, static_cast<INT>(width), static_cast<INT>(height)};
    BitmapData data = {};
    data.Width = width;
    data.Height = height;
    // At 4 bytes a pixel each row is already a multiple of 4 bytes, as a DIB requires, so no
    // padding is added: a width of 3 gives 12.
    data.Stride = static_cast<INT>(width * 4);
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = bits;
    // The user buffer flag makes GDI+ write into Scan0, the DIB's own memory, so no second copy is
    // needed. The cast to GpBitmap holds because cached images come from DetachedCopy, which
    // creates a bitmap.
    if (GdipBitmapLockBits(static_cast<GpBitmap*>(image), &area, ImageLockModeRead | ImageLockModeUserInputBuf,
                           PixelFormat32bppPARGB, &data) != Ok) {
        DeleteObject(dib);
        return nullptr;
    }
    GdipBitmapUnlockBits(static_cast<GpBitmap*>(image), &data);
    return dib;
}

// Blends premultiplied pixels onto the context at (x, y); false when GDI cannot.
bool BlendPixels(HDC dc, HBITMAP pixels, int x, int y, int width, int height) {
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) {
        return false;
    }
    HGDIOBJ old = SelectObject(memory, pixels);
    // A constant alpha of 255 leaves the weight to each pixel's own alpha. AC_SRC_ALPHA requires
    // premultiplied colours, which is the format the DIB was filled in.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    BOOL done = GdiAlphaBlend(dc, x, y, width, height, memory, 0, 0, width, height, blend);
    // The bitmap has to leave the memory DC first: GDI allows it in only one DC at a time and
    // cannot delete it while it is selected.
    SelectObject(memory, old);
    DeleteDC(memory);
    return done != FALSE;
}

// Takes ownership of the image. A null image is stored too, so that a file that fails to load is
// not opened again at each paint. The caller must have looked the file up first: a second entry
// for one name would take over the index while the first stayed in the ring.
void AddToCache(const char* file, GpImage* image, uint32_t width, uint32_t height) {
    auto* entry = new ImageCacheEntry{};
    lstrcpynA(entry->fileName, file, sizeof entry->fileName);
    entry->image = image;
    entry->width = width;
    entry->height = height;
    // Null is acceptable here: DrawImage then draws the entry through GDI+.
    entry->pixels = PremultipliedPixels(image, width, height);
    g_cacheIndex[CacheKey(entry->fileName)] = entry;
    if (!g_cacheHead) {
        // A single entry links to itself, so the head's prev is valid from the first entry on.
        entry->prev = entry->next = entry;
        g_cacheHead = entry;
    } else {
        // The new entry goes between the last one and the head. With A and B in the ring, adding C
        // sets B's next and A's prev to C, and C's next to A.
        ImageCacheEntry* last = g_cacheHead->prev;
        entry->prev = last;
        entry->next = g_cacheHead;
        last->next = entry;
        g_cacheHead->prev = entry;
    }
    ++g_cacheCount;
}

// Loads an image file (its name in the ANSI code page); null when it does not load.
GpImage* LoadImageFile(const char* file, uint32_t* width, uint32_t* height) {
    *width = *height = 0;
    WCHAR wide[MAX_PATH];
    // The length of -1 converts the terminating zero as well. The call fails when the name does
    // not fit into MAX_PATH wide characters.
    if (!MultiByteToWideChar(CP_ACP, 0, file, -1, wide, MAX_PATH)) {
        return nullptr;
    }
    GpImage* image = nullptr;
    if (GdipLoadImageFromFile(wide, &image) != Ok || !image) {
        return nullptr;
    }
    UINT w = 0, h = 0;
    GdipGetImageWidth(image, &w);
    GdipGetImageHeight(image, &h);
    *width = w;
    *height = h;
    // The caller owns the image and must dispose of it or pass it on.
    return image;
}

// The shared walk of both image drawers: the cached or loaded picture drawn into the rectangle
// that `place` computes from its size.
template <typename Place> void DrawImage(HDC dc, const char* file, int cache, Place place) {
    if (!dc || !file) {
        return;
    }
    RECT target;
    // A cached picture is used whatever `cache` says, so a file changed on disk keeps its old look
    // until FreeImageCache runs.
    if (ImageCacheEntry* entry = FindCached(file)) {
        // A file that failed before is skipped without disk access; a false result from `place`
        // means that nothing is to be drawn.
        if (!entry->image || !place(entry->width, entry->height, &target)) {
            return;
        }
        const int width = target.right - target.left, height = target.bottom - target.top;
        // Only an unscaled picture takes the GDI path: a 64 x 64 picture goes this way into a 64 x
        // 64 target, but through GDI+ into a 32 x 32 one. If the blend fails, control falls
        // through to GDI+ as well.
        if (entry->pixels && width == static_cast<int>(entry->width) && height == static_cast<int>(entry->height) &&
            BlendPixels(dc, entry->pixels, target.left, target.top, width, height)) {
            return;
        }
        GraphicsScope graphics(dc);
        if (graphics.get()) {
            GdipSetSmoothingMode(graphics.get(), SmoothingModeNone);
            GdipDrawImageRectI(graphics.get(), entry->image, target.left, target.top, width, height);
        }
        return;
    }
    uint32_t width = 0, height = 0;
    GpImage* image = LoadImageFile(file, &width, &height);
    if (cache) {
        if (image) {
            // The result may be null; it is then cached as a failed picture.
            image = DetachedCopy(image, width, height);
        }
        AddToCache(file, image, width, height);
        // This second call finds the new entry and draws it. Passing 0 for `cache` limits the
        // recursion to one level: if the lookup missed, the file would be drawn directly and not
        // added again.
        DrawImage(dc, file, 0, place);
        return;
    }
    if (image && place(width, height, &target)) {
        GraphicsScope graphics(dc);
        if (graphics.get()) {
            GdipSetSmoothingMode(graphics.get(), SmoothingModeNone);
            GdipDrawImageRectI(graphics.get(), image, target.left, target.top, target.right - target.left,
                               target.bottom - target.top);
        }
    }
    // Disposal stands outside the placement test, so a picture that `place` rejects is released
    // too.
    if (image) {
        GdipDisposeImage(image);
    }
}

// Placement 0: top-left at (x, y); 1: centred on (x, y).
bool PlaceRect(int x, int y, int width, int height, int placement, RECT* target) {
    // Half of an odd size rounds down: a width of 5 centred on x = 10 runs from 8 to 13.
    if (placement == 1) {
        x -= width / 2;
        y -= height / 2;
    } else if (placement != 0) {
        // Any other placement value is refused, and the drawers then draw nothing.
        return false;
    }
    *target = {x, y, x + width, y + height};
    return true;
}

// Fills the path with a path gradient from the centre colour to one surround colour.
void FillPathGradient(HDC dc, GpPath* path, COLORREF centre, COLORREF edge, uint8_t centreAlpha, uint8_t edgeAlpha) {
    // The path is only borrowed; the caller deletes it afterwards.
    GraphicsScope graphics(dc);
    if (!graphics.get()) {
        return;
    }
    GdipSetSmoothingMode(graphics.get(), SmoothingModeAntiAlias);
    GpPathGradient* brush = nullptr;
    if (GdipCreatePathGradientFromPath(path, &brush) != Ok || !brush) {
        return;
    }
    GdipSetPathGradientCenterColor(brush, ToArgb(centre, centreAlpha));
    ARGB surround = ToArgb(edge, edgeAlpha);
    // One surround colour serves all points of the path. GDI+ takes the count by pointer and
    // writes back how many it used, hence the variable.
    INT surroundCount = 1;
    GdipSetPathGradientSurroundColorsWithCount(brush, &surround, &surroundCount);
    GdipFillPath(graphics.get(), brush, path);
    GdipDeleteBrush(brush);
}

} // namespace

void DrawPolygonOutline(HDC dc, const POINT* points, int count, COLORREF colour, int16_t penWidth) {
    if (!dc || !points || count < 3) {
        return;
    }
    GraphicsScope graphics(dc);
    GpPen* pen = nullptr;
    // The graphics object is tested first, so no pen has been created when that test fails and the
    // early return leaves nothing to delete. The solid fills below use the same order.
    if (!graphics.get() || GdipCreatePen1(ToArgb(colour, 255), penWidth, UnitPixel, &pen) != Ok) {
        return;
    }
    std::vector<GpPoint> gp = ToPoints(points, count);
    // GDI+ joins the last point to the first, so the caller need not repeat the first point.
    GdipDrawPolygonI(graphics.get(), pen, gp.data(), count);
    GdipDeletePen(pen);
}

void FillPolygonAlpha(HDC dc, const POINT* points, int count, COLORREF colour, uint8_t alpha) {
    if (!dc || !points || count < 3) {
        return;
    }
    GraphicsScope graphics(dc);
    GpSolidFill* brush = nullptr;
    if (!graphics.get() || GdipCreateSolidFill(ToArgb(colour, alpha), &brush) != Ok) {
        return;
    }
    std::vector<GpPoint> gp = ToPoints(points, count);
    // In alternate mode, areas that a self-crossing outline covers twice stay unfilled.
    GdipFillPolygonI(graphics.get(), brush, gp.data(), count, FillModeAlternate);
    GdipDeleteBrush(brush);
}

void DrawRectOutline(HDC dc, int x, int y, int width, int height, COLORREF colour, int16_t penWidth) {
    if (!dc) {
        return;
    }
    GraphicsScope graphics(dc);
    GpPen* pen = nullptr;
    if (!graphics.get() || GdipCreatePen1(ToArgb(colour, 255), penWidth, UnitPixel, &pen) != Ok) {
        return;
    }
    // The outline runs along x + width and y + height, one pixel beyond a fill of the same size:
    // with x 0, width 10 and a pen of 1 it touches columns 0 to 10, while FillRectSolid covers 0
    // to 9.
    GdipDrawRectangleI(graphics.get(), pen, x, y, width, height);
    GdipDeletePen(pen);
}

void FillRectSolid(HDC dc, int x, int y, int width, int height, COLORREF colour, uint8_t alpha) {
    if (!dc) {
        return;
    }
    GraphicsScope graphics(dc);
    GpSolidFill* brush = nullptr;
    if (!graphics.get() || GdipCreateSolidFill(ToArgb(colour, alpha), &brush) != Ok) {
        return;
    }
    GdipFillRectangleI(graphics.get(), brush, x, y, width, height);
    GdipDeleteBrush(brush);
}

void FillGradientRect(HDC dc, int x, int y, int width, int height, int x1, int y1, int x2, int y2, COLORREF colour1,
                      COLORREF colour2, uint8_t alpha1, uint8_t alpha2) {
    if (!dc) {
        return;
    }
    GraphicsScope graphics(dc);
    if (!graphics.get()) {
        return;
    }
    // The gradient line is independent of the rectangle. With tile wrapping the colours repeat
    // beyond its ends, so a line from x 0 to 50 shows twice across a rectangle 100 wide.
    GpPoint from = {x1, y1}, to = {x2, y2};
    GpLineGradient* brush = nullptr;
    if (GdipCreateLineBrushI(&from, &to, ToArgb(colour1, alpha1), ToArgb(colour2, alpha2), WrapModeTile, &brush) !=
            Ok ||
        !brush) {
        return;
    }
    GdipFillRectangleI(graphics.get(), brush, x, y, width, height);
    GdipDeleteBrush(brush);
}

void FillGradientEllipse(HDC dc, int x, int y, int width, int height, COLORREF centre, COLORREF edge,
                         uint8_t centreAlpha, uint8_t edgeAlpha) {
    if (!dc) {
        return;
    }
    GpPath* path = nullptr;
    if (GdipCreatePath(FillModeAlternate, &path) != Ok || !path) {
        return;
    }
    // The ellipse is the one inscribed in the given rectangle.
    GdipAddPathEllipseI(path, x, y, width, height);
    FillPathGradient(dc, path, centre, edge, centreAlpha, edgeAlpha);
    GdipDeletePath(path);
}

void FillGradientPolygon(HDC dc, const POINT* points, int count, COLORREF centre, COLORREF edge,
                         uint8_t centreAlpha, uint8_t edgeAlpha) {
    if (!dc || !points || count < 3) {
        return;
    }
    GpPath* path = nullptr;
    if (GdipCreatePath(FillModeAlternate, &path) != Ok || !path) {
        return;
    }
    std::vector<GpPoint> gp = ToPoints(points, count);
    // The points are added as an open line; filling closes the figure.
    GdipAddPathLine2I(path, gp.data(), count);
    FillPathGradient(dc, path, centre, edge, centreAlpha, edgeAlpha);
    GdipDeletePath(path);
}

void DrawImageFile(HDC dc, int x, int y, const char* file, int placement, int cache) {
    DrawImage(dc, file, cache, [&](uint32_t width, uint32_t height, RECT* target) {
        return PlaceRect(x, y, static_cast<int>(width), static_cast<int>(height), placement, target);
    });
}

void DrawImageFileStretched(HDC dc, int x, int y, int width, int height, const char* file, int placement,
                            int cache) {
    // The picture's own size is ignored, so its proportions change with the rectangle.
    DrawImage(dc, file, cache, [&](uint32_t, uint32_t, RECT* target) {
        return PlaceRect(x, y, width, height, placement, target);
    });
}

void DrawImageFileKeepAspect(HDC dc, int x, int y, int width, int height, const char* file, int placement,
                             int cache) {
    DrawImage(dc, file, cache, [&](uint32_t imageWidth, uint32_t imageHeight, RECT* target) {
        if (imageWidth == 0 || imageHeight == 0 || width <= 0 || height <= 0) {
            return false;
        }
        // The larger side of the picture fills its side of the rectangle; the other is centred.
        int fitWidth = width, fitHeight = height;
        // Comparing cross products avoids fractions, and 64 bits keep them from overflowing. A 400
        // x 200 picture in a 100 x 100 box gives 40000 > 20000, so it keeps the width of 100 and
        // gets a height of 200 * 100 / 400 = 50.
        if ((int64_t)imageWidth * height > (int64_t)imageHeight * width) {
            fitHeight = (int)((int64_t)imageHeight * width / imageWidth);
        } else {
            fitWidth = (int)((int64_t)imageWidth * height / imageHeight);
        }
        // Very long pictures would round to nothing: 1000 x 2 in a 100 x 100 box gives a height of
        // 0, which is raised to 1.
        fitWidth = fitWidth < 1 ? 1 : fitWidth;
        fitHeight = fitHeight < 1 ? 1 : fitHeight;
        RECT box;
        // `placement` applies to the whole box; the picture is then centred inside it, so the 100
        // x 50 picture above starts 25 pixels below the top of the box.
        if (!PlaceRect(x, y, width, height, placement, &box)) {
            return false;
        }
        const int left = box.left + (width - fitWidth) / 2, top = box.top + (height - fitHeight) / 2;
        *target = {left, top, left + fitWidth, top + fitHeight};
        return true;
    });
}

// Uses the cached size if there is one; otherwise the file is opened just for this call and not
// cached. A file that does not load gives 0 x 0, while a null argument leaves the outputs
// untouched.
void GetImageFileSize(const char* file, uint32_t* width, uint32_t* height) {
    if (!file || !width || !height) {
        return;
    }
    if (ImageCacheEntry* entry = FindCached(file)) {
        *width = entry->width;
        *height = entry->height;
        return;
    }
    if (GpImage* image = LoadImageFile(file, width, height)) {
        GdipDisposeImage(image);
    }
}

// `format` is an index into the list of types: 0 BMP, 1 JPEG, 2 PNG, 3 TIFF. The result is the
// encoder's position in the GDI+ list, or -1 when there is none.
int FindImageEncoder(CLSID* encoder, int format) {
    static const WCHAR* const kMimeTypes[] = {L"image/bmp", L"image/jpeg", L"image/png", L"image/tiff"};
    if (!encoder || format < 0 || format > 3) {
        return -1;
    }
    UINT count = 0, size = 0;
    if (GdipGetImageEncodersSize(&count, &size) != Ok || count == 0 || size == 0) {
        return -1;
    }
    // The size in bytes exceeds count structures because the strings they point to follow in the
    // same block. The buffer must therefore live until the comparisons are done; the CLSID is
    // copied out.
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    if (GdipGetImageEncoders(count, size, codecs) != Ok) {
        return -1;
    }
    for (UINT i = 0; i < count; ++i) {
        if (codecs[i].MimeType && lstrcmpW(codecs[i].MimeType, kMimeTypes[format]) == 0) {
            *encoder = codecs[i].Clsid;
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SaveImageAs(const char* source, const char* target, int format) {
    CLSID encoder;
    if (!source || !target || FindImageEncoder(&encoder, format) < 0) {
        return false;
    }
    WCHAR wideTarget[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, target, -1, wideTarget, MAX_PATH)) {
        return false;
    }
    uint32_t width = 0, height = 0;
    GpImage* image = LoadImageFile(source, &width, &height);
    if (!image) {
        return false;
    }
    // The parameter block holds the address of this variable, so it must stay alive until the save
    // returns.
    ULONG quality = 95;
    EncoderParameters parameters = {};
    parameters.Count = 1;
    parameters.Parameter[0].Guid = EncoderQuality;
    parameters.Parameter[0].Type = EncoderParameterValueTypeLong;
    parameters.Parameter[0].NumberOfValues = 1;
    parameters.Parameter[0].Value = &quality;
    // The quality setting goes along for JPEG only (format 1); the other encoders get no
    // parameters.
    GpStatus status = GdipSaveImageToFile(image, wideTarget, &encoder, format == 1 ? &parameters : nullptr);
    GdipDisposeImage(image);
    return status == Ok;
}

// Must run while GDI+ is still started, because it disposes of GDI+ images.
void FreeImageCache() {
    ImageCacheEntry* entry = g_cacheHead;
    for (int i = 0; i < g_cacheCount; ++i) {
        // The link is read before the entry is deleted.
        ImageCacheEntry* next = entry->next;
        if (entry->image) {
            GdipDisposeImage(entry->image);
        }
        if (entry->pixels) {
            DeleteObject(entry->pixels);
        }
        delete entry;
        entry = next;
    }
    // Resetting all three together leaves an empty, usable cache; a stale index would hand out
    // deleted entries.
    g_cacheHead = nullptr;
    g_cacheCount = 0;
    g_cacheIndex.clear();
}

// Files that failed to load are counted too.
int ImageCacheCount() {
    return g_cacheCount;
}
