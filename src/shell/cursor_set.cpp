// The cursor set: every cursor resource the tools, panes and views show, loaded once at start-up
// from the resource module and destroyed with the frame.
#include "shell/cursor_set.h"

#include "core/app/app_state.h"
#include "shell/shell_windows.h"

namespace {

// Loads cursors by resource name from one table and keeps the handles in two arrays of g_Windows:
// a slot-indexed one for the named cursors and a sequential one for the busy frames. LoadCursorSet
// fills both arrays in one pass, and DestroyCursorSet empties them again. The two query functions
// read only the table, so they work before anything is loaded. A cursor that cannot be loaded
// leaves a null handle in its place, and the pass goes on with the next row.
struct CursorEntry {
    // The resource name handed to the loader. It is a string literal, so the pointer that
    // CursorResourceName returns stays valid for the whole run.
    const char* name;
    bool sized;         // loaded as an image at its own size, with 3D colours mapped
    // Used directly as an index into g_Windows.cursors, with no upper bound check, so it must be a
    // real CursorSlot. Because each row names its slot, the order of these rows need not follow
    // the order of CursorSlot.
    int slot;           // CursorSlot, or -1 for the next busy frame
};

// Loading order; "EYEDROPPER" fills two slots.
const CursorEntry kCursorTable[] = {
    {"ZoomCursor", false, kCursorZoomCursor},
    {"ZoomCursorIn", false, kCursorZoomCursorIn},
    {"ZoomCursorOut", false, kCursorZoomCursorOut},
    {"DropperCursor", false, kCursorDropperCursor},
    {"HandCursor", false, kCursorHandCursor},
    {"Chopper1", true, kCursorChopper1},
    {"Chopper2", true, kCursorChopper2},
    {"EyeCenterCursor", false, kCursorEyeCenterCursor},
    {"EyeLeftCursor", false, kCursorEyeLeftCursor},
    {"EyeRightCursor", false, kCursorEyeRightCursor},
    {"EyeBlinkCursor", false, kCursorEyeBlinkCursor},
    {"Rotate", false, kCursorRotate},
    {"NoDrag", false, kCursorNoDrag},
    {"Finger", false, kCursorFinger},
    {"FingerDrag", false, kCursorFingerDrag},
    {"Finger3D", false, kCursorFinger3D},
    {"Invisible", false, kCursorInvisible},
    {"CAD", false, kCursorCad},
    {"Wall-IntKey", true, kCursorWallIntKey},
    {"Wall-Ext", true, kCursorWallExt},
    {"Wall-ExtKey", true, kCursorWallExtKey},
    {"Wall-Curved", true, kCursorWallCurved},
    {"Wall-Break", true, kCursorWallBreak},
    {"Door-CO", true, kCursorDoorCo},
    {"Stair-Straight", true, kCursorStairStraight},
    {"Stair-Curved", true, kCursorStairCurved},
    {"Rail-Straight", true, kCursorRailStraight},
    {"Rail-Curved", true, kCursorRailCurved},
    {"Floor-Cutout", true, kCursorFloorCutout},
    {"Elec110Recept", true, kCursorElec110Recept},
    {"Elec110Special", true, kCursorElec110Special},
    {"Elec110Floor", true, kCursorElec110Floor},
    {"Elec220Recept", true, kCursorElec220Recept},
    {"Elec220Floor", true, kCursorElec220Floor},
    {"ElecSwitch", true, kCursorElecSwitch},
    {"ElecSwitchMultiWay", true, kCursorElecSwitchMultiWay},
    {"ElecSwitchDim", true, kCursorElecSwitchDim},
    {"ElecSwitchConnect", true, kCursorElecSwitchConnect},
    {"ElecLightFixture", true, kCursorElecLightFixture},
    {"ElecLightRecessed", true, kCursorElecLightRecessed},
    {"ElecLightHVL", true, kCursorElecLightHVL},
    {"ElecLightFlood", true, kCursorElecLightFlood},
    {"ElecTVJack", true, kCursorElecTVJack},
    {"ElecPhoneJack", true, kCursorElecPhoneJack},
    {"ElecSmoke", true, kCursorElecSmoke},
    {"ElecThermostat", true, kCursorElecThermostat},
    {"ElecFan", true, kCursorElecFan},
    {"FoundationPerim", true, kCursorFoundationPerim},
    {"FoundationBeam", true, kCursorFoundationBeam},
    {"FoundationPier", true, kCursorFoundationPier},
    {"FoundationTension", true, kCursorFoundationTension},
    {"FoundationSlope", true, kCursorFoundationSlope},
    {"PlumbToilet", true, kCursorPlumbToilet},
    {"PlumbSink1", true, kCursorPlumbSink1},
    {"PlumbSink2", true, kCursorPlumbSink2},
    {"PlumbSink3", true, kCursorPlumbSink3},
    {"PlumbSink4", true, kCursorPlumbSink4},
    {"PlumbBathTub", true, kCursorPlumbBathTub},
    {"PlumbSpaTub", true, kCursorPlumbSpaTub},
    {"PlumbShower", true, kCursorPlumbShower},
    {"PlumbHW", true, kCursorPlumbHW},
    {"PlumbHoseBib", true, kCursorPlumbHoseBib},
    {"PlumbGasBib", true, kCursorPlumbGasBib},
    {"PlumbFloorDrain", true, kCursorPlumbFloorDrain},
    {"RoofGable", true, kCursorRoofGable},
    {"RoofHip", true, kCursorRoofHip},
    {"RoofHipGable", true, kCursorRoofHipGable},
    {"RoofGableConnect", true, kCursorRoofGableConnect},
    {"RoofHipConnect", true, kCursorRoofHipConnect},
    {"RoofCrossConnect", true, kCursorRoofCrossConnect},
    {"RoofFreehand", true, kCursorRoofFreehand},
    {"RoofFourPt", true, kCursorRoofFourPt},
    {"RoofThreePt", true, kCursorRoofThreePt},
    {"SKYLIGHT", true, kCursorSkylight},
    {"DORMERCO", true, kCursorDormerco},
    {"HVACDuct", true, kCursorHVACDuct},
    {"HVACFloorReg", true, kCursorHVACFloorReg},
    {"HVACCeilingReg", true, kCursorHVACCeilingReg},
    {"HVACReturn", true, kCursorHVACReturn},
    {"HVACFurnace", true, kCursorHVACFurnace},
    {"HVACAC", true, kCursorHvacac},
    {"HVACHeatPump", true, kCursorHVACHeatPump},
    {"HVACBaseHeater", true, kCursorHVACBaseHeater},
    {"DeckWRailing", true, kCursorDeckWRailing},
    {"DeckWORailing", true, kCursorDeckWORailing},
    {"DeckStraightRail", true, kCursorDeckStraightRail},
    {"DeckCurvedRail", true, kCursorDeckCurvedRail},
    {"DeckStraightStair", true, kCursorDeckStraightStair},
    {"DeckCurvedStair", true, kCursorDeckCurvedStair},
    {"DeckCutout", true, kCursorDeckCutout},
    {"LandPropLine", true, kCursorLandPropLine},
    {"LandGroundFill", true, kCursorLandGroundFill},
    {"LandRetainWall", true, kCursorLandRetainWall},
    {"LandSprinkler", true, kCursorLandSprinkler},
    {"LandLotSlope", true, kCursorLandLotSlope},
    {"LandLotSlopeSec", true, kCursorLandLotSlopeSec},
    {"LandCurvedTopo", true, kCursorLandCurvedTopo},
    {"LandExcavate", true, kCursorLandExcavate},
    {"CADRect", true, kCursorCADRect},
    {"CADOval", true, kCursorCADOval},
    {"CADLine", true, kCursorCADLine},
    {"CADPolygon", true, kCursorCADPolygon},
    {"CADArc", true, kCursorCADArc},
    {"CADCircularArc", true, kCursorCADCircularArc},
    {"CADMultigon", true, kCursorCADMultigon},
    {"CADSpline", true, kCursorCADSpline},
    {"KeyEntry", true, kCursorKeyEntry},
    {"FootCursorLeft", true, kCursorFootCursorLeft},
    {"FootCursorRight", true, kCursorFootCursorRight},
    {"Camera", true, kCursorCamera},
    {"Wall-Int", true, kCursorWallInt},
    {"Door", true, kCursorDoor},
    {"Window", true, kCursorWindow},
    {"Accessory", true, kCursorAccessory},
    {"Floor", true, kCursorFloor},
    {"Path", true, kCursorPath},
    {"Fill", true, kCursorFill},
    {"Edging", true, kCursorEdging},
    {"Fence", true, kCursorFence},
    {"Gate", true, kCursorGate},
    {"Topo", true, kCursorTopo},
    {"FootCursorLeftScroll", true, kCursorFootCursorLeftScroll},
    {"FootCursorRightScroll", true, kCursorFootCursorRightScroll},
    {"Chopper1Scroll", true, kCursorChopper1Scroll},
    {"Chopper2Scroll", true, kCursorChopper2Scroll},
    {"ADDPOINT", true, kCursorAddpoint},
    {"REMOVEPOINT", true, kCursorRemovepoint},
    {"FILLET", true, kCursorFillet},
    {"FILLETINVERT", true, kCursorFilletinvert},
    {"CHAMFER", true, kCursorChamfer},
    {"EYEDROPPER", true, kCursorEyedropper},
    {"EYEDROPPER", true, kCursorEyedropper2},
    {"SIZE_ALL", true, kCursorSizeAll},
    {"SIZE_NESW", true, kCursorSizeNesw},
    {"SIZE_NS", true, kCursorSizeNs},
    {"SIZE_NWSE", true, kCursorSizeNwse},
    {"SIZE_WE", true, kCursorSizeWe},
    {"BUSY1", true, -1},
    {"BUSY2", true, -1},
    {"BUSY3", true, -1},
    {"BUSY4", true, -1},
    {"BUSY5", true, -1},
    {"BUSY6", true, -1},
    {"BUSY7", true, -1},
    {"BUSY8", true, -1},
    {"BUSY9", true, -1},
    {"BUSY10", true, -1},
    {"BUSY11", true, -1},
    {"BUSY12", true, -1},
    {"BUSY13", true, -1},
    {"BUSY14", true, -1},
    {"BUSY15", true, -1},
    {"BAYWALL", true, kCursorBaywall},
    {"AERIALSCROLL1", true, kCursorAerialscroll1},
    {"TEXT", true, kCursorText},
    {"TEXT_ROTATED", true, kCursorTextRotated},
    {"DIM_WALL", true, kCursorDimWall},
    {"DIM", true, kCursorDim},
    {"DIM_OFFSET", true, kCursorDimOffset},
    {"DIM_LENGTH", true, kCursorDimLength},
    {"DIM_DIAMETER", true, kCursorDimDiameter},
    {"DIM_LEADER", true, kCursorDimLeader},
    {"COPYRIGHT_CURSOR", true, kCursorCopyrightCursor},
    {"DeckAutoWall", true, kCursorDeckAutoWall},
    {"DeckAutoWallTrack", true, kCursorDeckAutoWallTrack},
    {"CROSSHAIR", true, kCursorCrosshair},
};

} // namespace

