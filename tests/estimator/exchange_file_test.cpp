// The exchange file between the design program and the estimator: designs written by the design
// program's writer read back into the estimator with the same estimate; the header,
// versions, floors and settings; and the write-back of the estimator's own block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "estimator/design_store.h"
#include "estimator/exchange_reading.h"
#include "estimator/hand_over.h"
#include "example_designs/estimate_dump.h"
#include "example_designs/example_designs.h"
#include "exchange/exchange_file.h"
#include "io/byte_stream.h"
#include "io/exchange_settings.h"
#include "io/exchange_values.h"
#include "support/message_box_script.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace {

int16_t Int16At(const std::string& bytes, size_t at) {
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

int32_t Int32At(const std::string& bytes, size_t at) {
    int32_t value;
    memcpy(&value, bytes.data() + at, 4);
    return value;
}

class ExchangeFileTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = g_App;
        savedVersion_ = ExchangeFileVersion;
        folder_ = MakeTempFolder("exchange");
        ASSERT_TRUE(WriteExampleContent(folder_));
        snprintf(program_, sizeof program_, "%s", folder_.c_str());
        g_App.programFolder = program_;
        g_App.sharedDataFolder = program_;
        g_App.SessionId = 4242;
        ResetHandOverState();
        path_ = folder_ + "\\Data.QXF";
    }
    void TearDown() override {
        g_App = saved_;
        // Reading a file sets the version the estimates follow; later tests expect their own.
        ExchangeFileVersion = savedVersion_;
        ResetHandOverState();
        RemoveFolderTree(folder_);
    }

    // Writes an example as the design program does for the estimator; returns its estimate.
    std::string WriteExample(const char* name, int32_t version) {
        Document* doc = CreateEstimatorDocument();
        EXPECT_NE(nullptr, doc);
        FindExampleDesign(name)->build();
        const std::string estimate = DescribeDesignEstimate();
        EXPECT_TRUE(SaveExchangeFile(path_.c_str(), kEstimatorAddonId, version, version));
        FreeEstimatorDocument(doc);
        return estimate;
    }

    AppState saved_ = {};
    int32_t savedVersion_ = 0;
    std::string folder_;
    std::string path_;
    char program_[MAX_PATH] = "";
};

// Examples at the versions whose records carry every value their estimate reads (framing objects
// and the framing values of roofs travel from 14100, the wall and opening values these examples
// price and the room sets from 14000, everything the house holds at 15000).
TEST_F(ExchangeFileTest, DesignsReadBackWithTheSameEstimateAtTheVersionsTheEstimatorMeets) {
    struct Case {
        const char* example;
        int32_t firstVersion;
    };
    const Case cases[] = {{"ducts-and-strands", 9000}, {"gable-roof", 15000},          {"freehand-roofs", 9000},
                          {"drywall", 9000},           {"retaining-wall", 9000},      {"framing-supports", 15000},
                          {"block-and-concrete-walls", 15000}, {"windows-and-doors", 15000},
                          {"square-footage", 14000},   {"wainscot", 14000},           {"house", 15000}};
    for (const Case& c : cases) {
        for (int32_t version : {9000, 12000, 15000}) {
            if (version < c.firstVersion) {
                continue;
            }
            SCOPED_TRACE(std::string(c.example) + " " + std::to_string(version));
            const std::string written = WriteExample(c.example, version);
            Document* doc = CreateEstimatorDocument();
            ASSERT_NE(nullptr, doc);
            ASSERT_TRUE(LoadPluginExchangeFile(doc, path_.c_str()));
            EXPECT_EQ(version, g_HandOver.version);
            EXPECT_EQ(2, g_HandOver.headerValue);
            EXPECT_STREQ(program_, g_HandOver.programFolder);
            EXPECT_EQ(written, DescribeDesignEstimate());
            FreeEstimatorDocument(doc);
        }
    }
}

