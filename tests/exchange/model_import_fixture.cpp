// The design and undo ring of the model import tests.
#include "model_import_fixture.h"

#include <windows.h>

#include "core/records/document.h"
#include "io/undo_ring.h"
#include "support/test_files.h"

// Gives every import test a fresh temporary user folder with its own subfolders, and clears the
// undo indices before the ring is reset, so each test starts without steps; tear-down removes the
// folder before the base design goes.
void ModelImportTest::SetUp() {
    DesignTest::SetUp();
    AddDefaultFloors();
    doc_.activeLayer = doc_.firstLayer;
    folder_ = MakeTempFolder("model_import");
    CreateDirectoryA((folder_ + "\\Undo").c_str(), nullptr);
    CreateDirectoryA((folder_ + "\\Recovery").c_str(), nullptr);
    g_App.userDataFolder = &folder_[0];
    g_App.undoDisabled = 0;
    g_App.undoLevels = 25;
    doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = -1;
    ResetUndoRing();
}

void ModelImportTest::TearDown() {
    RemoveFolderTree(folder_);
    DesignTest::TearDown();
}
