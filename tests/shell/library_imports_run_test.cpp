// Adding to the libraries in the running program, over a small library made per test: the
// selection saved as a template from "Create Template...", a JPEG imported as a material and as
// an accessory from the File menu, and a picture made a plant through the five-page wizard. Each
// new item ends up selected in the library bar.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "content/library_catalogs.h"
#include "content/library_entries.h"
#include "core/app/library_bar_state.h"
#include "core/needs/needs_images.h"
#include "design_edits.h"
#include "dialog_driver.h"
#include "plan_run_test.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace {

// A 640 x 480 picture of stone courses as a 24-bit BMP.
std::string StonePicture() {
    // A row of 640 * 3 = 1920 bytes is a multiple of four, so the BMP needs no padding and pixels
    // can be addressed directly.
    const int width = 640, height = 480, row = width * 3;
    std::string bytes = SolidBitmapFileBytes(width, height, 0x808080);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // Each course is 60 rows high and begins with 4 rows of joint. Upright joints are 4
            // wide and 90 apart, shifted by 45 from course to course: in the first they cover x 0
            // to 3, in the second x 45 to 48.
            const bool joint = y % 60 < 4 || (x + (y / 60) * 45) % 90 < 4;
            // Stones range from 120 to 159, so adding or taking 10 below stays within a byte.
            const int shade = joint ? 70 : 120 + (x * 7 + y * 3) % 40;
            // The pixels follow the 54 header bytes, stored as blue, green and red.
            char* p = &bytes[54 + y * row + x * 3];
            p[0] = (char)(shade + 10);
            p[1] = (char)shade;
            p[2] = (char)(shade - 10);
        }
    }
    return bytes;
}

// Selecting the item makes the tree notify its parent just as a click would, so the dialog learns
// the category. An empty tree has a null root, which only clears the selection.
void SelectFirstTreeItem(HWND dialog, HWND tree) {
    (void)dialog;
    HTREEITEM root = TreeView_GetRoot(tree);
    TreeView_SelectItem(tree, root);
}

// The keys of one INI section in file order.
std::vector<std::string> Keys(const std::string& path, const char* section) {
    char buffer[4096] = "";
    // The section comes back as "key=value" strings, each with its own null and one more null at
    // the end; n is the length copied.
    const DWORD n = GetPrivateProfileSectionA(section, buffer, sizeof buffer, path.c_str());
    std::vector<std::string> keys;
    for (const char* p = buffer; p < buffer + n && *p; p += strlen(p) + 1) {
        // Keeps what stands before the "="; a line without one is kept whole.
        keys.push_back(std::string(p).substr(0, std::string(p).find('=')));
    }
    return keys;
}

// The file names of the bar's entries, in window order and without their folders; entries without
// an item path are left out.
std::vector<std::string> BarItems() {
    std::vector<std::string> items;
    for (HWND child = GetWindow(g_Windows.libraryBarWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (const LibraryEntry* entry = GetLibraryEntry(child)) {
            if (entry->itemPath) {
                const std::string path = entry->itemPath;
                items.push_back(path.substr(path.rfind('\\') + 1));
            }
        }
    }
    return items;
}

// Puts a small library made for the test in place of the shared data folder, so that imports never
// write into the installed one. The catalogs are read again on the way in and on the way out.
class LibraryImportsRunTest : public PlanRunTest {
  protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        savedShared_ = g_App.sharedDataFolder;
        library_ = MakeTempFolder("additions");
        // The global points straight into the string's buffer, so library_ must not be changed or
        // reassigned until TearDown has put the old pointer back.
        g_App.sharedDataFolder = &library_[0];
        // CreateDirectoryA makes one level at a time, so each parent is listed before its
        // children.
        for (const char* folder : {"\\Templates", "\\Templates\\Outdoor", "\\Textures", "\\Textures\\CustomTextures",
                                   "\\Textures\\CustomTextures\\Stone", "\\Textures\\CustomTextures\\Accessories",
                                   "\\Textures\\CustomTextures\\Accessories\\Signs", "\\Textures\\CustomPlants",
                                   "\\Textures\\CustomPlants\\Shrubs"}) {
            CreateDirectoryA((library_ + folder).c_str(), nullptr);
        }
        WriteFileBytes(library_ + "\\TemplateCat.ini",
                       "[Template]\r\n1Template=Outdoor\r\n1TemplateDirectory=Outdoor\r\n2Template=Done\r\n");
        WriteFileBytes(library_ + "\\CustomMaterialsCat.ini",
                       "[Custom Materials]\r\n1Custom Materials=Stone\r\n1Custom MaterialsDirectory=Stone\r\n");
        WriteFileBytes(library_ + "\\AccessoriesCat.ini",
                       "[Accessories]\r\n1Accessories=Signs\r\n1AccessoriesDirectory=Signs\r\n");
        WriteFileBytes(library_ + "\\PlantCat.ini", "[Plant]\r\n1Plant=Shrubs\r\n1PlantDirectory=Shrubs\r\n");
        // Has to come after the four catalog files are written, as it reads them from the folder
        // set above.
        InitializeLibraryCatalogs();
        const std::string bitmap = library_ + "\\stone.bmp";
        WriteFileBytes(bitmap, StonePicture());
        // The file name matters later: the importers offer "Slate stone" as the name of the new
        // item.
        picture_ = folder_ + "\\Slate stone.jpg";
        ASSERT_TRUE(SaveImageAs(bitmap.c_str(), picture_.c_str(), 1));
    }
    void TearDown() override {
        // The order counts: the pointer goes back first, so that the catalogs are read from the
        // original library, and only then is the test's folder deleted.
        g_App.sharedDataFolder = savedShared_;
        InitializeLibraryCatalogs();
        RemoveFolderTree(library_);
        PlanRunTest::TearDown();
    }

    char* savedShared_ = nullptr;
    std::string library_;
    std::string picture_;
};