TEST_F(ExchangeFileTest, TheHeaderRegistersTheSessionsMessagesOnce) {
    WriteExample("drywall", 15000);
    Document* doc = CreateEstimatorDocument();
    ASSERT_TRUE(LoadPluginExchangeFile(doc, path_.c_str()));
    EXPECT_TRUE(g_HandOver.messagesRegistered);
    EXPECT_EQ(4242, g_HandOver.sessionId);
    EXPECT_EQ(RegisterWindowMessageA("HUB REQUEST CLOSE #4242"), g_HandOver.hubCloseMessage);
    EXPECT_EQ(RegisterWindowMessageA("PLUGIN NOTIFY CLOSING NO UPDATE #4242"), g_HandOver.closingNoUpdateMessage);
    EXPECT_NE(RegisterWindowMessageA("HUB REQUEST CLOSE #4243"), g_HandOver.hubCloseMessage);
    FreeEstimatorDocument(doc);
}

TEST_F(ExchangeFileTest, AVersionTheEstimatorDoesNotKnowIsRefusedWithItsMessage) {
    WriteExample("drywall", 15000);
    std::string bytes = ReadFileBytes(path_);
    const int32_t newer = 15100;
    memcpy(&bytes[4], &newer, 4);
    ASSERT_TRUE(WriteFileBytes(path_, bytes));
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Document* doc = CreateEstimatorDocument();
    EXPECT_FALSE(LoadPluginExchangeFile(doc, path_.c_str()));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("File Error - Unrecognized Format", boxes.Shown()[0].caption);
    FreeEstimatorDocument(doc);
}

TEST_F(ExchangeFileTest, AFileCutShortInItsObjectsIsDamageWithTheSameMessage) {
    WriteExample("drywall", 15000);
    std::string bytes = ReadFileBytes(path_);
    // Cut inside the first object record, well past the header and settings.
    const size_t cut = bytes.find(std::string("\x2C\x01", 2), bytes.find("First Floor"));
    ASSERT_NE(std::string::npos, cut);
    ASSERT_TRUE(WriteFileBytes(path_, bytes.substr(0, cut + 40)));
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Document* doc = CreateEstimatorDocument();
    EXPECT_FALSE(LoadPluginExchangeFile(doc, path_.c_str()));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("File Error - Unrecognized Format", boxes.Shown()[0].caption);
    FreeEstimatorDocument(doc);
}

TEST_F(ExchangeFileTest, ThreeFloorsAreNeededAndTheCurrentOneIsTheFirstVisibleAndActive) {
    struct Case {
        const char* rename;      // a floor renamed before writing, or null
        bool firstInactive;
        bool read;
        const char* current;
    };
    const Case cases[] = {
        {nullptr, false, true, "First Floor"},
        {nullptr, true, true, "Second Floor"},
        {"Third Floor", false, false, nullptr},
    };
    for (const Case& c : cases) {
        Document* doc = CreateEstimatorDocument();
        if (c.rename) {
            strcpy(FindLayerByName(c.rename)->Name, "X_TOP");
        }
        Layer* first = FindLayerByName("First Floor");
        first->Active = c.firstInactive ? 0 : 1;
        FindLayerByName("Second Floor")->Active = 1;
        ASSERT_TRUE(SaveExchangeFile(path_.c_str(), kEstimatorAddonId, 15000, 15000));
        FreeEstimatorDocument(doc);

        doc = CreateEstimatorDocument();
        EXPECT_EQ(c.read, LoadPluginExchangeFile(doc, path_.c_str()));
        if (c.read) {
            ASSERT_NE(nullptr, doc->activeLayer);
            EXPECT_STREQ(c.current, doc->activeLayer->Name);
        } else {
            // The layer named "X_TOP" comes back as the first floor's top view.
            EXPECT_NE(nullptr, FindLayerByName("X_TOP_FIRST_FLOOR"));
        }
        FreeEstimatorDocument(doc);
    }
}

