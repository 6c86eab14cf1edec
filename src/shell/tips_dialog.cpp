// Tips & Tricks (template 1096). The dialog reads the tips file every time it opens and at every
// step, so a tip is always the file's current text; nothing is kept between openings.
#include "shell/tips_dialog.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_shell.h"
#include "core/win32/draw_utils.h"
#include "shell/help_centres.h"
#include "shell/shell_windows.h"
#include "shell/tips_dialog_ids.h"

namespace {

// Every row's caption passes GetLocalizedString when it is shown.
const TipTopic kTopics[] = {
    {100, "Photo", "Vistalux Tips & Tricks"},
    {200, "Gen", "Tips & Tricks"},
    {201, "ResizeSeg", "Resize Tips & Tricks"},
    {202, "Rotate", "Rotate Tips & Tricks"},
    {203, "Zoom", "Zoom Tips & Tricks"},
    {204, "Pan", "Pan Tips & Tricks"},
    {205, "VPoint", "ViewPoint Tips & Tricks"},
    {206, "Text", "Multi-Line Text Tips & Tricks"},
    {207, "Text", "Rotated Text Tips & Tricks"},
    {208, "Dim", "Dimension Wall Tips & Tricks"},
    {209, "Dim", "Zero-Offset Dimension Tips & Tricks"},
    {210, "Dim", "Offset Dimension Tips & Tricks"},
    {211, "Dim", "Length Dimension Tips & Tricks"},
    {212, "Dim", "Diameter Dimension Tips & Tricks"},
    {213, "LDim", "Leader Dimension Tips & Tricks"},
    {220, "Movarel", "Animation Tips & Tricks"},
    {400, "Select3D", "Select 3D Tips & Tricks"},
    {405, "EyeDrop", "Find Applied Tips & Tricks"},
    {7000, "FP", "Foundation Perimeter Tips & Tricks"},
    {7001, "SB", "Stiffener Beam Tips & Tricks"},
    {7002, "Pier", "Foundation Pier Tips & Tricks"},
    {7003, "Strand", "Post-Tension Strand Tips & Tricks"},
    {7004, "FSlope", "Foundation Slope Tips & Tricks"},
    {7050, "EW", "Wall Tips & Tricks"},
    {7051, "EWCL", "Wall Tips & Tricks"},
    {7052, "IW", "Interior Wall Tips & Tricks"},
    {7053, "IWCL", "Interior Wall Tips & Tricks"},
    {7054, "CW", "Curved Wall Tips & Tricks"},
    {7055, "BayWall", "Bay Wall Tips & Tricks"},
    {7056, "WB", "Wall-Break Tips & Tricks"},
    {7057, "Door", "Door Tips & Tricks"},
    {7058, "Window", "Window Tips & Tricks"},
    {7059, "SStair", "Straight Stairway Tips & Tricks"},
    {7060, "CStair", "Curved Stairway Tips & Tricks"},
    {7061, "SRail", "Straight Railing Tips & Tricks"},
    {7062, "CRail", "Curved Railing Tips & Tricks"},
    {7063, "Floor", "Floor Tips & Tricks"},
    {7064, "Floorout", "Floor Cutout Tips & Tricks"},
    {7065, "Accessories", "Accessories Tips & Tricks"},
    {7066, "Object", "Object Library Tips & Tricks"},
    {7067, "CO", "Cased Opening Tips & Tricks"},
    {7068, "Cabinet", "Cabinet Tips & Tricks"},
    {7100, "110v", "110v Receptacle Tips & Tricks"},
    {7101, "WProof", "110v GFI/Switched/Weather-Proof Receptacle Tips & Tricks"},
    {7102, "110vFC", "110v Floor/Ceiling Receptacle Tips & Tricks"},
    {7103, "220v", "220v Receptacle Tips & Tricks"},
    {7104, "220vFC", "220v Floor/Ceiling Receptacle Tips & Tricks"},
    {7105, "Switch", "Switch Tips & Tricks"},
    {7106, "345Switch", "3/4/5-Way Switch Tips & Tricks"},
    {7107, "DWProof", "Dimmer/Weather-Proof Switch Tips & Tricks"},
    {7108, "Connect", "Switch Connector Tips & Tricks"},
    {7109, "Fix", "Fixture Light Tips & Tricks"},
    {7110, "Flood", "Flood Light Tips & Tricks"},
    {7111, "Fan", "Ceiling Fan Tips & Tricks"},
    {7112, "Cable", "Cable Outlet Tips & Tricks"},
    {7113, "Phone", "Phone Outlet Tips & Tricks"},
    {7114, "Smoke", "Smoke Detector Tips & Tricks"},
    {7115, "Thermo", "Thermostat Tips & Tricks"},
    {7116, "Television", "Flat Screen Television"},
    {7117, "Video Projector", "Video Projector"},
    {7118, "Satellite Dish", "Satellite Dish"},
    {7119, "Satellite Receiver", "Satellite Receiver"},
    {7120, "Wall Speaker", "Wall Speaker"},
    {7121, "Ceiling Speaker", "Ceiling Speaker"},
    {7122, "Floor Speaker", "Floor Speaker"},
    {7123, "Security Camera", "Security Camera"},
    {7124, "Dome Camera", "Dome Camera"},
    {7125, "Security Contact", "Security Contact"},
    {7126, "Motion Detector", "Motion Detector"},
    {7127, "Wall Glass Break", "Wall Mount Glass Break Detector"},
    {7128, "Ceiling Glass Break", "Ceiling Mount Glass Break Detector"},
    {7129, "Photo-Beam", "Photo-Beam"},
    {7130, "Security Keypad", "Security Keypad"},
    {7131, "Security Control Panel", "Security Control Panel"},
    {7132, "Heat Detector", "Heat Detector"},
    {7133, "Wall Access Keypad", "Security Access Keypad Wall Mount"},
    {7134, "Pedestal Access Keypad", "Security Access Keypad Pedestal Mount"},
    {7135, "Touch-Panel", "Home Automation Touch-Panel"},
    {7136, "Router", "Network Router"},
    {7137, "PhotoCell", "PhotoCell"},
    {7138, "Generator", "Backup Generator"},
    {7139, "Generator Panel", "Backup Generator Panel"},
    {7140, "Circuit Panel", "Circuit Panel"},
    {7141, "Conduit", "Conduit"},
    {7142, "Freeze Detector", "Freeze Detector"},
    {7143, "Rain Sensor", "Rain Sensor"},
    {7144, "Intercom", "Intercom"},
    {7145, "UPS", "Battery Power Supply"},
    {7146, "CAT5", "CAT5"},
    {7147, "CAT6", "CAT6"},
    {7148, "Gang Switch", "Gang Switch"},
    {7200, "HoseB", "Hose Bib Tips & Tricks"},
    {7201, "GasB", "Gas Bib Tips & Tricks"},
    {7202, "Drain", "Floor Drain Tips & Tricks"},
    {7203, "Toilet", "Toilet Tips & Tricks"},
    {7204, "SSink", "Sink Tips & Tricks"},
    {7205, "DSink", "Double Sink Tips & Tricks"},
    {7206, "TSink", "Triple Sink Tips & Tricks"},
    {7207, "OSink", "Sink Tips & Tricks"},
    {7208, "Bath", "Bath Tub Tips & Tricks"},
    {7209, "Spa", "Spa Tub Tips & Tricks"},
    {7210, "Shower", "Shower Tips & Tricks"},
    {7211, "WaterH", "Water Heater Tips & Tricks"},
    {7212, "Irrigation Line", "Irrigation Water Line"},
    {7213, "Irrigation Zone", "Irrigation Zone"},
    {7214, "Irrigation Control Panel", "Irrigation Control Panel"},
    {7215, "Backflow Valve", "Irrigation Backflow Valve"},
    {7300, "Gable", "Gable Tips & Tricks"},
    {7301, "Hip", "Hip Tips & Tricks"},
    {7302, "HipGable", "Hip/Gable Tips & Tricks"},
    {7303, "GableC", "Gable Connector Tips & Tricks"},
    {7304, "HipC", "Hip Connector Tips & Tricks"},
    {7305, "CrossC", "Cross Connector Tips & Tricks"},
    {7306, "FH", "Freehand Roof Tips & Tricks"},
    {7307, "FourFH", "Four-Point Freehand Roof Tips & Tricks"},
    {7308, "ThreeFH", "Three-Point Freehand Roof Tips & Tricks"},
    {7309, "DormerCO", "Dormer Cutout Tips & Tricks"},
    {7310, "SkyLT", "Skylight Tips & Tricks"},
    {7400, "Duct", "Air Duct Tips & Tricks"},
    {7401, "FReg", "Floor Register Tips & Tricks"},
    {7402, "CReg", "Ceiling Register Tips & Tricks"},
    {7403, "Return", "Air Return Tips & Tricks"},
    {7404, "Furnace", "Furnace Tips & Tricks"},
    {7405, "AirCond", "Air Conditioner Tips & Tricks"},
    {7406, "HPump", "Heat Pump Tips & Tricks"},
    {7407, "BBHeater", "Baseboard Heater Tips & Tricks"},
    {7500, "PLine", "Property Line Tips & Tricks"},
    {7501, "GFill", "Ground Fill Region Tips & Tricks"},
    {7502, "PathDrive", "Pathway/Driveway Tips & Tricks"},
    {7503, "Fill", "Fill Tips & Tricks"},
    {7504, "Edge", "Edging Tips & Tricks"},
    {7505, "Fence", "Fence Tips & Tricks"},
    {7506, "Gate", "Gate Tips & Tricks"},
    {7507, "RW", "Retaining Wall Tips & Tricks"},
    {7508, "SHead", "Sprinkler Head Tips & Tricks"},
    {7509, "ETopo", "Excavate Topography Tips & Tricks"},
    {7510, "Slope", "Slope Lot Tips & Tricks"},
    {7511, "CTopo", "Curved Topography Tips & Tricks"},
    {7512, "STopo", "Straight-Edge Topography Tips & Tricks"},
    {7513, "OutdoorCabinet", "Exterior Cabinet Tips & Tricks"},
    {7514, "Plant", "Plant Library Tips & Tricks"},
    {7515, "SlopeSect", "Slope Lot Section Tips & Tricks"},
    {7516, "Patio", "Patio Tips & Tricks"},
    {7600, "DeckWR", "Deck Tips & Tricks"},
    {7601, "DeckwoR", "Deck Tips & Tricks"},
    {7602, "SRailD", "Straight Railing Tips & Tricks"},
    {7603, "CRailD", "Curved Railing Tips & Tricks"},
    {7604, "SStairD", "Straight Stairway Tips & Tricks"},
    {7605, "CStairD", "Curved Stairway Tips & Tricks"},
    {7606, "DeckCO", "Deck Cutout Tips & Tricks"},
    {7607, "DeckTrace", "Deck Wall Trace Tips & Tricks"},
    {7608, "CustDeckTrace", "Custom Deck Wall Trace Tips & Tricks"},
    {7700, "Rect", "Rectangle Tips & Tricks"},
    {7701, "Oval", "Circle/Oval Tips & Tricks"},
    {7702, "Line", "Line Tips & Tricks"},
    {7703, "Poly", "Polygon Tips & Tricks"},
    {7704, "Arc", "Arc Tips & Tricks"},
    {7705, "CircArc", "Circular Arc Tips & Tricks"},
    {7706, "Multi", "Multigon Tips & Tricks"},
    {7707, "Spline", "Curve Tips & Tricks"},
    {8241, "Dim", "Zero-Offset Dimension Tips & Tricks"},
    {8242, "Text", "Multi-Line Text Tips & Tricks"},
    {8243, "Text", "Rotated Text Tips & Tricks"},
    {8300, "FramingBeam", "Framing Beam Tips & Tricks"},
    {8301, "FramingJoist", "Framing Joist Tips & Tricks"},
    {8302, "FramingColumn", "Framing Column Tips & Tricks"},
    {0, nullptr, nullptr},
};

constexpr const char* kGeneralTopic = "Gen";
constexpr const char* kGeneralCaption = "Tips & Tricks";
// The longest tip read; longer ones are cut.
constexpr DWORD kTipCapacity = 1020;

// The tip on show: its topic, the file, its number (1-based; 0 when the topic has none) and the
// topic's count. The topic is emptied when the dialog closes, so every opening starts from the
// current tool.
struct TipsState {
    char topic[64];
    char path[MAX_PATH];
    long number;
    long count;
    char text[kTipCapacity];
};
TipsState g_tips;

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

long ReadTipCount() {
    char key[96];
    snprintf(key, sizeof key, "%sCount", g_tips.topic);
    const long count = (long)(int)GetPrivateProfileIntA(g_tips.topic, key, 0, g_tips.path);
    return count > 0 ? count : 0;
}

void ShowTip(HWND dialog) {
    char key[96];
    snprintf(key, sizeof key, "%s%ld", g_tips.topic, g_tips.number);
    g_tips.text[0] = '\0';
    if (g_tips.number > 0) {
        GetPrivateProfileStringA(g_tips.topic, key, "", g_tips.text, kTipCapacity, g_tips.path);
    }
    SetDlgItemTextA(dialog, IDC_TIPS_TEXT, g_tips.text);
    char counter[96];
    snprintf(counter, sizeof counter, "%ld%s%ld", g_tips.number, GetLocalizedString(" of "), g_tips.count);
    SetDlgItemTextA(dialog, IDC_TIPS_COUNTER, counter);
}

// A tool without tips hands over to the general topic; the Select tool becomes current the way a
// press on its button makes it current, so its button and the cursors follow.
void FallBackToGeneralTips(HWND dialog) {
    RevertToSelectTool(1);
    g_App.currentToolId = kSelectObjectsTool;
    SetWindowTextA(dialog, GetLocalizedString(kGeneralCaption));
    lstrcpynA(g_tips.topic, kGeneralTopic, sizeof g_tips.topic);
}

void OpenTips(HWND dialog) {
    if (HWND frame = g_Windows.frameWindow) {
        RECT frameRect, own;
        GetWindowRect(frame, &frameRect);
        GetWindowRect(dialog, &own);
        const int width = own.right - own.left, height = own.bottom - own.top;
        SetWindowPos(dialog, nullptr, (frameRect.right - frameRect.left - width) / 2,
                     (frameRect.bottom - frameRect.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(GetDlgItem(dialog, IDC_TIPS_VIDEO), SW_SHOW);
    g_tips.number = 1;
    g_tips.topic[0] = '\0';
    if (const TipTopic* topic = FindTipTopic(g_App.currentToolId)) {
        lstrcpynA(g_tips.topic, topic->topic, sizeof g_tips.topic);
        SetWindowTextA(dialog, GetLocalizedString(topic->caption));
    }
    snprintf(g_tips.path, sizeof g_tips.path, "%s\\%s", g_App.programFolder ? g_App.programFolder : "",
             kTipsFileName);
    g_tips.count = g_tips.topic[0] ? ReadTipCount() : 0;
    if (g_tips.count == 0) {
        FallBackToGeneralTips(dialog);
    }
    g_tips.count = ReadTipCount();
    if (g_tips.count == 0) {
        g_tips.number = 0;
        EnableWindow(GetDlgItem(dialog, IDC_TIPS_NEXT), FALSE);
        EnableWindow(GetDlgItem(dialog, IDC_TIPS_BACK), FALSE);
    }
    ShowTip(dialog);
}

void Step(HWND dialog, long by) {
    g_tips.count = ReadTipCount();
    g_tips.number += by;
    if (g_tips.number > g_tips.count) {
        g_tips.number = 1;
    } else if (g_tips.number < 1) {
        g_tips.number = g_tips.count;
    }
    ShowTip(dialog);
}

void PaintPicture(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(Resources(), MAKEINTRESOURCEA(IDB_TIPS_PICTURE), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (picture) {
        DrawBitmap(dc, picture, 3, 3);
        DeleteObject(picture);
    }
    EndPaint(dialog, &ps);
}

INT_PTR CALLBACK TipsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OpenTips(dialog);
        return TRUE;
    case WM_PAINT:
        PaintPicture(dialog);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_TIPS_TEXT) {
            SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
            return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        }
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_TIPS_NEXT:
            Step(dialog, 1);
            return TRUE;
        case IDC_TIPS_BACK:
            Step(dialog, -1);
            return TRUE;
        case IDC_TIPS_CLOSE:
            EndDialog(dialog, 0);
            return TRUE;
        case IDC_TIPS_VIDEO:
            if (g_Windows.frameWindow) {
                SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_PLAY_TOOL_VIDEO, (LPARAM)g_App.currentToolId);
            }
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        g_tips.topic[0] = '\0';
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

const TipTopic* TipTopics() {
    return kTopics;
}

const TipTopic* FindTipTopic(int16_t toolId) {
    for (const TipTopic* row = kTopics; row->topic; ++row) {
        if (row->toolId == toolId) {
            return row;
        }
    }
    return nullptr;
}

INT_PTR ShowTipsDialog() {
    return DialogBoxParamA(Resources(), MAKEINTRESOURCEA(IDD_TIPS), g_Windows.frameWindow, TipsDlgProc, 0);
}
