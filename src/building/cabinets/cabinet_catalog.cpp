// New cabinet definitions read from the library's CabinetCat.ini: one section per cabinet type,
// every missing key taking the default of the design's unit system, then the adjustments of the
// section and the derived layout of doors, drawers and pulls.
#include "building/cabinets/cabinet_catalog.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "building/cabinets/cabinet_front_fitting.h"
#include "building/cabinets/cabinet_hardware.h"
#include "building/cabinets/cabinet_styles.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

// A value the catalog leaves out, as the profile reader hands it back.
constexpr const char* kMissing = "DONE";
// Counts beyond what the properties window offers would build thousands of parts.
constexpr double kMostFronts = kMostCabinetFronts;
// The space a refrigerator cabinet keeps below its doors, in both unit systems.
constexpr float kRefrigeratorSpace = 66.0f;

constexpr uint32_t kDoorsBelowDrawers = 0x2;
constexpr uint32_t kInsetDrawers = 0x800;
constexpr uint32_t kBookshelfLayout = 0x2300;

// One section of the catalog, read whole in one pass over the file (a profile read per key costs
// a pass each); keys are found without regard to case, as the profile functions find them.
class CatalogSection {
public:
    CatalogSection(const std::string& path, const char* section, bool imperial) : imperial_(imperial) {
        std::vector<char> text(4096);
        for (;;) {
            const DWORD length = GetPrivateProfileSectionA(section, text.data(), (DWORD)text.size(), path.c_str());
            if (length + 2 < text.size()) {
                break;
            }
            text.resize(text.size() * 4);
        }
        for (const char* line = text.data(); *line; line += strlen(line) + 1) {
            const char* equals = strchr(line, '=');
            if (equals) {
                values_.emplace_back(Trimmed(std::string(line, equals)), Unquoted(Trimmed(equals + 1)));
            }
        }
    }

    // The key's number, or the default of the unit system when the key is missing or "DONE".
    float Length(const char* key, float imperial, float metric) const {
        double value = 0.0;
        return Read(key, &value) ? (float)value : (imperial_ ? imperial : metric);
    }
    float Derived(const char* key, float fallback) const {
        double value = 0.0;
        return Read(key, &value) ? (float)value : fallback;
    }
    // A count: the number truncated toward zero, kept within what the properties window offers.
    int16_t Count(const char* key, int16_t fallback) const {
        double value = 0.0;
        if (!Read(key, &value)) {
            return fallback;
        }
        if (!(value > 0.0)) {
            return 0;
        }
        return (int16_t)std::trunc(value < kMostFronts ? value : kMostFronts);
    }

private:
    static std::string Trimmed(const std::string& text) {
        const size_t first = text.find_first_not_of(" \t");
        const size_t last = text.find_last_not_of(" \t");
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    }
    static std::string Unquoted(const std::string& text) {
        const bool quoted =
            text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
        return quoted ? text.substr(1, text.size() - 2) : text;
    }

    // The first entry of the key, as the profile functions take it; false when it is missing,
    // empty or "DONE".
    bool Read(const char* key, double* value) const {
        for (const auto& entry : values_) {
            if (_stricmp(entry.first.c_str(), key) != 0) {
                continue;
            }
            if (entry.second.empty() || entry.second == kMissing) {
                return false;
            }
            // Text that is not a number reads as 0.
            *value = strtod(entry.second.c_str(), nullptr);
            if (!std::isfinite(*value)) {
                *value = 0.0;
            }
            return true;
        }
        return false;
    }

    std::vector<std::pair<std::string, std::string>> values_;
    bool imperial_;
};

// Rails, stiles and counter top: 1 inch, or 5 cm.
float Rail(const CatalogSection& s, const char* key) {
    return s.Length(key, 1.0f, 1.9685f);
}

void ReadBoxSize(const CatalogSection& s, CabinetRecord* r, float length, float metricLength, float height,
                 float metricHeight, float depth, float metricDepth) {
    r->cabLength = s.Length("cabLength", length, metricLength);
    r->cabHeight = s.Length("cabHeight", height, metricHeight);
    r->cabDepth = s.Length("cabDepth", depth, metricDepth);
}

void ReadToeKick(const CatalogSection& s, CabinetRecord* r) {
    r->toeKickHeight = s.Length("toeKickHeight", 4.0f, 3.93701f);
}

void ReadFrame(const CatalogSection& s, CabinetRecord* r) {
    r->styleHeight = Rail(s, "styleHeight");
    r->styleWidth = Rail(s, "styleWidth");
}

void ReadBacksplash(const CatalogSection& s, CabinetRecord* r) {
    r->backSplashHeight = s.Length("backSplashHeight", 4.0f, 3.93701f);
    r->backSplashThick = Rail(s, "backSplashThick");
}

