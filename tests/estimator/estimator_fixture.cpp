// The estimator's test fixture.
#include "estimator_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <windows.h>

#include "building/framing/framing_reports.h"
#include "core/app/app_state.h"
#include "core/units/measurement.h"
#include "estimator/calculators.h"
#include "estimator/design_store.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/material_names.h"
#include "example_designs/design_builder.h"
#include "support/test_files.h"

// Above 1 the tolerance grows with the quantity: 200 may differ by 0.02. Up to 1 it stays at
// 0.0001, so a quantity of 0 can still match a tiny remainder. The scale comes from `a`.
bool operator==(const EstimateLine& a, const EstimateLine& b) {
    const float scale = std::fabs(a.quantity) > 1.0f ? std::fabs(a.quantity) : 1.0f;
    return a.text == b.text && std::fabs(a.quantity - b.quantity) <= 1e-4f * scale;
}

// Lets a failed comparison print a line's text and quantity.
std::ostream& operator<<(std::ostream& out, const EstimateLine& line) {
    return out << "\"" << line.text << "\" " << line.quantity;
}

// The open design comes first. The rest clears what the estimator keeps in globals, which would
// otherwise carry over from the test before.
void EstimateTest::SetUp() {
    DesignTest::SetUp();
    ResetEstimateOptions(&g_EstimateOptions);
    FreeEstimateGroups();
    BoardRunLength = 0.0f;
    StudRunLength = 0.0f;
    ForgetMaterialNames();
    // The numbering of staircases, decks' steps and property lines runs on from test to test as
    // it does from calculator to calculator.
    ResetEstimateRunCounters();
    savedExchangeVersion_ = ExchangeFileVersion;
}

// The schedules are built last, after the base has emptied the group list; the other way round
// they would be freed again.
void CalculatorTest::SetUp() {
    EstimateTest::SetUp();
    AddDefaultFloors();
    BuildEstimateSchedules();
}

// Undoes SetUp with the design closed last. Cached material names go too, as they may come from
// the folder removed here.
void EstimateTest::TearDown() {
    ExchangeFileVersion = savedExchangeVersion_;
    FreeEstimateGroups();
    ForgetMaterialNames();
    if (!sharedFolder_.empty()) {
        RemoveFolderTree(sharedFolder_);
    }
    ResetEstimateOptions(&g_EstimateOptions);
    DesignTest::TearDown();
}

// A missing group gives an empty list, just as a group without items does; a test that must tell
// them apart has to look for the group itself.
std::vector<EstimateLine> EstimateTest::Lines(int16_t groupCode) {
    std::vector<EstimateLine> lines;
    if (const EstimateGroup* group = FindEstimateGroup(groupCode)) {
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            lines.push_back({item->text, item->quantity});
        }
    }
    return lines;
}

// Returns the first match when texts repeat. The item still belongs to its group, so the pointer
// ends with the groups.
const EstimateItem* EstimateTest::FindLine(int16_t groupCode, const std::string& text) {
    const EstimateGroup* group = FindEstimateGroup(groupCode);
    for (const EstimateItem* item = group ? group->firstItem : nullptr; item; item = item->next) {
        if (text == item->text) {
            return item;
        }
    }
    return nullptr;
}

std::string EstimateTest::DescribeLines() {
    std::string out;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            char row[1024];
            snprintf(row, sizeof row, "%d|%s|%g\n", group->groupCode, item->text, item->quantity);
            out += row;
        }
    }
    return out;
}

std::string EstimateTest::Length(float inches) {
    char text[kMeasureTextSize] = "";
    FormatLength(inches, text);
    return text;
}

std::string EstimateTest::InstallSharedContent() {
    // The files are made once per test; a later call just points the application at the same
    // folder again.
    if (sharedFolder_.empty()) {
        sharedFolder_ = MakeTempFolder("estshared");
        const std::string& root = sharedFolder_;
        CreateDirectoryA((root + "\\Paint").c_str(), nullptr);
        CreateDirectoryA((root + "\\Paint\\Exterior").c_str(), nullptr);
        CreateDirectoryA((root + "\\TEXTURES").c_str(), nullptr);
        CreateDirectoryA((root + "\\TEXTURES\\STUCCO").c_str(), nullptr);
        CreateDirectoryA((root + "\\TEXTURES\\BRICK").c_str(), nullptr);
        // The catalog names the directory, and the category number 7 stands in that directory's
        // own file. Paint 2 has no Name entry on purpose.
        WriteFileBytes(root + "\\PaintCat.ini", "[Paint]\r\n1Paint=Exterior\r\n1PaintDirectory=Exterior\r\n");
        WriteFileBytes(root + "\\Paint\\Exterior\\Exterior.ini",
                       "[CategoryInfo]\r\nCatID=7\r\n[PaintInfo]\r\n"
                       "Red-1=1\r\nGreen-1=2\r\nBlue-1=3\r\nName-1=Linen White\r\n"
                       "Red-2=4\r\nGreen-2=5\r\nBlue-2=6\r\n"
                       "Red-3=255\r\nGreen-3=255\r\nBlue-3=255\r\nName-3=Snow\r\n");
        WriteFileBytes(root + "\\TEXTURES\\STUCCO\\STUCCO11.QTI", "[Description]\r\nName=Stucco Beige\r\n");
        WriteFileBytes(root + "\\TEXTURES\\BRICK\\BRICK1.QTI", "[Description]\r\nName=Red Brick\r\n");
    }
    // The application state is put back after the test.
    static char folder[MAX_PATH];
    // The application state keeps only a pointer to this text, so the buffer is static and
    // outlives the call.
    snprintf(folder, sizeof folder, "%s", sharedFolder_.c_str());
    g_App.sharedDataFolder = folder;
    // Names looked up before the folder was set would otherwise still be answered from memory.
    ForgetMaterialNames();
    return sharedFolder_;
}
