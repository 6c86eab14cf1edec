// HTML Help through its entry point, or through a test's hook.
#include "core/win32/html_help.h"

namespace {

// Sends each request to the installed hook, or else to the function found by ordinal in
// hhctrl.ocx, which is looked up at the first request made without a hook.
constexpr int kHtmlHelpOrdinal = 14;

HtmlHelpFunction g_hook = nullptr;

HtmlHelpFunction HtmlHelpEntry() {
    static HtmlHelpFunction entry = nullptr;
    static bool looked = false;
    if (!looked) {
        // Set before the load, so a failed lookup is remembered as null and not repeated.
        looked = true;
        // The module is not freed here, because the kept entry points into it.
        if (HMODULE module = LoadLibraryA("hhctrl.ocx")) {
            entry = reinterpret_cast<HtmlHelpFunction>(
                reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(kHtmlHelpOrdinal))));
        }
    }
    return entry;
}

} // namespace

HtmlHelpFunction SetHtmlHelpHook(HtmlHelpFunction hook) {
    HtmlHelpFunction previous = g_hook;
    g_hook = hook;
    return previous;
}

HWND CallHtmlHelp(HWND caller, const char* file, UINT command, DWORD_PTR data) {
    HtmlHelpFunction help = g_hook ? g_hook : HtmlHelpEntry();
    return help ? help(caller, file, command, data) : nullptr;
}