TEST_F(LibraryImportsRunTest, CreateTemplateSavesTheSelectionWithItsInformationAndPreview) {
    MessageBoxScript boxes;
    // The answer is scripted beforehand, as a real message box would stop the test.
    boxes.Answer(IDOK);
    Command(IDM_SAVE_TEMPLATE_TO_LIBRARY);
    ASSERT_EQ(1u, boxes.Shown().size()) << "nothing selected";
    EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("There is nothing selected"));

    PlanObject* first = DrawShape(40, 40, 4);
    PlanObject* second = DrawShape(120, 60, 4);
    SetObjectSelected(first, kSelectObjects, 0);
    SetObjectSelected(second, kSelectObjects, 0);
    // Making the preview must not leave the plan at another zoom; the value is compared again
    // after the save.
    const float zoom = g_App.currentDocument->settings->PlanZoom;
    DialogDriver dialogs;
    // Read from the dialog only to name the kind of preview in a failure message further down.
    bool threeDOffered = true;
    dialogs.Expect("Save Template To Category", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        // The dialog needs a category as well as a name; the first tree item is Outdoor, which
        // decides the folder checked below.
        SelectFirstTreeItem(dialog, GetDlgItem(dialog, 600));
        SetDlgItemTextA(dialog, 10, "Porch");
        SetDlgItemTextA(dialog, 11, "Two shapes by the door");
        threeDOffered = IsWindowEnabled(GetDlgItem(dialog, 101)) != FALSE;
        SaveScreenshot(dialog, "create_template");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    Command(IDM_SAVE_TEMPLATE_TO_LIBRARY);
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, dialogs.Seen().size());
    const std::string stem = library_ + "\\Templates\\Outdoor\\Porch.";
    const std::string bytes = ReadFileBytes(stem + "qtf");
    // Makes sure the ten leading and two closing bytes compared next are there and do not overlap.
    ASSERT_GT(bytes.size(), 12u);
    // The lengths are given because the bytes contain nulls; a string built without a length would
    // end at the first one.
    EXPECT_EQ(std::string("\x00\x00\x2C\xEC\x00\x02\x00\x00\x0F\xCE", 10), bytes.substr(0, 10));
    EXPECT_EQ(std::string("\x01\x90", 2), bytes.substr(bytes.size() - 2));
    char name[64] = "";
    GetPrivateProfileStringA("Description", "ObjectName", "", name, sizeof name, (stem + "QTD").c_str());
    EXPECT_STREQ("Porch", name);
    EXPECT_EQ(67854u, ReadFileBytes(stem + "QTP").size());
    EXPECT_EQ(zoom, g_App.currentDocument->settings->PlanZoom) << (threeDOffered ? "3D" : "2D") << " preview";
    EXPECT_EQ(kBarModeTemplates, g_App.libraryBar.mode);
    // Entries count from 1, and the category held no template before, so the new one is the first.
    EXPECT_EQ(1, g_App.libraryBar.selectedEntry) << "the new template is selected";
    const std::vector<std::string> items = BarItems();
    EXPECT_NE(items.end(), std::find(items.begin(), items.end(), "Porch.qtf")) << "the bar lists the new template";
}

