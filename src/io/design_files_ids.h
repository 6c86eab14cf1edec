// Resource ids of the design-file code.
#pragma once

// The modeless notice shown while an old design file is converted.
#define IDD_FILE_CONVERSION 9000
#define IDC_FILE_CONVERSION_TEXT 9001
