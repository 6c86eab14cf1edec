// Control ids of the "Snap Options" dialog, shared by its template and its procedure.
#pragma once

#define IDC_SNAP_AUTO_ON 20
#define IDC_SNAP_LASER_ON 30
#define IDC_SNAP_INTERSECTIONS 40
#define IDC_SNAP_SEGMENT_CENTER 42
#define IDC_SNAP_ON_SEGMENT 43
#define IDC_SNAP_OBJECT_CENTER 44
#define IDC_SNAP_RADIUS 100
#define IDC_SNAP_RADIUS_PREVIEW 101
