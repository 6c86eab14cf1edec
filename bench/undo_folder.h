// The undo ring of a benchmark's design: its steps go to the generated design's folder, which
// stands in for the user's data folder; the application state is put back afterwards.
#pragma once
#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "design_generator.h"
#include "io/undo_ring.h"

struct UndoFolder {
    std::string folder;
    AppState saved = g_App;
    explicit UndoFolder(GeneratedDesign& design) : folder(design.Folder()) {
        CreateDirectoryA((folder + "\\Undo").c_str(), nullptr);
        CreateDirectoryA((folder + "\\Recovery").c_str(), nullptr);
        g_App.userDataFolder = &folder[0];
        g_App.undoDisabled = 0;
        g_App.undoSuspended = 0;
        g_App.undoLevels = 25;
        Document& doc = design.Design();
        doc.documentNumber = 1;
        doc.undoOldest = doc.undoNewest = doc.undoCurrent = -1;
    }
    ~UndoFolder() {
        PurgeDocumentUndoFiles(g_App.currentDocument);
        RemoveDirectoryA((folder + "\\Undo").c_str());
        RemoveDirectoryA((folder + "\\Recovery").c_str());
        const Document* current = g_App.currentDocument;
        g_App = saved;
        g_App.currentDocument = const_cast<Document*>(current);
    }
};

