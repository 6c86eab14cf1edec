// The shared file-name record of the estimator's file dialogs.
#include "estimator/estimator_file_dialogs.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "core/base/language.h"

namespace {

struct FileKindInfo {
    const char* filterText;
    const char* pattern;
    const char* extension;
};

// Each filter offers the file type's own pattern, so the dialog lists the files of that kind.
const FileKindInfo kKinds[] = {
    {"Quarn Exchange (*.QEF)", "*.QEF", "QEF"},     {"Quarn Cost List (*.QCL)", "*.QCL", "QCL"},
    {"Quarn Estimation (*.QEF)", "*.QEF", "QEF"},   {"Quarn Estimation (*.XLS)", "*.XLS", "XLS"},
    {"Quarn Estimation (*.TXT)", "*.TXT", "TXT"},   {"Quarn Estimation (*.htm)", "*.htm", "htm"},
    {"QuickBooks Import File (*.IIF)", "*.IIF", "IIF"},
};

char g_FileTitle[512];

bool AskWithCommonDialog(HWND owner, EstimatorFileKind kind, bool save, char* path) {
    const FileKindInfo& info = kKinds[static_cast<int>(kind)];
    std::string filter = GetLocalizedString(info.filterText);
    filter.push_back('\0');
    filter += info.pattern;
    filter.push_back('\0');
    OPENFILENAMEA record = {};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner;
    record.lpstrFilter = filter.c_str();
    record.lpstrFile = path;
    record.nMaxFile = 512;
    record.lpstrFileTitle = g_FileTitle;
    record.nMaxFileTitle = sizeof g_FileTitle;
    record.lpstrDefExt = info.extension;
    if (save) {
        record.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
        return GetSaveFileNameA(&record) != 0;
    }
    record.Flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT;
    return GetOpenFileNameA(&record) != 0;
}

} // namespace

EstimatorFileAsker g_AskEstimatorFile = AskWithCommonDialog;

bool AskEstimatorFile(HWND owner, EstimatorFileKind kind, bool save, char* path) {
    return g_AskEstimatorFile(owner, kind, save, path);
}

void ClearEstimatorFileBuffers() {
    g_FileTitle[0] = '\0';
}
