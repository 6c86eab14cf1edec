// The picture dialogs: filter texts made into lists, the one-format export dialog, the prepared
// open dialog, and the preview of a picture chosen in the real open dialog with its size shown.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "content/images/gdiplus_session.h"
#include "exchange/image_dialogs.h"
#include "exchange/printing_ids.h"
#include "io/file_dialogs.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

// Tests the picture dialogs at three depths: two helpers checked against tables, the dialog
// requests caught by a hook, and one run of the real open dialog. The hook RecordDialog copies the
// request into the g_asked globals and answers as if the user had cancelled, so those globals
// describe the latest dialog. In the real run the test's own thread blocks inside the dialog while
// a helper thread selects the picture, reads the panel and cancels.
TEST(ImageFilters, EveryBarBecomesASeparatorAndATrailingBarEndsTheList) {
    const struct {
        const char* text;
        std::string list;  // the bytes up to and including the first double zero, or the text's end
    } cases[] = {
        {"All Files (*.*)|*.*|", std::string("All Files (*.*)\0*.*\0\0", 22)},
        {"Bitmap|*.bmp|JPEG|*.jpg|", std::string("Bitmap\0*.bmp\0JPEG\0*.jpg\0\0", 26)},
        // A translation in the same notation, its bars wherever it puts them.
        {"Toutes|*.*||", std::string("Toutes\0*.*\0\0", 12)},
        {"no bars", std::string("no bars\0", 8)},
        {"", std::string("\0", 1)},
    };
    for (const auto& c : cases) {
        // The zero fill matters: the first two expected lists reach one byte past the copied
        // text's terminator.
        char buffer[64] = {};
        lstrcpynA(buffer, c.text, sizeof buffer);
        FilterBarsToNulls(buffer);
        // The comparison runs over a fixed number of bytes, since comparing C strings would stop
        // at the first separator.
        EXPECT_EQ(c.list, std::string(buffer, c.list.size())) << c.text;
    }
    FilterBarsToNulls(nullptr);
}

