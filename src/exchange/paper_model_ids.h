// Control numbers of the paper model's dialogs (tools/paper_model_dialogs.py lays them out).
#pragma once

// "Scale": radio buttons 8 to 19 are the model scale codes themselves.
#define IDC_MODEL_SCALE_FIRST 8
#define IDC_MODEL_SCALE_LAST 19
#define IDC_MODEL_SCALE_ARCHITECTURAL 100
#define IDC_MODEL_SCALE_HOBBY 101
#define IDC_MODEL_SCALE_RATIO 102

// "Print Template" and "Print Template Materials & Colors": the template label number.
#define IDC_TEMPLATE_LABEL 6
#define IDC_TEMPLATE_LABEL_TEXT 120
