// The add-on views of the running program: the pane's buttons and the launcher's rows, made from
// the descriptors of a program folder of the test's own, in RefID order, filtered by category and
// version; the press that starts an add-on only when released on its button; and the About lists.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "exchange/addon_descriptor_cache.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_list.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_bytes.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// Exercises the add-on lists from the bottom up: first the sorting, version rule, descriptor
// reader and picture cache by direct calls, then the real windows and dialogs. The window tests
// write descriptor files into a temporary folder, point g_App.programFolder at it, rebuild a list
// and read the result back from the list's child windows, each of which carries a pointer to its
// descriptor. They share the globals g_App, g_AddonViews and g_Windows with the running program,
// so the fixture resets or restores what it changes there. Answers to message boxes, dialogs and
// mouse polling are set up before the call that needs them.
AddOnEntry Row(const char* name, int32_t refId) {
    AddOnEntry row = {};
    lstrcpynA(row.DisplayName, name, sizeof row.DisplayName);
    row.RefID = refId;
    return row;
}

TEST(AddonListOrderTest, RowsSortByRefIdAndEqualRefIdsKeepTheirOrder) {
    // The two rows with RefID 20 are told apart by name: b1 stands before b2 here and must still
    // do so afterwards, which an unstable sort would not guarantee. The negative RefID checks a
    // signed comparison, since -5 taken as unsigned would sort last.
    std::vector<AddOnEntry> rows = {Row("c", 30), Row("a", 10), Row("b1", 20), Row("d", -5), Row("b2", 20)};
    SortAddOnEntriesByRefId(rows.data(), static_cast<int>(rows.size()));
    std::vector<std::string> names;
    for (const AddOnEntry& row : rows) {
        names.push_back(row.DisplayName);
    }
    EXPECT_EQ((std::vector<std::string>{"d", "a", "b1", "b2", "c"}), names);
    // A null array is tolerated even with a count of 3, and a count of 0 leaves the rows alone;
    // both calls need only return.
    SortAddOnEntriesByRefId(nullptr, 3);
    SortAddOnEntriesByRefId(rows.data(), 0);
}

TEST(AddonListOrderTest, TheLauncherTakesTheMakersAddonsByTheirMinimumAndOthersFrom14000) {
    // Developer 1000 needs just a minimum version of at most 15000, so 12000 passes and 15001
    // fails. The others need that too, and both their file version and their minimum must reach
    // 14000: 15000 with minimum 13999 fails on the minimum, 13999 with minimum 14000 on the file
    // version.
    const struct {
        int32_t developer, fileVersion, minVersion;
        bool accepted;
    } cases[] = {
        {1000, 12000, 12000, true},  {1000, 15000, 15000, true}, {1000, 15001, 15001, false},
        {7, 12000, 12000, false},    {7, 14000, 14000, true},    {7, 15000, 13999, false},
        {7, 13999, 14000, false},    {0, 16000, 15000, true},     {0, 16000, 16000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.accepted, LauncherAcceptsAddon(c.developer, c.fileVersion, c.minVersion))
            << c.developer << " " << c.fileVersion << " " << c.minVersion;
    }
}

// The keys read in one go answer as the profile functions do, key by key.
TEST(AddonDescriptorKeysTest, KeysReadInOneGoAnswerAsTheProfileFunctions) {
    const std::string folder = MakeTempFolder("addonkeys");
    const std::string path = folder + "\\Odd.QEG";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // Each line holds one oddity: the same key in an earlier section, lower case and blanks around
    // a name, a number with letters after it, an empty value, a quoted value, padding, and a line
    // with no equals sign. The ID must come out of [Description], not as the 9 of [Other].
    const char text[] = "[Other]\r\nID=9\r\n[Description]\r\n  id = 133 \r\nRefID=-12abc\r\nType=\r\n"
                        "DisplayName=\"Quoted Name\"\r\nMenu=  Tools  \r\nnoequals\r\nVersion=1.2\r\n";
    DWORD written = 0;
    // The terminating null of the literal is left out, so the file ends with its last line break.
    WriteFile(file, text, sizeof text - 1, &written, nullptr);
    CloseHandle(file);
    const AddonDescriptorKeys keys(path.c_str());
    // The expected values come from Windows itself, not from constants, so the reader is held to
    // the system's behaviour. The default of 77 occurs nowhere in the file, which makes a fallback
    // to it recognisable.
    for (const char* key : {"ID", "RefID", "Type", "Missing", "Version"}) {
        // The profile function returns an unsigned number; the cast brings a negative value such
        // as RefID's back to its signed form before comparing.
        EXPECT_EQ(static_cast<int32_t>(GetPrivateProfileIntA("Description", key, 77, path.c_str())),
                  keys.Int(key, 77))
            << key;
    }
    // Asking for both ID-style spellings across the two loops checks that key names match without
    // regard to case.
    for (const char* key : {"DisplayName", "Menu", "Version", "Missing", "Type", "id"}) {
        char expected[64];
        char actual[64];
        GetPrivateProfileStringA("Description", key, "none", expected, sizeof expected, path.c_str());
        keys.Text(key, "none", actual, sizeof actual);
        EXPECT_STREQ(expected, actual) << key;
    }
    RemoveFolderTree(folder);
}