// The wall cabinet of a full or top cabinet, its top doors under the wall cabinet's frame.
void ReadWallCabinet(const CatalogSection& s, CabinetRecord* r, float elevation, float metricElevation) {
    r->topCabElev = s.Length("topCabElev", elevation, metricElevation);
    r->topCabHeight = s.Length("topCabHeight", 30.0f, 29.5276f);
    r->topCabDepth = s.Length("topCabDepth", 12.0f, 11.811f);
}

void ReadTopDoors(const CatalogSection& s, CabinetRecord* r) {
    r->numOfTopDoors = s.Count("numOfTopDoors", 2);
    r->topDoorElev = s.Derived("topDoorElev", r->cabHeight + r->topCabElev + r->styleHeight + r->ctHeight + 0.05f);
    r->topDoorHeight = s.Derived("topDoorHeight", r->topCabHeight - 2.0f * r->styleHeight - 0.1f);
}

// The counter top and bar top of grills and other outdoor base cabinets.
void MakeOutdoorTop(CabinetRecord* r) {
    r->ctHeight = 2.0f;
    r->toeKickHeight = 0.0f;
    r->barOver = 4.0f;
    r->barHeight = 2.0f;
    r->ctOverRight = 0.0f;
    r->ctOverLeft = 0.0f;
}

void AdjustBaseCabinet(CabinetRecord* r, int16_t subStyle, bool outdoor, bool imperial) {
    switch (subStyle) {
    case 4031: case 4032: case 4034: case 4036: case 4038:
        MakeOutdoorTop(r);
        r->baseDoorElev = 3.0f;
        break;
    case 4039: case 4033: case 4037:
        MakeOutdoorTop(r);
        r->baseDoorElev = 3.0f;
        r->cabLength = subStyle == 4039 ? 18.0f : (imperial ? 14.0f : 13.7795f);
        r->numOfDoors = 1;
        r->numOfDrawers = 1;
        break;
    case 4035: {
        MakeOutdoorTop(r);
        r->cabLength = 18.0f;
        r->baseDoorElev = r->baseDoorHeight = r->baseDoorWidth = 0.0f;
        r->numOfDoors = 0;
        r->numOfDrawers = 3;
        r->drawerElev = 7.0f;
        r->drawerHeight = 8.0f;
        r->drawerWidth = 16.0f;
        r->layoutFlags |= kDrawersStacked | kInsetDrawers;
        const std::string pull = std::string(LibraryRootFolder()) + kExteriorPullFile;
        LoadCabinetHardware(r, kDrawerHardwareCode, pull.c_str(), 0);
        break;
    }
    default:
        if (outdoor) {
            MakeOutdoorTop(r);
            r->baseDoorElev = 3.0f;
        }
        break;
    }
}

void AdjustCornerCabinet(CabinetRecord* r) {
    r->ctHeight = 2.0f;
    r->toeKickHeight = 0.0f;
    r->ctOver = r->ctOverRight = r->ctOverLeft = 4.0f;
    r->barHeight = 2.0f;
    r->barOver = r->barOverRight = r->barOverLeft = 4.0f;
}

const char* SectionOf(int32_t baseStyle, int16_t subStyle) {
    switch (baseStyle) {
    case 4000: return "BASECAB";
    case 4001: return subStyle == 4009 ? "MICROWAVE" : "TOPCAB";
    case 4002: return "FULLCAB";
    case 4003: return "CORNERCAB";
    case 4004: case 4018: return "ISLANDCAB";
    case 4005: return "FRIGCAB";
    case 4006: case 4007: return subStyle == 4007 ? "SINGLEOVEN" : "DOUBLEOVEN";
    case 4019: return "BOOKSHELF";
    default: return nullptr;
    }
}

