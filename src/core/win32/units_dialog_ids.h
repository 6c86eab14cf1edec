// Resource ids of the Measurement Units dialog. The control ids are those the dialog procedure
// and older language libraries use; never renumber them.
#pragma once

#define IDD_MEASUREMENT_UNITS 4000

// "Current Plan Settings": the current design's units and formats.
#define IDC_PLAN_UNITS 10
#define IDC_PLAN_ANGLE_FORMAT 11
#define IDC_PLAN_PRECISION_LABEL 12
#define IDC_PLAN_PRECISION 13
#define IDC_PLAN_FEET_INCHES_LABEL 14
#define IDC_PLAN_FEET_INCHES 15
#define IDC_PLAN_FRACTIONS 16
#define IDC_PLAN_DECIMALS 17

// "New Plan Defaults": the program-wide defaults of new designs.
#define IDC_DEFAULT_UNITS 18
#define IDC_DEFAULT_ANGLE_FORMAT 19
#define IDC_DEFAULT_PRECISION_LABEL 20
#define IDC_DEFAULT_PRECISION 21
#define IDC_DEFAULT_FEET_INCHES_LABEL 22
#define IDC_DEFAULT_FEET_INCHES 23
#define IDC_DEFAULT_FRACTIONS 24
#define IDC_DEFAULT_DECIMALS 25
#define IDC_FORCE_NEW_PLAN_DEFAULTS 26