// The lists' pictures are loaded once and loaded again when their file changes.
TEST(AddonPictureCacheTest, APictureIsKeptUntilItsFileChanges) {
    const std::string folder = MakeTempFolder("addonpictures");
    const std::string path = folder + "\\Picture.bmp";
    // The width is used to tell one loaded picture from another. GetObjectA fails on a null handle
    // and leaves the zeroed structure as it was, so a failed load gives width 0 and a failed
    // expectation, not a crash.
    const auto widthOf = [](HBITMAP picture) {
        BITMAP info = {};
        GetObjectA(picture, sizeof info, &info);
        return info.bmWidth;
    };
    // This failed lookup must not be remembered, or the file written next would never be found
    // under the same path.
    EXPECT_EQ(nullptr, CachedAddonBitmap(path.c_str())) << "no file yet";
    ASSERT_TRUE(WriteFileBytes(path, SolidBitmapFileBytes(8, 4, RGB(128, 128, 128))));
    HBITMAP first = CachedAddonBitmap(path.c_str());
    ASSERT_NE(nullptr, first) << "a file that appears is loaded";
    EXPECT_EQ(8, widthOf(first));
    // An equal handle shows that the picture was kept; a second load would have made another
    // bitmap while the first still existed.
    EXPECT_EQ(first, CachedAddonBitmap(path.c_str()));
    EXPECT_EQ(nullptr, CachedAddonIcon(path.c_str())) << "a bitmap is no icon";
    // The new picture differs in width, 12 against 8, so the check can go by content; a handle
    // value alone would prove little, as Windows may use one again.
    ASSERT_TRUE(WriteFileBytes(path, SolidBitmapFileBytes(12, 4, RGB(128, 128, 128))));
    EXPECT_EQ(12, widthOf(CachedAddonBitmap(path.c_str())));
    DeleteFileA(path.c_str());
    // Deleting the file counts as a change too: the cached picture is no longer given out.
    EXPECT_EQ(nullptr, CachedAddonBitmap(path.c_str()));
    RemoveFolderTree(folder);
}

class AddonViewsTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        // g_App.programFolder is a bare pointer, so keeping the pointer is enough to put the old
        // folder back later.
        keptProgramFolder_ = g_App.programFolder;
        program_ = MakeTempFolder("addonviews");
        snprintf(programFolder_, sizeof programFolder_, "%s", program_.c_str());
        CreateDirectoryA((program_ + "\\PlugIns").c_str(), nullptr);
        // The warning is given once per run of the program, and the tests share that run; without
        // this reset a test's outcome would depend on those before it.
        g_AddonViews.unsupportedWarningShown = 0;
    }
    void TearDown() override {
        // The global must stop pointing into this object before the object is destroyed, and it is
        // put back before the base class shuts down and the folder is deleted.
        g_App.programFolder = keptProgramFolder_;
        g_App.launchedAddonId = 0;
        DesignRunTest::TearDown();
        RemoveFolderTree(program_);
    }

    // A descriptor file in PlugIns, its folder (with the estimator's pictures) made.
    void Install(const char* file, const std::map<std::string, std::string>& keys) {
        const std::string path = program_ + "\\PlugIns\\" + file;
        // Defaults for a descriptor that counts as valid; the caller's keys replace them, so a
        // test names just what matters to it. Missing.exe is never created, which makes a started
        // add-on end in a message box and not in a running process.
        std::map<std::string, std::string> all = {{"Type", "1"}, {"PlugIn", "Missing.exe"},
                                                  {"Image", "Estimator.bmp"}, {"FileVersion", "15000"}};
        for (const auto& key : keys) {
            all[key.first] = key.second;
        }
        for (const auto& key : all) {
            WritePrivateProfileStringA("Description", key.first.c_str(), key.second.c_str(), path.c_str());
        }
        // A caller should give Directory: without it the lookup yields an empty name, and the
        // pictures land in PlugIns itself. CreateDirectoryA makes one level only, so PlugIns must
        // already exist from SetUp.
        const std::string folder = program_ + "\\PlugIns\\" + all["Directory"];
        CreateDirectoryA(folder.c_str(), nullptr);
        const std::string pictures = TestProgramFolder() + "\\addons\\PlugIns\\Estimator\\";
        CopyFileA((pictures + "Estimator.bmp").c_str(), (folder + "\\Estimator.bmp").c_str(), FALSE);
        CopyFileA((pictures + "Estimator_S.qpv").c_str(), (folder + "\\Estimator_S.qpv").c_str(), FALSE);
    }

    // The set of the pane tests: files listed in another order than their RefIDs, two categories
    // that differ only in case, one add-on for a later exchange version and one not valid.
    void InstallSet() {
        Install("a.QEG", {{"ID", "201"}, {"RefID", "30"}, {"Menu", "Tools"}, {"Directory", "Alpha"},
                          {"DisplayName", "Alpha Tool"}, {"DisplayDescription", "Alpha does things."}});
        Install("b.QEG", {{"ID", "202"}, {"RefID", "10"}, {"Directory", "Beta"}, {"DisplayName", "Beta Helper"}});
        Install("c.QEG", {{"ID", "203"}, {"RefID", "20"}, {"Menu", "tools"}, {"Directory", "Gamma"},
                          {"DisplayName", "Gamma"}, {"DeveloperID", "7"}, {"FileVersion", "12000"}});
        Install("d.QEG", {{"ID", "204"}, {"RefID", "5"}, {"Directory", "Delta"}, {"MinFileVersion", "15001"},
                          {"DisplayName", "Delta Next"}});
        Install("e.QEG", {{"ID", "205"}, {"RefID", "1"}, {"Directory", "Epsilon"}, {"Type", "0"},
                          {"DisplayName", "Epsilon"}});
        // The files are written and the folder switched before the new design is made, so anything
        // that looks for add-ons during the command finds this set.
        g_App.programFolder = programFolder_;
        Command(IDM_FILE_NEW);
    }

    // The list's entry windows in window order, and each one's descriptor.
    static std::vector<HWND> Entries(HWND list) {
        std::vector<HWND> windows;
        for (HWND child = GetWindow(list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            windows.push_back(child);
        }
        return windows;
    }
    static const AddonDescriptor* DescriptorOf(HWND entry) {
        // The entry window keeps its descriptor's address in its extra bytes at offset 0. The
        // pointer is followed directly, so the argument must be an entry window of one of these
        // lists.
        return reinterpret_cast<const AddonDescriptor*>(GetWindowLongPtrA(entry, 0));
    }

    // The ids of the list's entries from top to bottom.
    static std::vector<int32_t> EntryIds(HWND list) {
        // Keyed by the top edge, the map sorts the entries by where they appear, whatever their
        // window order. Two entries at the same height would share a key and one id would be lost,
        // so an overlap shows up as a failed comparison.
        std::map<int, int32_t> byTop;
        for (HWND child : Entries(list)) {
            RECT place;
            GetWindowRect(child, &place);
            // A RECT is passed as its two corner points, turning screen coordinates into the
            // list's own.
            MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&place), 2);
            byTop[place.top] = DescriptorOf(child)->ID;
        }
        std::vector<int32_t> ids;
        for (const auto& entry : byTop) {
            ids.push_back(entry.second);
        }
        return ids;
    }

    std::string program_;
    char programFolder_[MAX_PATH] = "";
    char* keptProgramFolder_ = nullptr;
};