TEST_F(ExchangeFileTest, SettingsTravelFieldByFieldByVersion) {
    Document* doc = CreateEstimatorDocument();
    DesignSettings* s = doc->settings;
    uint8_t* raw = reinterpret_cast<uint8_t*>(s);
    s->UnitSystem = kUnitSystemMetric;
    s->LineWeight = 7;
    s->TextFont.lfHeight = -12;
    raw[422] = 10, raw[423] = 20, raw[424] = 30, raw[425] = 99;
    PutLittleFloat(raw + 2936, 1.5f);
    PutLittleFloat(raw + 2940, 2.5f);
    raw[4040] = 1;

    for (int32_t version : {5000, 14200, 15000}) {
        SCOPED_TRACE(version);
        g_Stream.WriteVersion = version;
        BeginWriteBuffer();
        WriteExchangeSettings();
        std::string bytes(reinterpret_cast<char*>(g_Stream.Buffer), g_Stream.Position);
        ResetStream();
        EXPECT_EQ(100, Int16At(bytes, 0));

        DesignSettings* back = CreateEstimatorSettings();
        BeginMemoryBlockRead(bytes.data(), static_cast<int32_t>(bytes.size()));
        g_Stream.ReadVersion = version;
        EXPECT_TRUE(ReadExchangeSettings(back));
        EndMemoryBlockRead();
        const uint8_t* got = reinterpret_cast<const uint8_t*>(back);
        EXPECT_EQ(kUnitSystemMetric, back->UnitSystem);
        EXPECT_EQ(7, back->LineWeight);
        EXPECT_EQ(-12, back->TextFont.lfHeight);
        // Colours of the table keep their channels; the fourth byte is not stored.
        EXPECT_EQ(10, got[422]);
        EXPECT_EQ(30, got[424]);
        EXPECT_EQ(0, got[425]);
        // The fence defaults, stored with 2940 before 2936, travel from 9000 on.
        if (version >= 9000) {
            EXPECT_EQ(1.5f, LittleFloatAt(got + 2936));
            EXPECT_EQ(2.5f, LittleFloatAt(got + 2940));
        }
        EXPECT_EQ(version >= 15000 ? 1 : 0, got[4040]);
        FreeRecord(back);
    }
    FreeEstimatorDocument(doc);
}

TEST_F(ExchangeFileTest, AnIntegerStoredAsAFloatIsRoundedBack) {
    Document* doc = CreateEstimatorDocument();
    g_Stream.WriteVersion = 5000;
    BeginWriteBuffer();
    WriteExchangeSettings();
    std::string bytes(reinterpret_cast<char*>(g_Stream.Buffer), g_Stream.Position);
    ResetStream();
    // The line weight (an int16) follows the tag, two bytes, four floats and an int16.
    const size_t at = 2 + 2 + 16 + 2;
    const float stored = 6.6f;
    memcpy(&bytes[at], &stored, 4);
    BeginMemoryBlockRead(bytes.data(), static_cast<int32_t>(bytes.size()));
    g_Stream.ReadVersion = 5000;
    EXPECT_TRUE(ReadExchangeSettings(doc->settings));
    EndMemoryBlockRead();
    EXPECT_EQ(7, doc->settings->LineWeight);
    FreeEstimatorDocument(doc);
}

TEST_F(ExchangeFileTest, TheWriteBackHoldsOnlyTheEstimatorsBlockAndEndsThere) {
    WriteExample("drywall", 14200);
    const size_t designBytes = ReadFileBytes(path_).size();
    Document* doc = CreateEstimatorDocument();
    ASSERT_TRUE(LoadPluginExchangeFile(doc, path_.c_str()));
    ASSERT_TRUE(SavePluginExchangeFile(path_.c_str()));
    EXPECT_FALSE(g_HandOver.writeBackPending);
    const std::string bytes = ReadFileBytes(path_);
    ASSERT_GE(bytes.size(), 14u);
    EXPECT_EQ(102, Int32At(bytes, 0));
    EXPECT_EQ(14200, Int32At(bytes, 4));
    EXPECT_EQ(2, Int16At(bytes, 8));
    EXPECT_EQ(500, Int16At(bytes, 10));
    EXPECT_EQ(600, Int16At(bytes, 12));
    // Nothing of the design the program wrote stays behind the block's end.
    EXPECT_LT(bytes.size(), designBytes);
    EXPECT_EQ(601, Int16At(bytes, bytes.size() - 2));
    // The block's size counts its bytes between the size and the end tag.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()) - 20, Int32At(bytes, 14));
    FreeEstimatorDocument(doc);
}

} // namespace
