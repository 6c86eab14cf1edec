// The browser host's interface tables and the operations on a hosted browser. The tables are
// plain structures of functions in the order of each interface's declaration (one calling
// convention on x64, so plain functions fill them); AddRef and Release
// count nothing, since the block lives until ReleaseBrowser frees it.
#include "shell/web_browser_host.h"

#include <exdisp.h>
#include <mshtmhst.h>

#include <cstddef>

namespace {

// The browser control and the interfaces asked of it, spelled out so no import library is needed.
const CLSID kWebBrowserClass = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
const IID kWebBrowser2 = {0xD30C1661, 0xCDAF, 0x11D0, {0x8A, 0x3E, 0x00, 0xC0, 0x4F, 0xC9, 0xE2, 0x6E}};
const IID kClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kOleObject = {0x00000112, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kOleClientSite = {0x00000118, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kOleInPlaceSite = {0x00000119, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kOleInPlaceObject = {0x00000113, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kDocHostUiHandler = {0xBD3F23C0, 0xD43E, 0x11CF, {0x89, 0x3B, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x1A}};

// The name the browser is told its container has.
const wchar_t kContainerName[] = L"Domivo";

// Null means the system's CoGetClassObject; EmbedBrowser looks at it on each call.
ClassObjectFunction g_classObjectHook = nullptr;

// Navigate2 takes the address as a wide string, converted through this buffer.
wchar_t g_addressBuffer[2048];

// Each interface pointer given to the browser is the address of a field inside the block, so
// subtracting that field's offset leads back to the block. For a field 16 bytes in, 0x1010 becomes
// 0x1000.
BrowserHostBlock* BlockOf(void* object, size_t fieldOffset) {
    return reinterpret_cast<BrowserHostBlock*>(static_cast<char*>(object) - fieldOffset);
}

// The field must be the one the table's functions are called through. Naming another field
// subtracts the wrong offset and yields a pointer that is not the block's start.
#define HOST_BLOCK(self, field) BlockOf(self, offsetof(BrowserHostBlock, field))

HRESULT NotImplemented() {
    return E_NOTIMPL;
}

// Serves as both AddRef and Release. A constant 1 never reports that the last reference has gone.
ULONG CountNothing(void*) {
    return 1;
}

// The host's query, shared by the client site, the in-place site and the UI handler.
HRESULT HostQuery(BrowserHostBlock* block, REFIID iid, void** out) {
    // COM recognises an object by its IUnknown pointer, so the three interfaces sharing this query
    // must give the same answer for it: the client site's.
    if (IsEqualIID(iid, kUnknown) || IsEqualIID(iid, kOleClientSite)) {
        *out = HostClientSite(block);
    } else if (IsEqualIID(iid, kOleInPlaceSite)) {
        *out = HostInPlaceSite(block);
    } else if (IsEqualIID(iid, kDocHostUiHandler)) {
        *out = HostUiHandler(block);
    } else {
        *out = nullptr;
        // The output has been nulled by now, as COM expects of a failed query.
        return E_NOINTERFACE;
    }
    return S_OK;
}

// --- IOleClientSite ---------------------------------------------------------------------------

struct ClientSiteTable {
    // The browser calls by slot position, not by name, so the order here is binary layout:
    // IUnknown's three functions first, then the interface's own. The first argument of each is
    // the interface pointer itself.
    HRESULT(*QueryInterface)(void*, REFIID, void**);
    ULONG(*AddRef)(void*);
    ULONG(*Release)(void*);
    HRESULT(*SaveObject)(void*);
    HRESULT(*GetMoniker)(void*, DWORD, DWORD, IMoniker**);
    HRESULT(*GetContainer)(void*, IOleContainer**);
    HRESULT(*ShowObject)(void*);
    HRESULT(*OnShowWindow)(void*, BOOL);
    HRESULT(*RequestNewObjectLayout)(void*);
};

// Entries are matched to the slots by position. The lambdas must stay free of captures, or they no
// longer convert to plain function pointers.
const ClientSiteTable kClientSiteTable = {
    [](void* self, REFIID iid, void** out) { return HostQuery(HOST_BLOCK(self, clientSite), iid, out); },
    CountNothing,
    CountNothing,
    [](void*) { return NotImplemented(); },
    [](void*, DWORD, DWORD, IMoniker**) { return NotImplemented(); },
    [](void*, IOleContainer** container) {
        // Reports that the site belongs to no container, with the output cleared for a caller that
        // reads it despite the failure.
        if (container) {
            *container = nullptr;
        }
        return E_NOINTERFACE;
    },
    [](void*) { return S_OK; },
    [](void*, BOOL) { return NotImplemented(); },
    [](void*) { return NotImplemented(); },
};

// --- IOleInPlaceSite --------------------------------------------------------------------------

struct InPlaceSiteTable {
    // IOleInPlaceSite derives from IOleWindow, so GetWindow and ContextSensitiveHelp must stand
    // between IUnknown's slots and the site's own.
    HRESULT(*QueryInterface)(void*, REFIID, void**);
    ULONG(*AddRef)(void*);
    ULONG(*Release)(void*);
    HRESULT(*GetWindow)(void*, HWND*);
    HRESULT(*ContextSensitiveHelp)(void*, BOOL);
    HRESULT(*CanInPlaceActivate)(void*);
    HRESULT(*OnInPlaceActivate)(void*);
    HRESULT(*OnUIActivate)(void*);
    HRESULT(*GetWindowContext)(void*, IOleInPlaceFrame**, IOleInPlaceUIWindow**, LPRECT, LPRECT,
                                                  LPOLEINPLACEFRAMEINFO);
    HRESULT(*Scroll)(void*, SIZE);
    HRESULT(*OnUIDeactivate)(void*, BOOL);
    HRESULT(*OnInPlaceDeactivate)(void*);
    HRESULT(*DiscardUndoState)(void*);
    HRESULT(*DeactivateAndUndo)(void*);
    HRESULT(*OnPosRectChange)(void*, LPCRECT);
};

// Called while the browser activates in place: it receives the frame, no separate document window,
// and the host's client area as both position and clip. Outputs passed as null are skipped.
HRESULT SiteWindowContext(void* self, IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                            LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO info) {
    BrowserHostBlock* block = HOST_BLOCK(self, inPlaceSite);
    if (frame) {
        *frame = HostFrame(block);
    }
    if (document) {
        *document = nullptr;
    }
    // The browser takes its place from these; it fills the host window.
    RECT client = {};
    GetClientRect(block->window, &client);
    if (position) {
        *position = client;
    }
    if (clip) {
        *clip = client;
    }
    if (info) {
        // A null table and a count of 0 tell the browser that the frame has no accelerator keys to
        // look up.
        info->fMDIApp = FALSE;
        info->hwndFrame = block->window;
        info->haccel = nullptr;
        info->cAccelEntries = 0;
    }
    return S_OK;
}

// Grants the rectangle the browser asks for by handing it back through SetObjectRects, as position
// and clip alike. The answer is S_OK even when no browser or in-place object could be reached.
HRESULT SitePositionChanged(void* self, LPCRECT rect) {
    BrowserHostBlock* block = HOST_BLOCK(self, inPlaceSite);
    IOleInPlaceObject* inPlace = nullptr;
    if (block->browser && rect &&
        SUCCEEDED(block->browser->QueryInterface(kOleInPlaceObject, reinterpret_cast<void**>(&inPlace))) && inPlace) {
        inPlace->SetObjectRects(rect, rect);
        // Balances the reference the query above added; the block's own reference to the browser
        // is untouched.
        inPlace->Release();
    }
    return S_OK;
}

// S_OK from CanInPlaceActivate is what permits activation; S_FALSE would refuse it. GetWindow
// returns the host window, which becomes the browser's parent.
const InPlaceSiteTable kInPlaceSiteTable = {
    [](void* self, REFIID iid, void** out) { return HostQuery(HOST_BLOCK(self, inPlaceSite), iid, out); },
    CountNothing,
    CountNothing,
    [](void* self, HWND* window) {
        *window = HOST_BLOCK(self, inPlaceSite)->window;
        return S_OK;
    },
    [](void*, BOOL) { return NotImplemented(); },
    [](void*) { return S_OK; },
    [](void*) { return S_OK; },
    [](void*) { return S_OK; },
    SiteWindowContext,
    [](void*, SIZE) { return NotImplemented(); },
    [](void*, BOOL) { return S_OK; },
    [](void*) { return S_OK; },
    [](void*) { return NotImplemented(); },
    [](void*) { return NotImplemented(); },
    SitePositionChanged,
};

// --- IOleInPlaceFrame -------------------------------------------------------------------------

struct FrameTable {
    // Three interfaces are stacked here: IOleWindow's two slots after IUnknown's, then
    // IOleInPlaceUIWindow's four from GetBorder to SetActiveObject, then the frame's own.
    HRESULT(*QueryInterface)(void*, REFIID, void**);
    ULONG(*AddRef)(void*);
    ULONG(*Release)(void*);
    HRESULT(*GetWindow)(void*, HWND*);
    HRESULT(*ContextSensitiveHelp)(void*, BOOL);
    HRESULT(*GetBorder)(void*, LPRECT);
    HRESULT(*RequestBorderSpace)(void*, LPCBORDERWIDTHS);
    HRESULT(*SetBorderSpace)(void*, LPCBORDERWIDTHS);
    HRESULT(*SetActiveObject)(void*, IOleInPlaceActiveObject*, LPCOLESTR);
    HRESULT(*InsertMenus)(void*, HMENU, LPOLEMENUGROUPWIDTHS);
    HRESULT(*SetMenu)(void*, HMENU, HOLEMENU, HWND);
    HRESULT(*RemoveMenus)(void*, HMENU);
    HRESULT(*SetStatusText)(void*, LPCOLESTR);
    HRESULT(*EnableModeless)(void*, BOOL);
    HRESULT(*TranslateAccelerator)(void*, LPMSG, WORD);
};

// The frame does not take part in HostQuery and refuses each query. The browser gets it from
// SiteWindowContext instead. Border space is declined, so no tool bars are negotiated inside the
// host window, while menu and status text calls are accepted and ignored.
const FrameTable kFrameTable = {
    [](void*, REFIID, void** out) {
        if (out) {
            *out = nullptr;
        }
        return NotImplemented();
    },
    CountNothing,
    CountNothing,
    [](void* self, HWND* window) {
        *window = HOST_BLOCK(self, frame)->window;
        return S_OK;
    },
    [](void*, BOOL) { return NotImplemented(); },
    [](void*, LPRECT) { return NotImplemented(); },
    [](void*, LPCBORDERWIDTHS) { return NotImplemented(); },
    [](void*, LPCBORDERWIDTHS) { return NotImplemented(); },
    [](void*, IOleInPlaceActiveObject*, LPCOLESTR) { return S_OK; },
    [](void*, HMENU, LPOLEMENUGROUPWIDTHS) { return NotImplemented(); },
    [](void*, HMENU, HOLEMENU, HWND) { return S_OK; },
    [](void*, HMENU) { return NotImplemented(); },
    [](void*, LPCOLESTR) { return S_OK; },
    [](void*, BOOL) { return S_OK; },
    [](void*, LPMSG, WORD) { return NotImplemented(); },
};

// --- IDocHostUIHandler ------------------------------------------------------------------------

struct UiHandlerTable {
    // Same rule as the other tables: the order follows IDocHostUIHandler, and moving an entry
    // would make the browser call a function with other parameters.
    HRESULT(*QueryInterface)(void*, REFIID, void**);
    ULONG(*AddRef)(void*);
    ULONG(*Release)(void*);
    HRESULT(*ShowContextMenu)(void*, DWORD, POINT*, IUnknown*, IDispatch*);
    HRESULT(*GetHostInfo)(void*, DOCHOSTUIINFO*);
    HRESULT(*ShowUI)(void*, DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                                       IOleInPlaceUIWindow*);
    HRESULT(*HideUI)(void*);
    HRESULT(*UpdateUI)(void*);
    HRESULT(*EnableModeless)(void*, BOOL);
    HRESULT(*OnDocWindowActivate)(void*, BOOL);
    HRESULT(*OnFrameWindowActivate)(void*, BOOL);
    HRESULT(*ResizeBorder)(void*, LPCRECT, IOleInPlaceUIWindow*, BOOL);
    HRESULT(*TranslateAccelerator)(void*, LPMSG, const GUID*, DWORD);
    HRESULT(*GetOptionKeyPath)(void*, LPOLESTR*, DWORD);
    HRESULT(*GetDropTarget)(void*, IDropTarget*, IDropTarget**);
    HRESULT(*GetExternal)(void*, IDispatch**);
    HRESULT(*TranslateUrl)(void*, DWORD, OLECHAR*, OLECHAR**);
    HRESULT(*FilterDataObject)(void*, IDataObject*, IDataObject**);
};

// The three-value form of the host information: size, flags, double-click behaviour.
constexpr ULONG kHostInfoSize = 12;

// Shared by the slots that could hand back a replacement object or address. S_FALSE with a null
// output says there is none, so the browser goes on with what it has.
template <typename T> HRESULT NoOutput(T** out) {
    if (out) {
        *out = nullptr;
    }
    return S_FALSE;
}

// The return values carry meaning. S_OK from ShowContextMenu claims the menu as handled, which
// suppresses the browser's own, while S_FALSE from TranslateAccelerator leaves the key to the
// browser.
const UiHandlerTable kUiHandlerTable = {
    [](void* self, REFIID iid, void** out) { return HostQuery(HOST_BLOCK(self, uiHandler), iid, out); },
    CountNothing,
    CountNothing,
    // The page shows no context menu of its own.
    [](void*, DWORD, POINT*, IUnknown*, IDispatch*) { return S_OK; },
    [](void*, DOCHOSTUIINFO* info) {
        if (info) {
            // Three 4-byte members make 12. The structure's string pointers come after them, lie
            // outside the declared size and are left unwritten.
            info->cbSize = kHostInfoSize;
            info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER;
            info->dwDoubleClick = 0;
        }
        return S_OK;
    },
    [](void*, DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*, IOleInPlaceUIWindow*)
        { return S_OK; },
    [](void*) { return S_OK; },
    [](void*) { return S_OK; },
    [](void*, BOOL) { return S_OK; },
    [](void*, BOOL) { return S_OK; },
    [](void*, BOOL) { return S_OK; },
    [](void*, LPCRECT, IOleInPlaceUIWindow*, BOOL) { return S_OK; },
    [](void*, LPMSG, const GUID*, DWORD) { return S_FALSE; },
    [](void*, LPOLESTR*, DWORD) { return S_FALSE; },
    [](void*, IDropTarget*, IDropTarget**) { return S_FALSE; },
    [](void*, IDispatch** out) { return NoOutput(out); },
    [](void*, DWORD, OLECHAR*, OLECHAR** out) { return NoOutput(out); },
    [](void*, IDataObject*, IDataObject** out) { return NoOutput(out); },
};

// The browser's IWebBrowser2, or null; the caller releases it.
IWebBrowser2* WebBrowserOf(HWND window) {
    BrowserHostBlock* block = BrowserHostOf(window);
    IWebBrowser2* browser = nullptr;
    // Covers a window without a block, a block whose browser is not made yet and a failed query
    // alike, so callers need a single null test.
    if (!block || !block->browser ||
        FAILED(block->browser->QueryInterface(kWebBrowser2, reinterpret_cast<void**>(&browser)))) {
        return nullptr;
    }
    return browser;
}

// Runs the action only when the window has a browser and is silent otherwise. The reference is
// released as soon as the action returns, so an action must not keep the pointer.
template <typename Action> void WithWebBrowser(HWND window, Action action) {
    if (IWebBrowser2* browser = WebBrowserOf(window)) {
        action(browser);
        browser->Release();
    }
}

// Step 5 of embedding: site, names, containment, showing and placing; false at the first failure.
bool ShowEmbeddedBrowser(HWND window, BrowserHostBlock* block) {
    IOleObject* browser = block->browser;
    // The client site must be in place before the show verb, because during activation the browser
    // queries it for the in-place site and the window.
    if (FAILED(browser->SetClientSite(HostClientSite(block))) ||
        FAILED(browser->SetHostNames(kContainerName, nullptr))) {
        return false;
    }
    RECT client = {};
    GetClientRect(window, &client);
    // Marks the object as embedded, so that it does not count as kept running by a user of its own
    // and can shut down when its container lets go.
    if (FAILED(OleSetContainedObject(browser, TRUE)) ||
        FAILED(browser->DoVerb(OLEIVERB_SHOW, nullptr, HostClientSite(block), -1, window, &client))) {
        return false;
    }
    // Finds the block through the window's user data, so EmbedBrowser has to store it there before
    // calling this function.
    IWebBrowser2* web = WebBrowserOf(window);
    if (!web) {
        return false;
    }
    web->put_Left(0);
    web->put_Top(0);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    web->put_Width(client.right);
    web->put_Height(client.bottom);
    web->Release();
    return true;
}

} // namespace

// The field holds a pointer to a function table, and a COM object is just such a pointer in
// memory, so the field's address can pass as the interface. It is valid only while the block
// lives.
IOleClientSite* HostClientSite(BrowserHostBlock* block) {
    return reinterpret_cast<IOleClientSite*>(&block->clientSite);
}

IOleInPlaceSite* HostInPlaceSite(BrowserHostBlock* block) {
    return reinterpret_cast<IOleInPlaceSite*>(&block->inPlaceSite);
}

IOleInPlaceFrame* HostFrame(BrowserHostBlock* block) {
    return reinterpret_cast<IOleInPlaceFrame*>(&block->frame);
}

// Typed as IUnknown, though the table behind it has the full UI handler layout; HostQuery passes
// it on as an untyped pointer.
IUnknown* HostUiHandler(BrowserHostBlock* block) {
    return reinterpret_cast<IUnknown*>(&block->uiHandler);
}

// Null before embedding and after release. The window's user data must hold nothing but this
// block, since whatever is there is taken for one.
BrowserHostBlock* BrowserHostOf(HWND window) {
    return window ? reinterpret_cast<BrowserHostBlock*>(GetWindowLongPtrA(window, GWLP_USERDATA)) : nullptr;
}

// Returns the earlier hook so a caller can put it back; passing null restores the system function.
ClassObjectFunction SetBrowserClassObjectHook(ClassObjectFunction hook) {
    ClassObjectFunction previous = g_classObjectHook;
    g_classObjectHook = hook;
    return previous;
}

// Creates the block and the browser, ties them to the window and shows the page area. Returns 1 on
// success; on failure 0, with everything made so far freed. COM must already be initialised on the
// calling thread. A window that already has a browser needs ReleaseBrowser first, because the
// stored block pointer is overwritten.
int EmbedBrowser(HWND window) {
    auto* block = static_cast<BrowserHostBlock*>(GlobalAlloc(GMEM_FIXED, sizeof(BrowserHostBlock)));
    if (!block) {
        return 0;
    }
    // GMEM_FIXED returns a plain pointer to memory that is not cleared, so the fields are filled
    // by hand, and browser stays null until there is one.
    block->browser = nullptr;
    block->clientSite = &kClientSiteTable;
    block->inPlaceSite = &kInPlaceSiteTable;
    block->frame = &kFrameTable;
    block->window = window;
    block->uiHandler = &kUiHandlerTable;

    ClassObjectFunction classObject = g_classObjectHook ? g_classObjectHook : CoGetClassObject;
    IClassFactory* factory = nullptr;
    if (FAILED(classObject(kWebBrowserClass, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, nullptr, kClassFactory,
                           reinterpret_cast<void**>(&factory))) ||
        !factory) {
        GlobalFree(block);
        return 0;
    }
    IOleObject* browser = nullptr;
    const HRESULT made = factory->CreateInstance(nullptr, kOleObject, reinterpret_cast<void**>(&browser));
    // Released before the result is tested, so the success and failure paths both leave no
    // reference to the factory.
    factory->Release();
    if (FAILED(made) || !browser) {
        GlobalFree(block);
        return 0;
    }
    block->browser = browser;
    // From here on the window owns the block. Earlier failures free it directly; a later one goes
    // through ReleaseBrowser, which also closes the browser and clears the user data.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(block));
    if (!ShowEmbeddedBrowser(window, block)) {
        ReleaseBrowser(window);
        return 0;
    }
    return 1;
}

// Also serves as cleanup for a half-finished EmbedBrowser. A second call finds no block and merely
// clears the user data again.
void ReleaseBrowser(HWND window) {
    if (!window) {
        return;
    }
    if (BrowserHostBlock* block = BrowserHostOf(window)) {
        if (block->browser) {
            // Close may call back into the site and frame tables, which live in the block, so the
            // block is freed only after Close and Release.
            block->browser->Close(OLECLOSE_NOSAVE);
            block->browser->Release();
        }
        GlobalFree(block);
    }
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
}

void ResizeBrowser(HWND window, int left, int top, int width, int height) {
    // A minimised window has an empty client area; ignoring it lets the browser keep its last
    // size.
    if (width == 0 || height == 0) {
        return;
    }
    WithWebBrowser(window, [&](IWebBrowser2* browser) {
        browser->put_Left(left);
        browser->put_Top(top);
        browser->put_Width(width);
        browser->put_Height(height);
    });
}

void NavigateBrowser(HWND window, const char* address, int noCache) {
    if (!window || !address) {
        return;
    }
    WithWebBrowser(window, [&](IWebBrowser2* browser) {
        // The length -1 converts the terminating null too, so at most 2047 characters fit. A
        // longer address makes the call return 0 and is dropped, not cut short.
        if (!MultiByteToWideChar(CP_ACP, 0, address, -1, g_addressBuffer, ARRAYSIZE(g_addressBuffer))) {
            return;
        }
        VARIANT url, flags;
        // Both are initialised before use so that VariantClear at the end is valid whatever was
        // stored in them.
        VariantInit(&url);
        VariantInit(&flags);
        url.vt = VT_BSTR;
        // Automation needs a BSTR, not a plain wide string. The variant owns this copy, and
        // VariantClear frees it.
        url.bstrVal = SysAllocString(g_addressBuffer);
        flags.vt = VT_I4;
        flags.lVal = noCache ? kNavigateNoCache : 0;
        // Null when memory ran out; navigation is then skipped, but the clearing below still runs.
        if (url.bstrVal) {
            browser->Navigate2(&url, &flags, nullptr, nullptr, nullptr);
        }
        VariantClear(&url);
        VariantClear(&flags);
    });
}

// The result is ignored, so with no earlier page in the history the call simply has no effect.
void BrowserGoBack(HWND window) {
    WithWebBrowser(window, [](IWebBrowser2* browser) { browser->GoBack(); });
}

void BrowserGoForward(HWND window) {
    WithWebBrowser(window, [](IWebBrowser2* browser) { browser->GoForward(); });
}

void BrowserRefresh(HWND window) {
    WithWebBrowser(window, [](IWebBrowser2* browser) { browser->Refresh(); });
}
