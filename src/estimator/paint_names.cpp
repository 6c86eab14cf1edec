// Paint names from the installed paint catalogs, read by the library's catalog reader
// (content/paint_catalogs.h); each catalog file is read once per estimate run.
#include "estimator/paint_names.h"

#include <windows.h>

#include <string>
#include <vector>

#include "content/paint_catalogs.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "estimator/estimate_text.h"

namespace {

// The estimate names paints numbered up to 499, beyond the library's listing.
constexpr int kPaintsPerFile = 499;

struct PaintFile {
    std::string path;
    int categoryId;
    bool paintsRead;
    std::vector<CatalogPaint> paints;
};

// The catalogs as read for one shared data folder, in the order the lookup tries them.
struct PaintCatalogs {
    bool read = false;
    std::string folder;
    std::vector<PaintFile> files;
};

PaintCatalogs g_Catalogs;

void ReadCatalogIndex(const std::string& shared) {
    g_Catalogs = PaintCatalogs{};
    g_Catalogs.read = true;
    g_Catalogs.folder = shared;
    for (const PaintCatalogFile& file : ListPaintCatalogFiles(shared.c_str())) {
        g_Catalogs.files.push_back(
            {file.path, (int)GetPrivateProfileIntA("CategoryInfo", "CatID", 0, file.path.c_str()), false, {}});
    }
}

// The first paint with exactly the colour: its name, or "" when it has none or no paint has it.
std::string PaintNameOf(PaintFile* file, int red, int green, int blue) {
    if (!file->paintsRead) {
        file->paintsRead = true;
        file->paints = ReadPaintFile(file->path.c_str(), kPaintsPerFile).paints;
    }
    for (const CatalogPaint& paint : file->paints) {
        if (paint.red == red && paint.green == green && paint.blue == blue) {
            return paint.name;
        }
    }
    return "";
}

} // namespace

void ForgetPaintCatalogs() {
    g_Catalogs = PaintCatalogs{};
}

void GetPaintMaterialName(const RGB16& colour, int16_t paintRef, int16_t category, char* name) {
    const char* shared = g_App.sharedDataFolder;
    if (!name || !shared) {
        return;
    }
    CopyBounded(name, kMaterialNameSize, GetLocalizedString("Painted"));
    if (category <= 0 || paintRef != -1) {
        return;
    }
    if (!g_Catalogs.read || g_Catalogs.folder != shared) {
        ReadCatalogIndex(shared);
    }
    for (PaintFile& file : g_Catalogs.files) {
        if (file.categoryId != category) {
            continue;
        }
        const std::string paint = PaintNameOf(&file, colour.Red / 257, colour.Green / 257, colour.Blue / 257);
        CopyBounded(name, kMaterialNameSize, GetLocalizedString("Paint: "));
        AppendBounded(name, kMaterialNameSize, paint.c_str());
        return;
    }
}