TEST_F(LibraryImportsRunTest, AJpegBecomesASeamlessMaterialAndAnAccessorySelectedInTheBar) {
    FileDialogScript files;
    // Answers the file dialog that the import command opens.
    files.Choose(picture_);
    DialogDriver dialogs;
    std::string defaultName;
    dialogs.Expect("Material Importer", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        char text[64] = "";
        // The proposed name is read before it is overwritten further down, so that the default can
        // be checked too.
        GetDlgItemTextA(dialog, 10, text, sizeof text);
        defaultName = text;
        SelectFirstTreeItem(dialog, GetDlgItem(dialog, 600));
        SetDlgItemTextA(dialog, 10, "Slate");
        CheckRadioButton(dialog, 99, 102, 102);
        // CheckRadioButton only moves the mark and sends no notice. The command is sent by hand so
        // that the dialog acts on the choice; the same goes for 504 below.
        SendMessageA(dialog, WM_COMMAND, 102, 0);
        CheckRadioButton(dialog, 501, 505, 504);
        SendMessageA(dialog, WM_COMMAND, 504, 0);
        UpdateWindow(dialog);
        SaveScreenshot(dialog, "material_importer");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    Command(IDM_FILE_IMPORT_MATERIAL_TO_LIBRARY);
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, dialogs.Seen().size());
    // The default is the picture's file name without folder and extension.
    EXPECT_EQ("Slate stone", defaultName);
    const std::string stem = library_ + "\\Textures\\CustomTextures\\Stone\\Slate.";
    const std::string tile = ReadFileBytes(stem + "QTX");
    // The 640 x 480 source would take 54 + 921600 bytes as a 24-bit BMP, so this exact size shows
    // that the picture was made anew and not just copied.
    ASSERT_EQ(786486u, tile.size());
    EXPECT_EQ("BM", tile.substr(0, 2));
    // Keys keeps the file's order, so this fixes the order of the two keys as well as their names.
    EXPECT_EQ((std::vector<std::string>{"Width", "Height"}), Keys(stem + "QTI", "Size"));
    EXPECT_EQ(72u, GetPrivateProfileIntA("Size", "Width", 0, (stem + "QTI").c_str()));
    // The fallback 9 differs from the expected 0, so a missing key cannot pass for a written one.
    EXPECT_EQ(0u, GetPrivateProfileIntA("Opacity", "Alpha", 9, (stem + "QTI").c_str()));
    const std::string info = ReadFileBytes(stem + "QTI");
    // Compares the places where the headings stand, as the order of the sections is part of the
    // expected file.
    EXPECT_LT(info.find("[Size]"), info.find("[Description]"));
    EXPECT_LT(info.find("[Description]"), info.find("[Opacity]"));
    EXPECT_EQ(kBarModeCustomMaterials, g_App.libraryBar.mode) << "the custom materials show";
    EXPECT_EQ(1, g_App.libraryBar.selectedEntry);
    // The category started empty, so the bar must hold this one item and nothing else.
    EXPECT_EQ((std::vector<std::string>{"Slate.QTX"}), BarItems());

    files.Choose(picture_);
    dialogs.Expect("Accessory Importer", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        SelectFirstTreeItem(dialog, GetDlgItem(dialog, 600));
        SetDlgItemTextA(dialog, 10, "Sign");
        SaveScreenshot(dialog, "accessory_importer");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    Command(IDM_FILE_IMPORT_ACCESSORY_TO_LIBRARY);
    PumpMessagesUntilIdle();
    const std::string sign = library_ + "\\Textures\\CustomTextures\\Accessories\\Signs\\Sign.QTI";
    // GetPrivateProfileIntA returns an unsigned value, so -1 in the file arrives as 4294967295 and
    // needs the cast. An accessory gets -1 for both sizes, where the material had a width of 72.
    EXPECT_EQ(-1, (int)GetPrivateProfileIntA("Size", "Width", 0, sign.c_str()));
    EXPECT_EQ(-1, (int)GetPrivateProfileIntA("Size", "Height", 0, sign.c_str()));
    EXPECT_EQ(1u, GetPrivateProfileIntA("Opacity", "Alpha", 0, sign.c_str()));
    EXPECT_EQ(786486u, ReadFileBytes(library_ + "\\Textures\\CustomTextures\\Accessories\\Signs\\Sign.QTX").size());
    EXPECT_EQ(kBarModeAccessories, g_App.libraryBar.mode);
}

// The wizard's page that holds control `id` of class `className`.
HWND PageWith(HWND wizard, int id, const char* className) {
    // The pages are child windows of the wizard and reuse control ids, so the id alone is not
    // enough: 13 is a text field on the description page and the tree on the finish page. The
    // class name decides, without regard to case; null means that no page fits.
    for (HWND page = GetWindow(wizard, GW_CHILD); page; page = GetWindow(page, GW_HWNDNEXT)) {
        char name[64] = "";
        HWND control = GetDlgItem(page, id);
        if (control && GetClassNameA(control, name, sizeof name) && lstrcmpiA(name, className) == 0) {
            return page;
        }
    }
    return nullptr;
}

TEST_F(LibraryImportsRunTest, ThePlantWizardWritesThePlantAndItsPicture) {
    FileDialogScript files;
    files.Choose(picture_);
    DialogDriver dialogs;
    std::string shownName;
    bool backHiddenFirst = false, finishLast = false;
    dialogs.Expect("Plant Import Wizard", [&](HWND shown) { ActWhenShown(shown, [&](HWND wizard) {
        // Control 10 goes back, so it has to be hidden on the first of the five pages.
        backHiddenFirst = !IsWindowVisible(GetDlgItem(wizard, 10));
        SaveScreenshot(wizard, "plant_wizard_welcome");
        // Four presses lead from page 1 to page 5. They are sent and not posted, so each page
        // change is done before the next press.
        for (int page = 1; page < 5; page++) {
            SendMessageA(wizard, WM_COMMAND, 11, 0);
        }
        char text[32] = "";
        GetDlgItemTextA(wizard, 11, text, sizeof text);
        finishLast = std::string(text) == "Finish";
        // The description page is no longer in front, but its window still exists and its fields
        // can be filled from here.
        HWND description = PageWith(wizard, 22, "Edit");
        SetDlgItemTextA(description, 13, "Lilac");
        SetDlgItemTextA(description, 16, "Purple");
        HWND finish = PageWith(wizard, 13, WC_TREEVIEWA);
        ASSERT_NE(nullptr, finish);
        char name[64] = "";
        // Read before the new name is set, to check the name offered for the plant.
        GetDlgItemTextA(finish, 14, name, sizeof name);
        shownName = name;
        SelectFirstTreeItem(finish, GetDlgItem(finish, 13));
        SetDlgItemTextA(finish, 14, "Lilac");
        UpdateWindow(wizard);
        SaveScreenshot(wizard, "plant_wizard_finish");
        // The same button 11 now finishes the wizard. It is posted so that this function returns
        // before the window goes.
        PostMessageA(wizard, WM_COMMAND, 11, 0);
    }); });
    Command(IDM_FILE_IMPORT_PLANT_TO_LIBRARY);
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, dialogs.Seen().size());
    EXPECT_TRUE(backHiddenFirst);
    EXPECT_TRUE(finishLast);
    EXPECT_EQ("Slate stone", shownName);
    const std::string stem = library_ + "\\Textures\\CustomPlants\\Shrubs\\Lilac.";
    const std::vector<std::string> keys = Keys(stem + "qti", "Description");
    // The full count and a few places in the list fix the order in which the keys are written.
    ASSERT_EQ(28u, keys.size());
    EXPECT_EQ("CommonName", keys[0]);
    EXPECT_EQ("MaximumGrowthHeight", keys[2]);
    EXPECT_EQ("Region", keys[17]);
    EXPECT_EQ("Zone10", keys[27]);
    char value[64] = "";
    GetPrivateProfileStringA("Description", "FlowerColor", "", value, sizeof value, (stem + "qti").c_str());
    EXPECT_STREQ("Purple", value);
    // The test never enters a height, so 60 has to come from the wizard's own defaults.
    EXPECT_EQ(60u, GetPrivateProfileIntA("Description", "MaximumGrowthHeight", 0, (stem + "qti").c_str()));
    const std::string picture = ReadFileBytes(stem + "qtx");
    // A BMP keeps its width at byte 18 and its height at byte 22, four bytes each, so more than 26
    // bytes are needed before they are read.
    ASSERT_GT(picture.size(), 26u);
    int32_t width = 0, height = 0;
    memcpy(&width, &picture[18], 4);
    memcpy(&height, &picture[22], 4);
    // The 640 x 480 picture has to come out square, whatever its own proportions.
    EXPECT_EQ(256, width);
    EXPECT_EQ(256, height);
    EXPECT_EQ(kBarModeCustomPlants, g_App.libraryBar.mode);
    EXPECT_EQ(1, g_App.libraryBar.selectedEntry);
}

}  // namespace
