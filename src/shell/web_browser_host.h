// The host of the system's web browser control inside a plain window, without a class library:
// the four interfaces the control asks of its container are tables of functions over one block of
// memory per window, whose address the window keeps in its user data. Pages are local files of the
// program folder; nothing here reaches a network address by itself.
#pragma once
#include <windows.h>
#include <ole2.h>

// The block one window carries while it hosts a browser. Each interface object is the address of
// its table field; the objects find the block, and each other, by their fixed place within it.
struct BrowserHostBlock {
    IOleObject* browser;
    const void* clientSite;      // IOleClientSite
    const void* inPlaceSite;     // IOleInPlaceSite
    const void* frame;           // IOleInPlaceFrame
    HWND window;
    const void* uiHandler;       // IDocHostUIHandler
};

// The interface objects of a block, as the browser is given them.
IOleClientSite* HostClientSite(BrowserHostBlock* block);
IOleInPlaceSite* HostInPlaceSite(BrowserHostBlock* block);
IOleInPlaceFrame* HostFrame(BrowserHostBlock* block);
IUnknown* HostUiHandler(BrowserHostBlock* block);
// The block of a window, null when it hosts no browser.
BrowserHostBlock* BrowserHostOf(HWND window);

// The class object look-up (CoGetClassObject); tests put a fake browser's in its place (null: the
// system's again). Returns the previous one.
using ClassObjectFunction = HRESULT(WINAPI*)(REFCLSID classId, DWORD context, void* server, REFIID iid,
                                             void** object);
ClassObjectFunction SetBrowserClassObjectHook(ClassObjectFunction hook);

// The navigation flags NavigateBrowser gives with noCache set: no read from and no write to the cache.
constexpr LONG kNavigateNoCache = 12;

// Creates the browser in the window, placed over its client area: 1, or 0 when it cannot be made
// (the window then stays empty and every other operation on it does nothing).
int EmbedBrowser(HWND window);
// Closes and frees the window's browser and block; the window's user data is cleared either way.
void ReleaseBrowser(HWND window);
// Places the browser in the window; nothing when the width or the height is 0.
void ResizeBrowser(HWND window, int left, int top, int width, int height);
// Shows a page: a local file path or an address; `noCache` 1 navigates without reading or writing
// the cache.
void NavigateBrowser(HWND window, const char* address, int noCache);
void BrowserGoBack(HWND window);
void BrowserGoForward(HWND window);
void BrowserRefresh(HWND window);
