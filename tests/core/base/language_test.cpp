/*
 * Builds a program folder in a temporary directory, loads a language from it and checks which
 * module, language code and texts come back. The language id, the string file and the resource
 * library are written separately, so a test can leave out or damage one piece. A load takes effect
 * as a whole: if one piece fails, the program's own module is returned and texts come back
 * untranslated. The loaded language outlives a single call, so it has to be unloaded before its
 * folder is deleted or filled anew.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copies the four bytes as they lie in memory, which on Windows means lowest byte first.
std::string Int32Bytes(int32_t value) {
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

// Writes the number of pairs, then for each pair the key and the value, each behind its own 32-bit
// length and without a terminator. The single pair "Cut" and "" takes 4 + 4 + 3 + 4 + 0 = 15
// bytes.
std::string StringFile(const Pairs& pairs) {
    std::string bytes = Int32Bytes((int32_t)pairs.size());
    for (const auto& pair : pairs) {
        bytes += Int32Bytes((int32_t)pair.first.size()) + pair.first;
        bytes += Int32Bytes((int32_t)pair.second.size()) + pair.second;
    }
    return bytes;
}

// A program folder with a `local` sub-folder, filled per test with language files.
class LanguageTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("language");
        CreateDirectoryA(Local().c_str(), nullptr);
        // The test program's own module stands for the program. Load returns this handle when it
        // falls back, so tests compare against it.
        program_ = GetModuleHandleA(nullptr);
    }

    void TearDown() override {
        // Unloading comes first, as Windows does not delete a library file while it is loaded.
        UnloadLanguage();
        RemoveFolderTree(folder_);
    }

    std::string Local() const { return folder_ + "\\local"; }

    // The file is nothing but the four-byte code. A failed ASSERT in these helpers is reported but
    // leaves just the helper, so the calling test runs on.
    void InstallLanguageId(int32_t code) { ASSERT_TRUE(WriteFileBytes(Local() + "\\lang.id", Int32Bytes(code))); }

    void InstallStringFile(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(WriteFileBytes(Local() + "\\" + name, bytes));
    }

    // One fixture library serves for each language, since the copy's name alone decides which
    // language it belongs to. FALSE lets the copy replace an existing file.
    void InstallLibrary(const std::string& name) {
        std::string fixture = TestProgramFolder() + "\\LanguageFixture.dll";
        ASSERT_TRUE(CopyFileA(fixture.c_str(), (Local() + "\\" + name).c_str(), FALSE)) << fixture;
    }

    // Passes base names without suffix or extension. The loader completes them from the language,
    // for example DomivoStr to DomivoStr_de.lsf.
    HMODULE Load() { return LoadLanguage(program_, folder_.c_str(), "DomivoRes", "DomivoStr"); }

    // Recognises the fixture by its string resource number 1, which shows that resources can
    // really be read through the returned handle.
    static bool IsFixtureLibrary(HMODULE module) {
        char text[64] = "";
        return LoadStringA(module, 1, text, sizeof text) > 0 &&
               std::string(text) == "resources of the language fixture";
    }

    std::string folder_;
    HMODULE program_;
};

TEST_F(LanguageTest, InstalledLanguageTranslatesAndProvidesResources) {
    InstallLanguageId(kLanguageGerman);
    InstallStringFile("DomivoStr_de.lsf", StringFile({{"File Save Error", "Fehler beim Speichern"},
                                                      {"Save changes before closing?", "\xC4nderungen speichern?"}}));
    InstallLibrary("DomivoRes_de.dll");

    HMODULE module = Load();
    EXPECT_NE(program_, module);
    EXPECT_TRUE(IsFixtureLibrary(module));
    EXPECT_EQ(kLanguageGerman, GetLanguageCode());
    EXPECT_STREQ("Fehler beim Speichern", GetLocalizedString("File Save Error"));
    EXPECT_STREQ("\xC4nderungen speichern?", GetLocalizedString("Save changes before closing?"));
    // A text without an entry comes back as the key itself, so callers can show the result without
    // testing for failure.
    EXPECT_STREQ("Not translated", GetLocalizedString("Not translated"));
    EXPECT_STREQ("file save error", GetLocalizedString("file save error")) << "keys compare case-sensitively";
}

TEST_F(LanguageTest, EveryMissingOrFaultyPieceFallsBackToEnglishAndOwnResources) {
    struct Case {
        const char* what;
        int32_t code;          // -1: no lang.id at all
        bool stringFile;
        bool library;
    } cases[] = {
        {"no lang.id", -1, true, true},
        {"lang.id says none", 0, true, true},
        {"unknown language 8", 8, true, true},
        {"no string file", 2, false, true},
        {"no resource library", 2, true, false},
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case, so that files of the case before cannot stand in
        // for the piece that is missing now.
        RemoveFolderTree(Local());
        CreateDirectoryA(Local().c_str(), nullptr);
        if (c.code >= 0) {
            InstallLanguageId(c.code);
        }
        if (c.stringFile) {
            InstallStringFile("DomivoStr_de.lsf", StringFile({{"Paste", "Einf\xFCgen"}}));
        }
        if (c.library) {
            InstallLibrary("DomivoRes_de.dll");
        }
        EXPECT_EQ(program_, Load()) << c.what;
        // The language code falls back together with the texts, even where the string file is good
        // and just the library is missing.
        EXPECT_EQ(kLanguageNone, GetLanguageCode()) << c.what;
        EXPECT_STREQ("Paste", GetLocalizedString("Paste")) << c.what;
        // Without this the library would still be loaded when the next round tries to delete the
        // folder.
        UnloadLanguage();
    }
}

TEST_F(LanguageTest, MissingArgumentsChangeNothing) {
    // A null argument gives null and not the fallback module, even when a valid program handle was
    // passed.
    EXPECT_EQ(nullptr, LoadLanguage(nullptr, folder_.c_str(), "DomivoRes", "DomivoStr"));
    EXPECT_EQ(nullptr, LoadLanguage(program_, nullptr, "DomivoRes", "DomivoStr"));
    EXPECT_EQ(nullptr, LoadLanguage(program_, folder_.c_str(), nullptr, "DomivoStr"));
    EXPECT_EQ(nullptr, LoadLanguage(program_, folder_.c_str(), "DomivoRes", nullptr));
    EXPECT_EQ(0, ReadLanguageId(nullptr));
    EXPECT_STREQ("", GetLocalizedString(nullptr));
}

TEST_F(LanguageTest, EmptyStringFileLoadsTheLibraryButTranslatesNothing) {
    InstallLanguageId(kLanguageFrench);
    // A count of zero is a valid file, unlike a damaged one: the library is still loaded, and
    // texts simply come back as their keys.
    InstallStringFile("DomivoStr_fr.lsf", StringFile({}));
    InstallLibrary("DomivoRes_fr.dll");
    EXPECT_TRUE(IsFixtureLibrary(Load()));
    EXPECT_STREQ("Paste", GetLocalizedString("Paste"));
}

TEST_F(LanguageTest, SpanishAndPolishStringFilesCarryTheLibraryExtension) {
    struct Case {
        int32_t code;
        const char* stringFile;
        const char* library;
    } cases[] = {{kLanguageSpanish, "DomivoStr_es.dll", "DomivoRes_es.dll"},
                 {kLanguagePolish, "DomivoStr_pl.dll", "DomivoRes_pl.dll"},
                 {kLanguageDutch, "DomivoStr_nl.lsf", "DomivoRes_nl.dll"},
                 {kLanguageItalian, "DomivoStr_it.lsf", "DomivoRes_it.dll"},
                 {kLanguageEnglish, "DomivoStr_en.lsf", "DomivoRes_en.dll"}};
    for (const Case& c : cases) {
        RemoveFolderTree(Local());
        CreateDirectoryA(Local().c_str(), nullptr);
        InstallLanguageId(c.code);
        // The contents have the same format whatever the extension is, and the same translation
        // serves for each language, as the test is about file names.
        InstallStringFile(c.stringFile, StringFile({{"Paste", "Pegar"}}));
        InstallLibrary(c.library);
        EXPECT_TRUE(IsFixtureLibrary(Load())) << c.stringFile;
        EXPECT_STREQ("Pegar", GetLocalizedString("Paste")) << c.stringFile;
        UnloadLanguage();
    }
}

TEST_F(LanguageTest, FirstEntryOfATextWinsEvenWhenEmpty) {
    InstallLanguageId(kLanguageGerman);
    InstallStringFile("DomivoStr_de.lsf", StringFile({{"Cut", ""}, {"Cut", "Ausschneiden"},
                                                      {"Copy", "Kopieren"}, {"Copy", "Duplizieren"}}));
    InstallLibrary("DomivoRes_de.dll");
    Load();
    // The empty first entry hides "Ausschneiden" behind it, and an empty translation yields the
    // key.
    EXPECT_STREQ("Cut", GetLocalizedString("Cut"));
    EXPECT_STREQ("Kopieren", GetLocalizedString("Copy"));
}

TEST_F(LanguageTest, LongTextsShareOneBucket) {
    std::string exactly128(128, 'a');
    std::string long200(200, 'b');
    // The 129 characters are also the start of the 200-character key, so a lookup that compared
    // just a leading part, or trusted the bucket, would confuse the two.
    std::string long129(129, 'b');
    InstallLanguageId(kLanguageGerman);
    InstallStringFile("DomivoStr_de.lsf",
                      StringFile({{long129, "one two nine"}, {exactly128, "one two eight"}, {long200, "two hundred"}}));
    InstallLibrary("DomivoRes_de.dll");
    Load();
    EXPECT_STREQ("one two eight", GetLocalizedString(exactly128.c_str()));
    EXPECT_STREQ("two hundred", GetLocalizedString(long200.c_str()));
    EXPECT_STREQ("one two nine", GetLocalizedString(long129.c_str()));
}

TEST_F(LanguageTest, DamagedStringFilesAreRefusedWithoutReadingPastTheirEnd) {
    // The literal is split after \xFC because a hex escape would otherwise take in the c that
    // follows. The file has 4 bytes of count, 21 for the first pair and 22 for the second, 47 in
    // total.
    std::string good = StringFile({{"Paste", "Einf\xFCgen"}, {"Undo", "R\xFC" "ckg\xE4ngig"}});
    std::vector<std::pair<std::string, std::string>> damaged;
    // Cuts the file to each length from 1 to 46 bytes. At 25 the "Paste" pair is still complete
    // but the count promises two, and the whole file must be refused rather than used in part.
    for (size_t cut = 1; cut < good.size(); cut++) {
        damaged.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    }
    damaged.push_back({"negative count", Int32Bytes(-1)});
    damaged.push_back({"huge count", Int32Bytes(0x7FFFFFFF) + good.substr(4)});
    // Read as an unsigned number, -5 would be a huge length, so the sign has to be checked as well
    // as the remaining size.
    damaged.push_back({"negative key length", Int32Bytes(1) + Int32Bytes(-5) + "Paste"});
    damaged.push_back({"key length past the end", Int32Bytes(1) + Int32Bytes(0x7FFFFFF0) + "Paste"});
    damaged.push_back({"value length past the end", Int32Bytes(1) + Int32Bytes(5) + "Paste" + Int32Bytes(1000) + "x"});

    for (const auto& d : damaged) {
        RemoveFolderTree(Local());
        CreateDirectoryA(Local().c_str(), nullptr);
        InstallLanguageId(kLanguageGerman);
        InstallStringFile("DomivoStr_de.lsf", d.second);
        InstallLibrary("DomivoRes_de.dll");
        EXPECT_EQ(program_, Load()) << d.first;
        EXPECT_STREQ("Paste", GetLocalizedString("Paste")) << d.first;
        UnloadLanguage();
    }
}

TEST_F(LanguageTest, MessageBoxesShowLocalisedTexts) {
    InstallLanguageId(kLanguageGerman);
    InstallStringFile("DomivoStr_de.lsf", StringFile({{"File Save Error", "Speicherfehler"},
                                                      {"The disk is full.", "Der Datentr\xE4ger ist voll."}}));
    InstallLibrary("DomivoRes_de.dll");
    Load();

    MessageBoxScript script;
    script.Answer(IDOK);
    EXPECT_EQ(IDOK, ShowMessageBox(nullptr, "The disk is full.", "File Save Error", MB_OK | MB_ICONSTOP));
    ASSERT_EQ(1u, script.Shown().size());
    // Caption and text are each looked up before the box is shown, so the script records the
    // translated strings, while the type flags pass through unchanged.
    EXPECT_EQ("Speicherfehler", script.Shown()[0].caption);
    EXPECT_EQ("Der Datentr\xE4ger ist voll.", script.Shown()[0].text);
    EXPECT_EQ(UINT(MB_OK | MB_ICONSTOP), script.Shown()[0].type);
}

} // namespace