// Counts table rows, which means loads and not distinct resources: "EYEDROPPER" has two rows and
// counts twice, and the busy frames are included.
int CursorResourceLoadCount() {
    return static_cast<int>(sizeof kCursorTable / sizeof kCursorTable[0]);
}

// The index is a position in the table, not a CursorSlot: index 0 gives "ZoomCursor", and the busy
// frames have positions too although their slot is -1. Walking from 0 to CursorResourceLoadCount()
// - 1 visits the names in loading order.
const char* CursorResourceName(int index) {
    // Negative positions and those at or past the row count give null, so a caller can also step
    // forward until it gets null.
    if (index < 0 || index >= CursorResourceLoadCount()) {
        return nullptr;
    }
    return kCursorTable[index].name;
}

// Overwrites each slot that the table names without destroying what it held, so a second load has
// to come after DestroyCursorSet or the earlier handles are lost. Failures are not reported; code
// that uses a slot has to allow for null.
void LoadCursorSet(HMODULE module) {
    // Counts the busy rows met so far, which is also the next free place in busyCursors.
    int busy = 0;
    for (const CursorEntry& entry : kCursorTable) {
        // Starts at null for each row, so without a module the pass still runs and sets the slots
        // to null instead of leaving old handles in them.
        HCURSOR cursor = nullptr;
        if (module) {
            if (entry.sized) {
                // With a width and height of 0 and no LR_DEFAULTSIZE, LoadImage keeps the size
                // stored in the resource. LR_LOADMAP3DCOLORS replaces certain greys with the
                // system's current 3D colours at load time, so a later change of colour scheme
                // does not reach these cursors. LR_SHARED is not given, so the two "EYEDROPPER"
                // rows get a handle each.
                cursor = static_cast<HCURSOR>(LoadImageA(module, entry.name, IMAGE_CURSOR, 0, 0, LR_LOADMAP3DCOLORS));
            } else {
                // LoadCursor gives the cursor at the system's standard cursor size, whatever size
                // the resource was drawn at. This is why a row whose own size matters has to be
                // marked as sized.
                cursor = LoadCursorA(module, entry.name);
            }
        }
        if (entry.slot >= 0) {
            // A failed load is stored as well, so the slot reads null and DestroyCursorSet passes
            // over it.
            g_Windows.cursors[entry.slot] = cursor;
        } else if (busy < kBusyCursorCount) {
            // Busy frames are placed by their order in the table: "BUSY1" goes to index 0 and
            // "BUSY15" to index 14, as long as kBusyCursorCount is at least 15. The position
            // advances even when the load gave null, so if "BUSY3" fails, index 2 stays null and
            // "BUSY4" still lands at index 3. Reordering these rows changes the order of the
            // frames, and adding one needs room in kBusyCursorCount.
            g_Windows.busyCursors[busy++] = cursor;
        }
    }
}

// A cursor must not be in use when it is destroyed, so this belongs after the windows that show
// these cursors are done with them.
void DestroyCursorSet() {
    // The two eye-dropper slots hold separate loads; every handle is destroyed once.
    for (HCURSOR& cursor : g_Windows.cursors) {
        // Skips slots whose load failed and those already emptied by an earlier call.
        if (cursor) {
            DestroyCursor(cursor);
            // The loop variable is a reference, so this clears the slot itself. That makes a
            // second call do nothing, and later readers find null instead of a dead handle.
            cursor = nullptr;
        }
    }
    // The busy frames live in their own array, so the loop above does not reach them. Places that
    // no busy row filled are skipped as long as they are null.
    for (HCURSOR& cursor : g_Windows.busyCursors) {
        if (cursor) {
            DestroyCursor(cursor);
            cursor = nullptr;
        }
    }
}
