// The controls of the Training Center's template, shared by the resource script and the code.
#pragma once

#define IDC_INFO_CENTER_TREE 10
#define IDC_INFO_CENTER_HELP_ICON 11
#define IDC_INFO_CENTER_HELP_LINK 12
#define IDC_INFO_CENTER_DESIGN_ICON 13
#define IDC_INFO_CENTER_DESIGN_LINK 14
