// The two command lines the design program starts the converter with, as the process gets them.
#include <gtest/gtest.h>

#include "dxf_converter/converter_run.h"

namespace dxf_converter {
namespace {

// Asterisks separate the fields, because paths may hold spaces. Five fields are an import: source,
// target, scale, a folder and one more value. Two further fields, format and version, make it an
// export. The program path may be quoted or not, and the third case has an unquoted path with a
// space in it, so cutting the line at its first space would give a wrong source.
TEST(ConverterCommandLine, ReadsBothFormsWhateverTheProgramPath) {
    const struct {
        const char* line;
        bool exporting;
        const char* source;
        const char* target;
        double scale;
        int format, version;
    } cases[] = {
        {"C:\\Domivo\\QuarnDXF.exe C:\\in\\plan.dxf*C:\\tmp\\QND1.bin*2.0000*C:\\tmp\\\\*0", false,
         "C:\\in\\plan.dxf", "C:\\tmp\\QND1.bin", 2.0, 0, 0},
        {"\"C:\\Program Files\\Domivo\\QuarnDXF.exe\" C:\\My Plans\\a b.dxf*C:\\tmp\\x.bin*78.7400*C:\\tmp\\\\*0",
         false, "C:\\My Plans\\a b.dxf", "C:\\tmp\\x.bin", 78.74, 0, 0},
        {"C:\\Program Files\\Domivo\\QuarnDXF.exe C:\\tmp\\x.bin*D:\\out.dxf*0.7874*C:\\tmp\\\\*0*0*3", true,
         "C:\\tmp\\x.bin", "D:\\out.dxf", 0.7874, 0, 3},
        {"QuarnDXF.exe C:\\tmp\\x.bin*D:\\out.dwg*2.0000*C:\\tmp\\\\*0*1*2", true, "C:\\tmp\\x.bin", "D:\\out.dwg", 2.0,
         1, 2},
    };
    for (const auto& c : cases) {
        // A new job for each line keeps results from one case out of the next. An import has no
        // format or version field, and both are expected to be 0.
        ConverterJob job;
        ASSERT_TRUE(ParseConverterCommandLine(c.line, &job)) << c.line;
        EXPECT_EQ(job.exporting, c.exporting) << c.line;
        EXPECT_EQ(job.source, c.source) << c.line;
        EXPECT_EQ(job.target, c.target) << c.line;
        EXPECT_DOUBLE_EQ(job.scale, c.scale) << c.line;
        EXPECT_EQ(job.format, c.format) << c.line;
        EXPECT_EQ(job.version, c.version) << c.line;
    }
}

TEST(ConverterCommandLine, RefusesLinesOfNeitherForm) {
    const char* const refused[] = {
        "QuarnDXF.exe",
        "QuarnDXF.exe a.dxf*b.bin*2.0000*C:\\tmp\\\\",               // four fields
        "QuarnDXF.exe a.dxf*b.bin*2,0000*C:\\tmp\\\\*0",             // a comma in the scale
        "QuarnDXF.exe a.dxf*b.bin*0*C:\\tmp\\\\*0",                  // no scale
        "QuarnDXF.exe b.bin*a.dxf*2.0000*C:\\tmp\\\\*0*2*0",         // format 2
        "QuarnDXF.exe b.bin*a.dxf*2.0000*C:\\tmp\\\\*0*0*4",         // version 4
        "QuarnDXF.exe *b.bin*2.0000*C:\\tmp\\\\*0",                  // no source
    };
    for (const char* line : refused) {
        ConverterJob job;
        EXPECT_FALSE(ParseConverterCommandLine(line, &job)) << line;
        // The whole run must refuse the line with the same verdict as the parser. The code for a
        // bad command line, and not one for an unreadable source, shows that the fields are judged
        // before the source matters.
        EXPECT_EQ(RunConverter(line), kBadCommandLine) << line;
    }
}

} // namespace
} // namespace dxf_converter