TEST_F(AddonViewsTest, ThePaneListsTheCategorysSupportedAddonsInRefIdOrderAndWarnsOnce) {
    InstallSet();
    HWND pane = g_Windows.addonListWindow;
    ASSERT_NE(nullptr, pane);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        lstrcpyA(g_App.currentAddonCategory, "View All");
        RebuildAddonPane(pane);
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("One or more Zapkits could not be loaded because they do not support this software version.",
                  boxes.Shown()[0].text);
        // By RefID 10, 20 and 30. Add-on 204 is out because its minimum 15001 is above the
        // supported 15000, and 205 because its Type is 0.
        EXPECT_EQ((std::vector<int32_t>{202, 203, 201}), EntryIds(pane));
        EXPECT_EQ(3, g_AddonViews.entryCount);
        RECT place;
        GetWindowRect(GetWindow(pane, GW_CHILD), &place);
        EXPECT_EQ(kAddonPaneEntryWidth, place.right - place.left);
        EXPECT_EQ(kAddonPaneEntryHeight, place.bottom - place.top);

        // The category is matched exactly, case and all; the warning is not given again.
        lstrcpyA(g_App.currentAddonCategory, "Tools");
        RebuildAddonPane(pane);
        EXPECT_EQ((std::vector<int32_t>{201}), EntryIds(pane));
        // Add-on 202 has no Menu key and is found under General, the category for descriptors that
        // name none.
        lstrcpyA(g_App.currentAddonCategory, "General");
        RebuildAddonPane(pane);
        EXPECT_EQ((std::vector<int32_t>{202}), EntryIds(pane));
        EXPECT_EQ(1u, boxes.Shown().size());
    }

    // The launcher leaves out the other maker's add-on written for an older exchange version.
    HWND list = CreateWindowExA(0, "LaunchZKListClass", "", WS_CHILD | WS_VSCROLL, 0, 0, 470, 300,
                                g_Windows.frameWindow, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, list);
    RebuildAddonLauncherList(list);
    // The category is still General here, yet 201 from Tools is listed: the launcher does not
    // filter by category. Add-on 203, from developer 7 with file version 12000, was in the pane
    // but is refused here.
    EXPECT_EQ((std::vector<int32_t>{202, 201}), EntryIds(list));
    RECT place;
    GetWindowRect(GetWindow(list, GW_CHILD), &place);
    EXPECT_EQ(kAddonLauncherEntryWidth, place.right - place.left);
    DestroyWindow(list);
}

