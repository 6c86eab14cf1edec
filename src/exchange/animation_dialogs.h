// The animation dialogs (export settings, path order, path name) and what they decide, apart from
// the windows so that it can be checked alone.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct Document;
struct PlanObject;

// "Play After Export", kept for the run of the program.
extern bool g_PlayAfterExport;

// The modal "Animation Export Settings" dialog over the frame; true after OK (the choices stored).
bool ShowAnimationExportDialog();

// The modal "Animation Path Name" dialog for one path; 1 after OK (a non-empty name replaces the
// path's and stores an undo step), 0 after Cancel or without a path.
int RunPathNameDialog(PlanObject* path);

// The largest video size code whose frame fits an area of the frame's client; 0 when not even
// 160 x 120 fits. Each listed size from 1920 x 1080 down to 320 x 240 that does not fit lowers it.
int32_t LargestVideoSizeFitting(int areaWidth, int areaHeight);
// Where the preview picture stands in the dialog's preview box: as wide as the box for the
// largest allowed size, in proportion for smaller ones, with the size's own aspect, centred.
RECT VideoPreviewRect(const RECT& inner, int32_t code, int32_t largest);

// One line of the organizer's lists: a path by its serial number and the name the line shows.
struct OrganizerItem {
    uint32_t serial = 0;
    std::string name;
};
// The organizer's OK: the active lines' paths take the numbers 0, 1, 2 ... in list order, the
// inactive lines' paths -1, and all take the lines' names.
void ApplyOrganizerLists(Document* doc, const std::vector<OrganizerItem>& active,
                         const std::vector<OrganizerItem>& inactive);
