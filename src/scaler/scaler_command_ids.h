// The ids of the commands Photrel's frame and document window send each other, shared by its
// resource script and its code. The frame has no menu and no accelerators: every one of these is
// sent by the program itself during its one run. Plain defines, so the resource compiler reads
// them too.
#pragma once

#define IDM_SCALER_CLOSE_FRAME                1     // close the frame and end the program
#define IDM_SCALER_NEW_DOCUMENT               2     // open the document window of a new design
#define IDM_SCALER_OPEN_DESIGN                3
#define IDM_SCALER_RENDER_AND_SAVE            5245  // render the picture into the target bitmap
#define IDM_SCALER_PLAN_VIEW                  5149  // show the plan view from above
#define IDM_SCALER_LEFT_VIEW                  5151  // the side views, each on its own view floor
#define IDM_SCALER_RIGHT_VIEW                 5152
#define IDM_SCALER_FRONT_VIEW                 5153
#define IDM_SCALER_BACK_VIEW                  5154
#define IDM_SCALER_LIBRARY_CLOSE              5221
#define IDM_SCALER_LIBRARY_OPEN               5222
#define IDM_SCALER_LIBRARY_NEW                5223
#define IDM_SCALER_OPEN_TEMPLATE              5307
#define IDM_SCALER_AFTER_NEW_DOCUMENT         5321  // handed on to the document window, which ignores it
#define IDM_SCALER_PLACE_SOURCE               5355  // place the source picture in the design
#define IDM_SCALER_NEW_VIEW                   5387  // give a new design its view settings
#define IDM_SCALER_PLAN_STATE_FIRST           5403  // the library pane of plan state 0; 5404 to 5406 follow
#define IDM_SCALER_GATHER_ELEVATION           8007  // fold the elevations of the selection into the settings
#define IDM_SCALER_CLOSE_ALL                  9000  // ask every document window to close