// The pane is rebuilt at every layout of the frame: while its descriptor files stay as they were it
// keeps its entry windows; a changed or added file remakes them from the files as they are now.
TEST_F(AddonViewsTest, TheListsKeepTheirEntriesWhileTheirFilesAreUnchanged) {
    InstallSet();
    HWND pane = g_Windows.addonListWindow;
    ASSERT_NE(nullptr, pane);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    lstrcpyA(g_App.currentAddonCategory, "View All");
    const auto nameOf = [](HWND list, int32_t id) {
        for (HWND child : Entries(list)) {
            if (DescriptorOf(child)->ID == id) {
                // The name is copied into a string, so it stays good when a later rebuild replaces
                // the descriptors.
                return std::string(DescriptorOf(child)->displayName);
            }
        }
        return std::string("(none)");
    };
    RebuildAddonPane(pane);
    // These handles are the evidence: remade entries would have other handles, even if they looked
    // the same.
    const std::vector<HWND> made = Entries(pane);
    ASSERT_EQ(3u, made.size());
    EXPECT_EQ("Beta Helper", nameOf(pane, 202));

    RebuildAddonPane(pane);
    RECT place;
    GetWindowRect(pane, &place);
    // Both dimensions really change, so the pane goes through a true resize and not just a
    // repeated layout.
    SetWindowPos(pane, nullptr, 0, 0, place.right - place.left + 7, place.bottom - place.top - 9,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(made, Entries(pane)) << "rebuilt and resized, the same windows";
    EXPECT_EQ((std::vector<int32_t>{202, 203, 201}), EntryIds(pane));
    EXPECT_EQ(3, g_AddonViews.entryCount);

    // One descriptor renamed: the pane shows its new name.
    WritePrivateProfileStringA("Description", "DisplayName", "Beta Renamed", (program_ + "\\PlugIns\\b.QEG").c_str());
    RebuildAddonPane(pane);
    EXPECT_EQ("Beta Renamed", nameOf(pane, 202));
    EXPECT_EQ((std::vector<int32_t>{202, 203, 201}), EntryIds(pane));

    // One more installed: it takes its place by RefID.
    Install("f.QEG", {{"ID", "206"}, {"RefID", "15"}, {"Directory", "Zeta"}, {"DisplayName", "Zeta"}});
    RebuildAddonPane(pane);
    // RefID 15 falls between 202 with 10 and 203 with 20.
    EXPECT_EQ((std::vector<int32_t>{202, 206, 203, 201}), EntryIds(pane));
    EXPECT_EQ(4, g_AddonViews.entryCount);
}

TEST_F(AddonViewsTest, AButtonStartsItsAddonOnlyWhenReleasedOnIt) {
    InstallSet();
    LeaveQuickStart();
    HWND pane = g_Windows.addonListWindow;
    lstrcpyA(g_App.currentAddonCategory, "View All");
    {
        // The version warning is answered in a scope of its own, so that it cannot be counted
        // among the boxes of the presses below.
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        RebuildAddonPane(pane);
    }
    ShowWindow(pane, SW_SHOWNA);
    HWND entry = GetWindow(pane, GW_CHILD);
    // The button is looked up by its id, since window order need not follow the order on screen.
    while (entry && DescriptorOf(entry)->ID != 202) {
        entry = GetWindow(entry, GW_HWNDNEXT);
    }
    ASSERT_NE(nullptr, entry);
    const POINT inside = ScreenCentre(entry);
    // The offset from the centre must stay larger than half a button's width, or the point would
    // still be on the button.
    const POINT outside = {inside.x + 200, inside.y};
    PolledMouseScript mouse;

    // Pressed, dragged off and released there: nothing starts.
    mouse.Play({{true, inside}, {true, outside}, {false, outside}});
    {
        MessageBoxScript boxes;
        SendMessageA(entry, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
        EXPECT_TRUE(boxes.Shown().empty());
    }
    // Off and back on, released on it: the add-on starts (its program is missing, so it says so).
    mouse.Play({{true, outside}, {true, inside}, {false, inside}});
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        SendMessageA(entry, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
        // Exactly one box, whose caption names the add-on, proves that the start was attempted,
        // and attempted once.
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("Beta Helper Cannot Open", boxes.Shown()[0].caption);
    }
    // Starting the add-on leaves a data file in the user's folder, which TearDown does not clean.
    // The file goes first, as RemoveDirectoryA removes only an empty folder.
    DeleteFileA(UserDataPath("PlugIns\\Beta\\Data.QXF").c_str());
    RemoveDirectoryA(UserDataPath("PlugIns\\Beta").c_str());

    // The hovered button is raised; the screenshot is for a person to look at.
    SendMessageA(entry, WM_MOUSEMOVE, 0, MAKELPARAM(30, 30));
    EXPECT_EQ(entry, g_AddonViews.hoveredEntry);
    RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(pane, "addon_pane");
}

TEST_F(AddonViewsTest, TheAboutListsShowEveryAddonAndTheNamedProviders) {
    InstallSet();
    const std::string providers = program_ + "\\Providers";
    CreateDirectoryA(providers.c_str(), nullptr);
    // This provider has a URL but no Name, so it must not be listed.
    WritePrivateProfileStringA("Provider", "URL", "https://nameless.example", (providers + "\\a.QPI").c_str());
    WritePrivateProfileStringA("Provider", "Name", "Northwind Lumber", (providers + "\\b.QPI").c_str());
    WritePrivateProfileStringA("Provider", "Addr1", "12 Mill Road", (providers + "\\b.QPI").c_str());
    WritePrivateProfileStringA("Provider", "Phone", "555-0100", (providers + "\\b.QPI").c_str());

    DialogDriver dialogs;
    std::vector<std::string> about;
    // The handlers are registered before the commands run, because a modal dialog holds its
    // command until it is closed. They write to the vectors by reference, which therefore have to
    // outlive both commands.
    dialogs.Expect("About Zapkits", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        char text[256];
        for (int id : {11, 12, 16}) {
            GetDlgItemTextA(dialog, id, text, sizeof text);
            about.push_back(text);
        }
        HWND list = GetDlgItem(dialog, 10);
        const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // LB_GETTEXT takes no buffer size, so every row's text has to fit the 256 characters.
            SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            about.push_back(text);
        }
        SaveScreenshot(dialog, "about_zapkits");
        // Posted, not sent, so the dialog closes after this handler has returned.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    std::vector<std::string> provider;
    dialogs.Expect("About Quarn Product Providers", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        char text[256];
        provider.push_back(std::to_string(SendDlgItemMessageA(dialog, 10, LB_GETCOUNT, 0, 0)));
        for (int id : {11, 12, 15, 16, 17}) {
            GetDlgItemTextA(dialog, id, text, sizeof text);
            provider.push_back(text);
        }
        SaveScreenshot(dialog, "about_providers");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    Command(IDM_HELP_ABOUT_THE_ADD_ONS);
    Command(IDM_HELP_ABOUT_PRODUCT_PROVIDERS);
    // Every descriptor is listed, the later version's and the invalid one's too, by RefID.
    EXPECT_EQ((std::vector<std::string>{"Epsilon  (v0.0.0)", "n/a", "15000", "Epsilon", "Delta Next", "Beta Helper", "Gamma",
                                        "Alpha Tool"}),
              about);
    // The count of 1 shows that the nameless provider was dropped. The named one has no URL, so a
    // substitute text appears, and a line with nothing to show stays empty.
    EXPECT_EQ((std::vector<std::string>{"1", "Northwind Lumber", "(no website listed)", "12 Mill Road", "",
                                        "Phone: 555-0100"}),
              provider);
}

} // namespace
