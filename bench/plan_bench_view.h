// A stand-in for the plan view in the plan rows: a visible popup window of the given size that keeps
// one context of its own, as the plan view does, with its logical origin on the window's centre.
#pragma once
#include <windows.h>

inline HWND CreatePlanBenchView(int width, int height) {
    WNDCLASSA viewClass = {};
    viewClass.style = CS_OWNDC;
    viewClass.lpfnWndProc = DefWindowProcA;
    viewClass.hInstance = GetModuleHandleA(nullptr);
    viewClass.lpszClassName = "PlanBenchView";
    RegisterClassA(&viewClass);
    HWND view = CreateWindowExA(0, "PlanBenchView", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    if (HDC dc = view ? GetDC(view) : nullptr) {
        SetWindowOrgEx(dc, -width / 2, -height / 2, nullptr);
        ReleaseDC(view, dc);
    }
    return view;
}