TEST(ImagePreviewSize, TheLongerSideFillsTheSquareTheOtherInProportion) {
    // The square has a side of 180: 400 x 200 gives 180 and 200*180/400 = 90. Smaller pictures are
    // enlarged, as 50 x 50 shows. For 1000 x 3 the short side works out at 0.54 and is drawn as 1,
    // so a thin picture stays visible. A picture with a zero side gives 0 x 0.
    const struct {
        uint32_t width, height;
        LONG drawnWidth, drawnHeight;
    } cases[] = {
        {400, 200, 180, 90}, {100, 300, 60, 180}, {50, 50, 180, 180}, {1000, 3, 180, 1}, {7, 9, 140, 180},
        {0, 100, 0, 0},      {100, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const SIZE s = FitImagePreview(c.width, c.height);
        EXPECT_EQ(c.drawnWidth, s.cx) << c.width << "x" << c.height;
        EXPECT_EQ(c.drawnHeight, s.cy) << c.width << "x" << c.height;
    }
}

// What the file dialog was run with.
OPENFILENAMEA g_asked;
bool g_askedSave;
// The texts are copied out of the record, because the pointers kept in g_asked need not stay valid
// once the dialog call has returned.
std::string g_askedFilter, g_askedTitle, g_askedExtension, g_askedTemplate;

bool RecordDialog(bool save, OPENFILENAMEA* record) {
    g_asked = *record;
    g_askedSave = save;
    const char* f = record->lpstrFilter;
    size_t length = 0;
    // A filter list has NULs inside and ends with two in a row, so strlen would see only its first
    // entry. For the TIFF filter the loop stops at 18, and the two closing NULs make the 20 bytes
    // the test expects.
    while (f && (f[length] || f[length + 1])) {
        length++;
    }
    g_askedFilter = f ? std::string(f, length + 2) : "";
    g_askedTitle = record->lpstrTitle ? record->lpstrTitle : "";
    g_askedExtension = record->lpstrDefExt ? record->lpstrDefExt : "";
    g_askedTemplate = record->lpTemplateName ? record->lpTemplateName : "";
    // False is the answer of a cancelled dialog, so the callers return without a chosen file.
    return false;
}

class ImageDialogsTest : public testing::Test {
protected:
    // The hook is global. The one found here is put back in TearDown, so later tests do not run
    // into RecordDialog.
    void SetUp() override { previous_ = SetFileDialogHook(RecordDialog); }
    void TearDown() override { SetFileDialogHook(previous_); }
    FileDialogHook previous_ = nullptr;
};

TEST_F(ImageDialogsTest, TheExportDialogOffersExactlyTheOneFormat) {
    char file[512] = "Untitled", title[512] = "";
    // This call selects the format that the next ChooseExportImageFile offers; the dialog call
    // itself has no argument for it, so the order matters.
    GetExportImageFilter(nullptr, kExportFilterPng);
    EXPECT_FALSE(ChooseExportImageFile(nullptr, file, title));
    EXPECT_TRUE(g_askedSave);
    EXPECT_EQ(std::string("Portable Network Graphics (*.png)\0*.png\0\0", 41), g_askedFilter);
    EXPECT_EQ("PNG", g_askedExtension);
    EXPECT_EQ("Export Image", g_askedTitle);
    EXPECT_EQ((DWORD)OFN_OVERWRITEPROMPT, g_asked.Flags);
    // The limit passed to Windows must not exceed the caller's buffer, which here has 512
    // characters.
    EXPECT_EQ(512u, g_asked.nMaxFile);
    EXPECT_EQ(nullptr, g_asked.lpfnHook);

    // An id outside the table keeps the format of the last one.
    GetExportImageFilter(nullptr, 5999);
    ChooseExportImageFile(nullptr, file, title);
    EXPECT_EQ(std::string("Portable Network Graphics (*.png)\0*.png\0\0", 41), g_askedFilter);
    EXPECT_EQ("PNG", g_askedExtension);
    GetExportImageFilter(nullptr, kExportFilterTiff);
    ChooseExportImageFile(nullptr, file, title);
    EXPECT_EQ(std::string("TIFF (*.tif)\0*.tif\0\0", 20), g_askedFilter);
    EXPECT_EQ("TIF", g_askedExtension);
}

TEST_F(ImageDialogsTest, TheOpenDialogCarriesThePreviewPanel) {
    char file[260] = "", title[512] = "";
    PrepareImageOpenDialog(nullptr);
    EXPECT_FALSE(ChooseImageFileSimple(nullptr, file, title));
    EXPECT_FALSE(g_askedSave);
    EXPECT_EQ("OPENIMAGE", g_askedTemplate);
    EXPECT_EQ(&ImagePreviewHookProc, g_asked.lpfnHook);
    // Windows ignores the hook procedure and the template name unless OFN_ENABLEHOOK and
    // OFN_ENABLETEMPLATE are set, so without these flags the panel would not appear.
    EXPECT_EQ((DWORD)(OFN_EXPLORER | OFN_ENABLESIZING | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_FILEMUSTEXIST |
                      OFN_HIDEREADONLY),
              g_asked.Flags);
    EXPECT_EQ(260u, g_asked.nMaxFile);
    EXPECT_EQ(512u, g_asked.nMaxFileTitle);
    EXPECT_EQ("BMP", g_askedExtension);
    // Only the start and the end of the list are fixed here. The second search includes the
    // closing double zero, so the texture entry must come last.
    EXPECT_EQ(0u, g_askedFilter.find(std::string("All Files (*.*)\0*.*\0Windows Bitmap (*.bmp)\0", 41)));
    EXPECT_NE(std::string::npos, g_askedFilter.find(std::string("Quarn Texture (*.qtx)\0*.qtx\0\0", 29)));
}

// The real open dialog on a folder holding one 400 x 200 picture: a thread selects it in the list,
// as a click would, and reads the preview's size fields before cancelling.
struct PreviewRun {
    DWORD thread = 0;  // the thread that runs the dialog
    std::string width, height;
    // Stays false when the dialog or its panel was never found, which tells a failed run from one
    // with empty size fields.
    bool shown = false;
};

// Used with EnumChildWindows, which also visits nested children. The LPARAM carries the address of
// the result, and returning FALSE ends the search at the first list.
BOOL CALLBACK FindListView(HWND window, LPARAM found) {
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "SysListView32") == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

DWORD WINAPI SelectFirstPicture(void* data) {
    auto* run = static_cast<PreviewRun*>(data);
    const DWORD thread = run->thread;
    HWND dialog = nullptr;
    // The dialog opens on the other thread at some later moment, so it is polled for, 200 times at
    // 50 ms or about ten seconds.
    for (int i = 0; i < 200 && !dialog; i++) {
        Sleep(50);
        EnumThreadWindows(
            thread,
            [](HWND window, LPARAM found) -> BOOL {
                char name[16] = "";
                GetClassNameA(window, name, sizeof name);
                // #32770 is the window class of Windows dialogs. Asking for visibility as well
                // passes over one that is still being set up.
                if (lstrcmpA(name, "#32770") == 0 && IsWindowVisible(window)) {
                    *reinterpret_cast<HWND*>(found) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&dialog));
    }
    if (!dialog) {
        return 0;
    }
    HWND list = nullptr;
    // The file list can appear later than the dialog around it, so it gets a polling loop of its
    // own.
    for (int i = 0; i < 100 && !list; i++) {
        EnumChildWindows(dialog, FindListView, reinterpret_cast<LPARAM>(&list));
        Sleep(20);
    }
    // The panel's first paint must come before a selection previews.
    Sleep(300);
    if (list) {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        // Item 0 is the only picture in the folder. The item's address can be passed because both
        // threads belong to the same process.
        SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    }
    Sleep(500);
    HWND panel = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND window, LPARAM found) -> BOOL {
            // The panel made from the template is recognised by owning the preview control,
            // whatever its window class or title.
            if (GetDlgItem(window, IDC_OPEN_IMAGE_PREVIEW)) {
                *reinterpret_cast<HWND*>(found) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&panel));
    if (panel) {
        char text[32] = "";
        GetDlgItemTextA(panel, IDC_OPEN_IMAGE_WIDTH, text, sizeof text);
        run->width = text;
        GetDlgItemTextA(panel, IDC_OPEN_IMAGE_HEIGHT, text, sizeof text);
        run->height = text;
        run->shown = true;
    }
    // Posting returns at once, so the helper does not wait for the dialog to close.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

class ImagePreviewRunTest : public DesignTest {};

TEST_F(ImagePreviewRunTest, SelectingAPictureShowsItsSizeBesideThePreview) {
    StartGdiplus();
    const std::string folder = MakeTempFolder("preview");
    CreateDirectoryA((folder + "\\Textures").c_str(), nullptr);
    // The preview's bitmap is expected in this subfolder of the shared folder, so it is created
    // before the dialog runs.
    CreateDirectoryA((folder + "\\Textures\\CustomTextures").c_str(), nullptr);
    const std::string pictures = folder + "\\pictures";
    CreateDirectoryA(pictures.c_str(), nullptr);
    // A 24-bit picture of 400 x 200 pixels.
    const int stride = 400 * 3;
    std::string bytes(54 + stride * 200, '\x60');
    BITMAPFILEHEADER file = {0x4D42, (DWORD)bytes.size(), 0, 0, 54};
    BITMAPINFOHEADER info = {sizeof info, 400, 200, 1, 24, BI_RGB, (DWORD)(stride * 200), 0, 0, 0, 0};
    memcpy(&bytes[0], &file, sizeof file);
    memcpy(&bytes[14], &info, sizeof info);
    ASSERT_TRUE(WriteFileBytes(pictures + "\\wide.bmp", bytes));

    char* savedShared = g_App.sharedDataFolder;
    // g_App holds a plain char pointer, so it needs a writable string that lives until the old
    // pointer is put back.
    std::string shared = folder;
    g_App.sharedDataFolder = &shared[0];
    g_App.resourceModule = GetModuleHandleA(nullptr);
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    // No folder is passed to the dialog, so the current one is what leads it to the picture.
    SetCurrentDirectoryA(pictures.c_str());
    // Without a hook the real Windows dialog runs.
    FileDialogHook previous = SetFileDialogHook(nullptr);

    PreviewRun run;
    // Must be filled in before the helper starts, which searches only this thread's windows.
    run.thread = GetCurrentThreadId();
    // The helper has to be started first, because the dialog call below blocks until somebody
    // closes the dialog.
    HANDLE helper = CreateThread(nullptr, 0, SelectFirstPicture, &run, 0, nullptr);
    char path[260] = "", title[512] = "";
    PrepareImageOpenDialog(nullptr);
    const bool chosen = ChooseImageFileSimple(nullptr, path, title);
    WaitForSingleObject(helper, 15000);
    CloseHandle(helper);

    // The global state is restored before the checks, since a failing ASSERT leaves the test at
    // once.
    SetFileDialogHook(previous);
    SetCurrentDirectoryA(current);
    g_App.sharedDataFolder = savedShared;
    StopGdiplus();
    EXPECT_FALSE(chosen) << "cancelled";
    ASSERT_TRUE(run.shown) << "the dialog showed its panel";
    EXPECT_EQ("400", run.width);
    EXPECT_EQ("200", run.height);
    EXPECT_EQ(folder + "\\Textures\\CustomTextures\\tmpMat.bmp", std::string(ImagePreviewBitmapPath()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(ImagePreviewBitmapPath())) << "the preview's bitmap";
    RemoveFolderTree(folder);
}

} // namespace
