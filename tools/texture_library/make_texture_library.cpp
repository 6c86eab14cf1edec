// Writes the texture library: every picture (.QTX) and information file (.QTI) that a texture id
// names, the trim information files and previews with their metric twins, the previews of the
// door relief styles the door panel offers as blend textures, and the stand-by
// picture, under the folder given on the command line (which stands for the shared data folder).
// Pictures are 256 x 256 bitmaps of 256 colours; plant pictures are run-length encoded, as they are
// mostly black ground. Names that differ only in letter case are one file or folder, as they are
// on the file system the programs read them from. Run at build time; the files are installed
// content.
#include <windows.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "material_names.h"
#include "plant_names.h"
#include "texture_painters.h"

namespace {

// The first of the five door relief pictures the door panel offers as blend textures.
constexpr int32_t kFirstBlendTextureId = 14400;

// What one file of the library holds.
enum class FileKind { Material, Plant, WirePlant, TopDownPlant, Light, Relief, StandBy };

struct Job {
    std::string picture;      // path under the output folder, canonical spelling; empty for none
    std::string information;  // the information file written with it; empty for none
    FileKind kind;
    std::string folder;       // library folder in upper case, or the plant category
    int n;                    // the number in the file name
    int variant;              // relief variant 0 to 5
    bool door;
};

// Spellings of folders and files: the first spelling met of a name (compared without case) is the
// one every later spelling maps to.
class Spellings {
public:
    std::string Canonical(const std::string& relative) {
        std::string out, key;
        size_t start = 0;
        while (start <= relative.size()) {
            size_t end = relative.find('\\', start);
            if (end == std::string::npos) {
                end = relative.size();
            }
            const std::string part = relative.substr(start, end - start);
            key += Lower(part) + "\\";
            auto found = names_.find(key);
            if (found == names_.end()) {
                found = names_.emplace(key, part).first;
            }
            out += (out.empty() ? "" : "\\") + found->second;
            start = end + 1;
        }
        return out;
    }

private:
    static std::string Lower(std::string s) {
        for (char& ch : s) {
            ch = (char)std::tolower((unsigned char)ch);
        }
        return s;
    }
    std::map<std::string, std::string> names_;
};

bool IsPlantFolder(const std::string& folder) {
    static const char* kPlants[] = {"SHRUBS", "ANNUALS", "TREES", "BULBS", "CACTI", "GROUNDCOVER",
                                    "HEDGES", "GRASSES", "PERENNIALS", "TROPICALS", "WILDFLOWERS", "EDIBLES"};
    for (const char* plant : kPlants) {
        if (folder == plant) {
            return true;
        }
    }
    return false;
}

std::string Upper(std::string s) {
    for (char& ch : s) {
        ch = (char)std::toupper((unsigned char)ch);
    }
    return s;
}

// The number at the end of a file stem ("BRICK12" gives 12), and a letter after it ("Bumps3a").
int TrailingNumber(const std::string& stem, char* letter) {
    size_t end = stem.size();
    *letter = 0;
    if (end > 0 && std::isalpha((unsigned char)stem[end - 1]) && end > 1 && std::isdigit((unsigned char)stem[end - 2])) {
        *letter = stem[end - 1];
        end--;
    }
    size_t start = end;
    while (start > 0 && std::isdigit((unsigned char)stem[start - 1])) {
        start--;
    }
    return start < end ? std::atoi(stem.substr(start, end - start).c_str()) : 0;
}

// What the picture of a library name shows.
Job JobFor(const std::string& relative) {
    Job job = {};
    const size_t slash = relative.find('\\');
    job.folder = Upper(relative.substr(0, slash));
    const std::string file = relative.substr(slash + 1);
    const std::string stem = file.substr(0, file.rfind('.'));
    char letter = 0;
    job.n = TrailingNumber(stem, &letter);
    if (job.folder == "WIREPLANTS") {
        job.kind = FileKind::WirePlant;
        job.folder = stem.substr(4);
    } else if (job.folder == "TOPPLANTS") {
        job.kind = FileKind::TopDownPlant;
        job.folder = stem.substr(7);
    } else if (job.folder == "CABINETSTYLES" || job.folder == "DOORSTYLES") {
        job.kind = FileKind::Relief;
        job.door = job.folder == "DOORSTYLES";
        job.variant = letter ? std::tolower(letter) - 'a' + 1 : 0;
    } else if (job.folder == "LIGHT") {
        job.kind = FileKind::Light;
    } else {
        job.kind = IsPlantFolder(job.folder) ? FileKind::Plant : FileKind::Material;
    }
    return job;
}

// An information file: the picture's name and the real size of one repeat in inches.
std::string InformationText(const std::string& name, RepeatSize size) {
    char text[96];
    snprintf(text, sizeof text, "[Size]\r\nWidth=%d\r\nHeight=%d\r\n", size.width, size.height);
    return std::string(text) + "[Description]\r\nName=" + name + "\r\n";
}

bool WriteText(const std::string& path, const std::string& text) {
    return WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool RunJob(const Job& job, const std::string& root) {
    Canvas canvas;
    const uint32_t seed = TextureSeed(job.folder, job.n, job.variant);
    RepeatSize size = {12, 12};
    bool runLength = false;
    std::string information;
    switch (job.kind) {
    case FileKind::Material:
        size = PaintMaterial(job.folder, job.n, seed, canvas);
        information = InformationText(MaterialName(job.folder, job.n, canvas), size);
        break;
    case FileKind::Plant: {
        const PlantLook look = PaintPlant(job.folder, job.n, seed, canvas);
        information = PlantInformationText(DescribePlant(job.folder, job.n, look), look.size);
        runLength = true;
        break;
    }
    case FileKind::WirePlant:
        PaintWirePlant(job.folder, canvas);
        runLength = true;
        break;
    case FileKind::TopDownPlant:
        PaintTopDownPlant(job.folder, canvas);
        runLength = true;
        break;
    case FileKind::Light:
        PaintLight(job.n, canvas);
        information = InformationText(LightName(job.n), {24, 24});
        break;
    case FileKind::Relief:
        // Relief overlays are fitted to the panel they lie on.
        PaintRelief(job.n, job.variant, job.door, canvas);
        information = InformationText(ReliefName(job.n, job.door), {-1, -1});
        break;
    case FileKind::StandBy:
        PaintStandBy(canvas);
        break;
    }
    bool ok = true;
    if (!job.picture.empty()) {
        ok = WriteBytes(root + "\\" + job.picture, IndexedBitmapFile(canvas, kTextureSide, runLength));
    }
    if (!job.information.empty()) {
        ok = WriteText(root + "\\" + job.information, information.empty() ? InformationText("", size) : information) &&
             ok;
    }
    return ok;
}

// The name in an information file that covers more than one picture: the template textures' one
// file, and a door style's file of its own name.
std::string LonelyInformationName(const std::string& information) {
    return Upper(information).find("TEMPLATE") != std::string::npos ? "Template Surface" : ReliefName(1, true);
}

// The path of a full library path below the shared data folder, or empty.
std::string BelowRoot(const char* path, const std::string& root) {
    const size_t length = strlen(path);
    if (length <= root.size() + 1 || _strnicmp(path, root.c_str(), root.size()) != 0) {
        return "";
    }
    const std::string rest = path + root.size() + 1;
    return rest.empty() || rest.back() == '\\' ? "" : rest;
}

void MakeFolders(const std::string& root, const std::string& relative) {
    std::string path = root;
    size_t start = 0, slash;
    while ((slash = relative.find('\\', start)) != std::string::npos) {
        path += "\\" + relative.substr(start, slash - start);
        CreateDirectoryA(path.c_str(), nullptr);
        start = slash + 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_texture_library <output folder>\n");
        return 2;
    }
    std::string root = argv[1];
    for (char& ch : root) {
        ch = ch == '/' ? '\\' : ch;
    }
    CreateDirectoryA(root.c_str(), nullptr);
    std::vector<char> shared(root.begin(), root.end());
    shared.push_back('\0');
    g_App.sharedDataFolder = shared.data();
    Document doc = {};
    doc.settings = CreateDesignSettings();
    g_App.currentDocument = &doc;

    Spellings spellings;
    std::map<std::string, size_t> jobByStem;  // lower-case picture path without extension to its job
    std::vector<Job> jobs;
    std::vector<std::pair<std::string, std::string>> lonelyInformation;
    auto lowerStem = [](const std::string& path) {
        std::string stem = path.substr(0, path.rfind('.'));
        for (char& ch : stem) {
            ch = (char)std::tolower((unsigned char)ch);
        }
        return stem;
    };
    const std::string textures = std::string(kTextureFolder).substr(1);  // "TEXTURES\"
    for (int32_t id = kFirstLibraryTextureId; id <= kLastLibraryTextureId; id++) {
        char name[MAX_PATH] = "";
        GetTextureQtxPath(id, name, sizeof name);
        if (name[0]) {
            const std::string picture = spellings.Canonical(textures + name);
            if (!jobByStem.count(lowerStem(picture))) {
                Job job = JobFor(name);
                job.picture = picture;
                jobByStem[lowerStem(picture)] = jobs.size();
                jobs.push_back(job);
            }
        }
    }
    // Each information file goes with the picture of the same name; the others (one file for all
    // template textures, a door style's odd name) take a plain size.
    std::map<std::string, bool> informationSeen;
    for (int32_t id = kFirstLibraryTextureId; id <= kLastLibraryTextureId; id++) {
        char info[MAX_PATH] = "";
        GetTextureQtiPath(id, info, sizeof info);
        const std::string below = BelowRoot(info, root);
        if (below.empty()) {
            continue;
        }
        const std::string information = spellings.Canonical(below);
        if (informationSeen[lowerStem(information)]) {
            continue;
        }
        informationSeen[lowerStem(information)] = true;
        auto match = jobByStem.find(lowerStem(information));
        if (match != jobByStem.end()) {
            jobs[match->second].information = information;
        } else {
            lonelyInformation.push_back({information, LonelyInformationName(information)});
        }
    }
    Job standBy = {};
    standBy.kind = FileKind::StandBy;
    standBy.picture = spellings.Canonical(std::string(kCustomTextureFolder).substr(1) + kStandByTextureName);
    jobs.push_back(standBy);

    // Trims, imperial and metric: an information file and a preview each.
    std::vector<std::pair<std::string, Canvas>> previews;
    std::vector<std::pair<std::string, std::string>> trimInformation;
    for (int16_t system : {kUnitSystemImperial, kUnitSystemMetric}) {
        doc.settings->UnitSystem = system;
        for (int family = 0; family < 4; family++) {
            for (int k = 0; k < 5; k++) {
                const int32_t id = (family + 1) * 100 + k;
                char info[MAX_PATH] = "", preview[MAX_PATH] = "";
                GetTrimTextureQtiPath(id, info, sizeof info);
                GetTrimTexturePreviewPath(id, preview, sizeof preview);
                const RepeatSize profile = {2 + k, family == 3 ? 4 + k : (family == 2 ? 32 : 4 + k)};
                trimInformation.push_back(
                    {spellings.Canonical(BelowRoot(info, root)), InformationText(TrimName(family, k + 1), profile)});
                Canvas canvas;
                PaintTrimPreview(family, k + 1, canvas);
                previews.push_back({spellings.Canonical(BelowRoot(preview, root)), canvas});
            }
        }
    }
    // The door panel's blend textures (the door relief styles 1 to 5): a preview beside each picture.
    for (int k = 0; k < 5; k++) {
        char name[MAX_PATH] = "";
        GetTextureQtxPath(kFirstBlendTextureId + k, name, sizeof name);
        std::string preview = textures + name;
        if (!name[0] || preview.size() < 3) {
            continue;
        }
        preview.replace(preview.size() - 3, 3, "QPV");
        Canvas canvas;
        PaintRelief(k + 1, 0, true, canvas);
        previews.push_back({spellings.Canonical(preview), canvas});
    }

    for (const Job& job : jobs) {
        MakeFolders(root, job.picture.empty() ? job.information : job.picture);
    }
    for (const auto& file : lonelyInformation) {
        MakeFolders(root, file.first);
    }
    for (const auto& file : trimInformation) {
        MakeFolders(root, file.first);
    }

    PrepareNoise();
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const unsigned threads = 4;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; t++) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                if (!RunJob(jobs[i], root)) {
                    failed = true;
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    bool ok = !failed;
    for (const auto& file : lonelyInformation) {
        ok = WriteText(root + "\\" + file.first, InformationText(file.second, {24, 24})) && ok;
    }
    for (const auto& file : trimInformation) {
        ok = WriteText(root + "\\" + file.first, file.second) && ok;
    }
    for (const auto& file : previews) {
        ok = WriteBytes(root + "\\" + file.first, IndexedBitmapFile(file.second, 64, false)) && ok;
    }
    FreeRecord(doc.settings);
    g_App.currentDocument = nullptr;
    g_App.sharedDataFolder = nullptr;
    if (!ok) {
        fprintf(stderr, "make_texture_library: a file could not be written under %s\n", root.c_str());
        return 1;
    }
    printf("%zu pictures written\n", jobs.size());
    return 0;
}
