// The commands the scaler's frame and document window send each other. The frame has no menu
// and no accelerators: every one of these is sent by the program itself during its one run.
#pragma once
#include <cstdint>

namespace scaler {

constexpr uint16_t kCmdCloseFrame = 1;           // close the frame and end the program
constexpr uint16_t kCmdNewDocument = 2;          // open the document window of a new design
constexpr uint16_t kCmdOpenDesign = 3;
constexpr uint16_t kCmdRenderAndSave = 5245;     // render the picture into the target bitmap
constexpr uint16_t kCmdPlanView = 5149;          // show the plan view from above
constexpr uint16_t kCmdLibraryClose = 5221;
constexpr uint16_t kCmdLibraryOpen = 5222;
constexpr uint16_t kCmdLibraryNew = 5223;
constexpr uint16_t kCmdOpenTemplate = 5307;
constexpr uint16_t kCmdAfterNewDocument = 5321;  // handed on to the document window, which ignores it
constexpr uint16_t kCmdPlaceSource = 5355;       // place the source picture in the design
constexpr uint16_t kCmdNewView = 5387;           // give a new design its view settings
constexpr uint16_t kCmdPlanStateFirst = 5403;    // the library pane of plan state 0; 5404 to 5406 follow
constexpr uint16_t kCmdGatherElevation = 8007;   // fold the elevations of the selection into the settings
constexpr uint16_t kCmdCloseAll = 9000;          // ask every document window to close

} // namespace scaler