void ReadSection(const CatalogSection& s, CabinetRecord* r, int32_t baseStyle, int16_t subStyle, bool outdoor,
                 bool imperial) {
    switch (baseStyle) {
    case 4002:  // full cabinet: base cabinet, counter top and wall cabinet
        ReadBoxSize(s, r, 30.0f, 29.5276f, 35.0f, 35.4331f, 24.0f, 23.622f);
        ReadWallCabinet(s, r, 18.0f, 23.622f);
        ReadToeKick(s, r);
        ReadFrame(s, r);
        r->ctHeight = Rail(s, "ctHeight");
        r->ctOver = Rail(s, "ctOver");
        ReadBacksplash(s, r);
        r->baseDoorHeight = s.Length("baseDoorHeight", 22.0f, 19.685f);
        r->numOfDoors = s.Count("numOfDoors", 2);
        r->numOfDrawers = s.Count("numOfDrawers", 2);
        ReadTopDoors(s, r);
        r->backSplashSides = 1;
        break;
    case 4000:
        ReadBoxSize(s, r, 30.0f, 29.5276f, 35.0f, 35.4331f, 24.0f, 23.622f);
        ReadToeKick(s, r);
        ReadFrame(s, r);
        r->ctHeight = Rail(s, "ctHeight");
        r->ctOver = Rail(s, "ctOver");
        r->ctOverRight = Rail(s, "ctOverRight");
        r->ctOverLeft = Rail(s, "ctOverLeft");
        ReadBacksplash(s, r);
        r->baseDoorHeight = s.Length("baseDoorHeight", 22.0f, 19.685f);
        r->numOfDoors = s.Count("numOfDoors", 2);
        r->numOfDrawers = s.Count("numOfDrawers", 2);
        r->backSplashSides = 1;
        AdjustBaseCabinet(r, subStyle, outdoor, imperial);
        break;
    case 4001:  // wall cabinet or microwave
        r->cabLength = subStyle == 4009 ? s.Length("cabLength", 24.0f, 23.622f) : s.Length("cabLength", 30.0f, 29.5276f);
        ReadWallCabinet(s, r, 54.0f, 53.1496f);
        r->topCabElevFromFloor = s.Length("topCabElevFromFloor", 54.0f, 53.1496f);
        ReadFrame(s, r);
        r->numOfDoors = s.Count("numOfDoors", 2);
        ReadTopDoors(s, r);
        break;
    case 4003:
        ReadBoxSize(s, r, 24.0f, 23.622f, 35.0f, 35.4331f, 24.0f, 23.622f);
        ReadToeKick(s, r);
        r->ctHeight = Rail(s, "ctHeight");
        r->ctOver = Rail(s, "ctOver");
        r->ctOverRight = s.Length("ctOverRight", 0.0f, 1.9685f);
        r->ctOverLeft = s.Length("ctOverLeft", 0.0f, 1.9685f);
        ReadBacksplash(s, r);
        r->backSplashSides = 1;
        if (outdoor) {
            AdjustCornerCabinet(r);
        }
        break;
    case 4004: case 4018:
        ReadBoxSize(s, r, 48.0f, 47.2441f, 35.0f, 35.4331f, 24.0f, 25.5906f);
        ReadToeKick(s, r);
        ReadFrame(s, r);
        r->ctHeight = Rail(s, "ctHeight");
        r->ctOver = s.Length("ctOver", 5.0f, 3.93701f);
        r->ctOverRight = s.Length("ctOverRight", 5.0f, 3.93701f);
        r->ctOverLeft = s.Length("ctOverLeft", 5.0f, 3.93701f);
        r->baseDoorHeight = s.Length("baseDoorHeight", 22.0f, 19.685f);
        r->numOfDoors = s.Count("numOfDoors", 3);
        r->numOfDrawers = s.Count("numOfDrawers", 3);
        r->ctOverBack = subStyle == 4018 ? 0.0f : r->ctOver;
        break;
    case 4005:  // refrigerator: doors over the refrigerator space
        ReadBoxSize(s, r, 36.0f, 37.4016f, 84.0f, 84.6457f, 28.0f, 27.5591f);
        ReadFrame(s, r);
        r->baseDoorHeight = s.Derived("baseDoorHeight", r->cabHeight - kRefrigeratorSpace - 2.0f * r->styleHeight);
        r->baseDoorElev = s.Derived("baseDoorElev", kRefrigeratorSpace + r->styleHeight);
        r->numOfDoors = s.Count("numOfDoors", 2);
        r->numOfTopDoors = s.Count("numOfTopDoors", 0);
        break;
    case 4006: case 4007: {  // ovens: doors below the oven, top doors above it
        ReadBoxSize(s, r, 30.0f, 29.5276f, 84.0f, 84.6457f, 24.0f, 23.622f);
        ReadToeKick(s, r);
        ReadFrame(s, r);
        r->baseDoorHeight = subStyle == 4007 ? s.Length("baseDoorHeight", 26.0f, 25.5906f)
                                             : s.Length("baseDoorHeight", 14.0f, 13.7795f);
        r->numOfDoors = s.Count("numOfDoors", 2);
        r->numOfTopDoors = s.Count("numOfTopDoors", 2);
        r->applianceElev = r->toeKickHeight + r->baseDoorHeight + 2.0f * r->styleHeight;
        const float oven = subStyle == 4006 ? 51.0f : 28.0f;
        r->topDoorElev = r->applianceElev + oven + r->styleHeight;
        r->topDoorHeight = s.Derived("topDoorHeight", r->cabHeight - (r->applianceElev + oven + 2.0f * r->styleHeight));
        break;
    }
    case 4019:
        ReadBoxSize(s, r, 30.0f, 29.5276f, 72.0f, 70.8661f, 12.0f, 11.811f);
        ReadToeKick(s, r);
        ReadFrame(s, r);
        r->ctHeight = s.Length("ctHeight", 0.0f, 0.0f);
        r->ctOver = s.Length("ctOver", 0.0f, 0.0f);
        r->ctOverRight = s.Length("ctOverRight", 0.0f, 0.0f);
        r->ctOverLeft = s.Length("ctOverLeft", 0.0f, 0.0f);
        r->backSplashHeight = s.Length("backSplashHeight", 0.0f, 0.0f);
        r->backSplashThick = s.Length("backSplashThick", 0.0f, 0.0f);
        r->baseDoorHeight = s.Length("baseDoorHeight", 64.0f, 62.9921f);
        r->baseDoorWidth = s.Length("baseDoorWidth", 30.0f, 30.0f);
        r->numOfDoors = s.Count("numOfDoors", 7);
        r->numOfDrawers = s.Count("numOfDrawers", 0);
        r->backSplashSides = 0;
        r->layoutFlags = kBookshelfLayout;
        break;
    default:
        break;
    }
}

