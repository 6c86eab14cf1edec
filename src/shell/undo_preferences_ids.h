// Resource ids of the Undo Preferences dialog (template 1092; OK and Cancel are IDOK and IDCANCEL).
#pragma once

#define IDD_UNDO_PREFERENCES 1092
#define IDC_UNDO_LEVELS 5
#define IDC_UNDO_DEACTIVATE 10
#define IDC_UNDO_HISTORY_GROUP 1093
#define IDC_UNDO_LEVELS_LABEL 1094
#define IDC_UNDO_LIMIT_NOTE 1095
