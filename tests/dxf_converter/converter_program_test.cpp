// QuarnDXF.exe as the design program starts it: a process of its own that ends with 0 once its
// target is written, and with a failure for DWG and for sources it cannot read.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "drawing_files.h"
#include "dxf_converter/converter_run.h"
#include "support/test_files.h"

namespace {

constexpr DWORD kRunTimeoutMs = 30000;

class ConverterProgramTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("qdx");
    }
    void TearDown() override {
        RemoveFolderTree(folder_);
    }

    // Runs the program with the fields after its quoted path; its exit code, or -1.
    int Run(const std::string& fields) {
        // Beside the tests in a folder of its own: the shell's tests may keep a stand-in under the name.
        const std::string program = TestProgramFolder() + "\\QuarnDXF\\QuarnDXF.exe";
        std::string line = "\"" + program + "\" " + fields;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        if (!CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process)) {
            return -1;
        }
        DWORD code = (DWORD)-1;
        if (WaitForSingleObject(process.hProcess, kRunTimeoutMs) == WAIT_OBJECT_0) {
            GetExitCodeProcess(process.hProcess, &code);
        } else {
            TerminateProcess(process.hProcess, 1);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return (int)code;
    }

    std::string folder_;
};

TEST_F(ConverterProgramTest, ImportsAndExportsThroughTheExchangeFile) {
    const std::string exchange = folder_ + "\\QND1.bin";
    ASSERT_EQ(Run(DrawingFile("room_2000.dxf") + "*" + exchange + "*2.0000*" + folder_ + "\\\\*0"), 0);
    EXPECT_EQ(ReadFileBytes(exchange), ReadFileBytes(DrawingFile("room_2000.bin")));

    const std::string drawing = folder_ + "\\plan out.dxf";
    ASSERT_EQ(Run(exchange + "*" + drawing + "*2.0000*" + folder_ + "\\\\*0*0*3"), 0);
    const std::string dxf = ReadFileBytes(drawing);
    EXPECT_NE(dxf.find("AC1018"), std::string::npos);
    EXPECT_NE(dxf.find("Kitchen"), std::string::npos);
}

TEST_F(ConverterProgramTest, FailsForDwgAndForWhatItCannotRead) {
    const std::string exchange = folder_ + "\\QND2.bin";
    const std::string dwg = folder_ + "\\old.dwg";
    ASSERT_TRUE(WriteFileBytes(dwg, std::string("AC1015\0\0\0\0", 10)));
    const std::string text = folder_ + "\\note.dxf";
    ASSERT_TRUE(WriteFileBytes(text, std::string("not a drawing")));
    const std::string tail = "*2.0000*" + folder_ + "\\\\*0";
    const struct {
        std::string fields;
        int code;
    } cases[] = {
        {dwg + "*" + exchange + tail, dxf_converter::kDwgNotSupported},
        {DrawingFile("room_2000.bin") + "*" + folder_ + "\\out.dwg" + tail + "*1*2", dxf_converter::kDwgNotSupported},
        {folder_ + "\\missing.dxf*" + exchange + tail, dxf_converter::kSourceUnreadable},
        {text + "*" + exchange + tail, dxf_converter::kNotADrawing},
        {"only*three*fields", dxf_converter::kBadCommandLine},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.fields), c.code) << c.fields;
    }
}

} // namespace
