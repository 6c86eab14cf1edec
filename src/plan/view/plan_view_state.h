// What the plan view keeps between messages: the crosshair guide lines, the last hover point, the
// press bookkeeping other parts of the program read, and the presentation buffer of tool feedback.
// User-interface thread only.
#pragma once
#include <windows.h>

#include <cstdint>

// The value of every coordinate of crosshairPoint while no guide lines are drawn.
constexpr float kNoCrosshairPoint = -999999.0f;
// lastFeedbackPoint after a press, so that the next move draws its feedback again.
constexpr int32_t kNoFeedbackPoint = 30000;

struct PlanViewState {
    float crosshairPoint[3];     // x, height, y the guide lines go through; kNoCrosshairPoint when none
    int32_t lastFeedbackPoint[2];// logical cursor point of the last mouse-move feedback
    uint8_t snapForFeedback;     // a point is snapped only to show feedback (resize cursors read it)
    uint8_t mouseCaptured;       // the plan view holds the mouse capture
    uint8_t ignoreNextPlanPress; // a pane that closed on a click swallows the press that closed it
    uint16_t lastPressKeys;      // key-state flags of the last button press (the elevation view reads them)
    HDC presentationDC;          // tool feedback is drawn here and copied to the window in one step
    HBITMAP presentationOldBitmap;
    // A dragged selection is drawn in XOR over what the window shows, each frame erasing the one
    // before; clear (the default), each frame draws it over a fresh copy of the painted plan.
    uint8_t xorDragFeedback;
    // The presentation buffer as RestoreFeedbackBuffer leaves it, kept for the frames of one drag
    // (RestoreDragBase); dragBaseKept while the copy matches the painted plan and the selection.
    HDC dragBaseDC;
    HBITMAP dragBaseOldBitmap;
    uint8_t dragBaseKept;
    // The presentation buffer as a full RestoreFeedbackBuffer leaves it (the painted plan with the
    // highlights stamped highlightStamp), kept while it matches: a later restore copies back only
    // what feedback drew over the presentation buffer since, which the buffer's bounds record.
    HDC feedbackBaseDC;
    HBITMAP feedbackBaseOldBitmap;
    uint8_t feedbackBaseKept;
    uint64_t highlightStamp;
    HDC feedbackBaseOf[2];       // the presentation buffer and back buffer it was made from
    uint8_t drawnAreasRecorded;  // the system records the areas drawn into the buffers
    // The window shows the kept base everywhere but where the last frame's feedback was: the
    // next frame is shown by copying only those areas and its own.
    uint8_t windowShowsBase;
};

extern PlanViewState g_PlanView;
