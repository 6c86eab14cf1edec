// The controls of the sample plans browser's template, shared by the resource script and the code.
#pragma once

#define IDC_SAMPLE_PLANS_PREVIEW 11
#define IDC_SAMPLE_PLANS_2D 20
#define IDC_SAMPLE_PLANS_3D 21
#define IDC_SAMPLE_PLANS_LIST 102
