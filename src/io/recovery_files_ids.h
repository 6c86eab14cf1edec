// Resource ids of the Document Recovery dialog (template "AUTO_RECOVERY_DLG"; its buttons are
// IDOK "Start Recovery" and IDCANCEL).
#pragma once

#define IDC_RECOVERY_LIST 10
#define IDC_RECOVERY_INTRO 9010
#define IDC_RECOVERY_HINT 9011
