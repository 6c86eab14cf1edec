// Resource ids of the dialogs the plan's object menus open to name an object. The templates are
// written by tools/settings_dialogs.py; OK and Cancel are IDOK and IDCANCEL.
#pragma once

// Object Name (captioned by the object's kind): the name field.
#define IDD_OBJECT_NAME 3300
// Vextor Object Information: the name and the energy-efficiency description.
#define IDD_OBJECT_INFORMATION 3302
#define IDC_OBJECT_NAME 10
#define IDC_OBJECT_DESCRIPTION 11