// Sixteenths of an inch in half of `length`, truncated toward zero.
uint32_t HalfInSixteenths(float length) {
    return (uint32_t)(int32_t)std::trunc(length / 2.0f / 0.0625f) & 0xFFFFu;
}

uint32_t PullPosition(float across, float up) {
    return HalfInSixteenths(across) << 16 | HalfInSixteenths(up);
}

// The free width of the front for doors and drawers (the fitting narrows it to one front when
// the cabinet is built), and each pull at the centre of its first panel.
void DeriveLayout(CabinetRecord* r) {
    if (r->subStyle != 4035) {
        r->drawerElev = 2.0f * r->styleHeight + r->toeKickHeight + r->baseDoorHeight + 0.05f;
        r->drawerHeight = r->cabHeight - r->toeKickHeight - 3.0f * r->styleHeight - r->baseDoorHeight - 0.15f;
        if (!(r->layoutFlags & kDrawersStacked)) {
            r->drawerWidth = r->cabLength - (r->numOfDrawers + 1) * r->styleWidth;
        }
        if (!(r->layoutFlags & kDoorsStacked)) {
            r->baseDoorWidth = r->cabLength - (r->numOfDoors + 1) * r->styleWidth;
        }
        r->topDoorWidth = r->cabLength - (r->numOfDoors + 1) * r->styleWidth;
    }
    const bool doorsSideBySide = r->numOfDoors != 0 && !(r->layoutFlags & kDoorsStacked);
    const bool drawersSideBySide = r->numOfDrawers != 0 && !(r->layoutFlags & kDrawersStacked);
    r->doorHardwarePos = PullPosition(doorsSideBySide ? r->baseDoorWidth / r->numOfDoors : r->baseDoorWidth,
                                      r->baseDoorHeight);
    r->drawerHardwarePos = PullPosition(drawersSideBySide ? r->drawerWidth / r->numOfDrawers : r->drawerWidth,
                                        r->drawerHeight);
    r->topDoorHardwarePos = PullPosition(r->topDoorWidth, r->topDoorHeight);
    r->layoutFlags |= kDoorsBelowDrawers;
    r->numOfShelves = 2;
    if (r->cabLength > 4.0f) {
        r->shelfWidth = 4.0f;
    }
    r->openingWidth = 10.0f;
}

} // namespace

CabinetRecord* ReadCabinetDefinition(int32_t baseStyle, int16_t style, bool outdoor) {
    const Document* doc = g_App.currentDocument;
    const char* root = LibraryRootFolder();
    if (!doc || !doc->settings || !root) {
        return nullptr;
    }
    auto* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
    if (!record) {
        return nullptr;
    }
    record->doorKind = kSlabDoorKind;
    record->doorStyle = record->topDoorStyle = outdoor ? 0 : kFirstDoorStyleFamily;
    // The layout keys off the style as chosen; the caller stores it for good.
    record->subStyle = style;
    const bool imperial = doc->settings->UnitSystem == kUnitSystemImperial;
    if (const char* section = SectionOf(baseStyle, style)) {
        const CatalogSection catalog(std::string(root) + "\\CabinetCat.ini", section, imperial);
        ReadSection(catalog, record, baseStyle, style, outdoor, imperial);
    }
    DeriveLayout(record);
    record->subStyle = 0;
    return record;
}
