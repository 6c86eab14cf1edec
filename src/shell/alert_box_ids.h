// Controls of the alert boxes.
#pragma once

#define IDC_ALERT_DONT_SHOW 10
#define IDC_ALERT_TEXT 203
