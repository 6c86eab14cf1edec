// The browser host and the web windows, on a fake browser given through the class-object seam:
// the host's interface tables, embedding and release, Navigate2's flags, resizing (a zero height
// leaves the browser where it was), and the pane's button bar with its gap between Forward and Home.
#include <gtest/gtest.h>

#include <windows.h>
#include <exdisp.h>
#include <mshtmhst.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "shell/web_browser_host.h"
#include "shell/web_panes.h"

namespace {

// The vtable slot of a virtual method: GCC's pointer to a virtual member holds 1 + its byte offset.
template <typename Method> size_t SlotOf(Method method) {
    // Mirrors the two words of a member pointer so that memcpy can read them. Only the first word
    // is used, as the second adjusts the object's address and says nothing about the slot.
    struct Pointer {
        uintptr_t ptr;
        ptrdiff_t adjust;
    } p;
    static_assert(sizeof(Method) == sizeof(Pointer), "a pointer to member is two words");
    memcpy(&p, &method, sizeof p);
    // The low bit marks a virtual method and is taken off before dividing. With 8-byte pointers, a
    // table's third method sits at byte 16, so the word holds 17 and (17 - 1) / 8 gives slot 2.
    return (p.ptr - 1) / sizeof(void*);
}

// Room in each table. Put does no bounds check, so this must stay above the highest slot of any
// method it is given.
constexpr size_t kSlots = 80;

// Reads no arguments, so this one function can stand in slots of any signature. That relies on a
// calling convention where the caller clears the stack, as on 64-bit Windows.
HRESULT NotImplemented() {
    return E_NOTIMPL;
}

// A browser that records what the host asks of it. Its interfaces are the addresses of its three
// table pointers, which come first, so each method finds the fake from the interface it was called on.
enum FakeInterface { kOle, kWeb, kInPlace };

// FakeBrowser::FakeBrowser fills the tables, the host's calls then land in the lambdas stored
// there, and each lambda writes what it received into the fields below for the tests to read.
struct FakeBrowser {
    // COM callers read a table's address from where the interface pointer points, and these
    // entries supply it. They point into this same object, so a copied fake would still call
    // through the tables of the one it was copied from.
    void** tables[3] = {ole, web, inPlace};
    void* ole[kSlots];
    void* web[kSlots];
    void* inPlace[kSlots];

    // The calls in the order they came, with the value written into the text where it matters.
    // Tests clear it just before the step they check, since embedding has already filled it.
    std::vector<std::string> calls;
    IOleClientSite* site = nullptr;
    HWND verbWindow = nullptr;
    LONG verb = 0;
    std::wstring url;
    // These start values, with the -1 below, tell "never passed" apart from a real argument, since
    // 0 is a valid flags value.
    VARTYPE urlType = VT_EMPTY, flagsType = VT_EMPTY;
    LONG flags = -1;
    RECT objectRects = {};
    // One count for all three interfaces. It frees nothing when it reaches zero, because the
    // fixture owns the fake.
    int references = 0;

    FakeBrowser();
    IOleObject* Ole() { return reinterpret_cast<IOleObject*>(&tables[kOle]); }
    IWebBrowser2* Web() { return reinterpret_cast<IWebBrowser2*>(&tables[kWeb]); }
    IOleInPlaceObject* InPlace() { return reinterpret_cast<IOleInPlaceObject*>(&tables[kInPlace]); }
    // Matches the whole text, value included, so "Left 0" does not match "Left 10". It says
    // nothing about order or how often the call came.
    bool Called(const std::string& name) const {
        for (const std::string& c : calls) {
            if (c == name) {
                return true;
            }
        }
        return false;
    }
};

template <FakeInterface I> FakeBrowser* From(void* self) {
    return reinterpret_cast<FakeBrowser*>(static_cast<void***>(self) - I);
}
FakeBrowser* FromOle(void* self) {
    return From<kOle>(self);
}
FakeBrowser* FromWeb(void* self) {
    return From<kWeb>(self);
}
FakeBrowser* FromInPlace(void* self) {
    return From<kInPlace>(self);
}

// IUnknown gets the same pointer whichever interface was asked, as COM's identity rule demands.
// The count rises only when an interface is handed out.
HRESULT Query(FakeBrowser* fake, REFIID iid, void** out) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleObject)) {
        *out = fake->Ole();
    } else if (IsEqualIID(iid, IID_IWebBrowser2)) {
        *out = fake->Web();
    } else if (IsEqualIID(iid, IID_IOleInPlaceObject)) {
        *out = fake->InPlace();
    } else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    fake->references++;
    return S_OK;
}

// The function must take the object pointer as an explicit first argument, as a method receives
// it. The cast drops all type checking, so a wrong signature compiles and fails only when called.
template <typename Method, typename Function> void Put(void** table, Method method, Function function) {
    table[SlotOf(method)] = reinterpret_cast<void*>(function);
}

// Every table starts with the three IUnknown methods; the rest answer E_NOTIMPL unless set.
template <FakeInterface I> void FillUnknown(void** table) {
    // Covers every slot, so it has to run before any Put on the same table, or it would wipe out
    // what Put stored.
    for (size_t i = 0; i < kSlots; ++i) {
        table[i] = reinterpret_cast<void*>(NotImplemented);
    }
    // Slots 0, 1 and 2 are QueryInterface, AddRef and Release in every COM interface. Each table
    // needs its own versions because From<I> steps back a different distance for each. The plus
    // sign turns the lambda into a plain function pointer.
    table[0] = reinterpret_cast<void*>(+[](void* self, REFIID iid, void** out) { return Query(From<I>(self), iid, out); });
    table[1] = reinterpret_cast<void*>(+[](void* self) -> ULONG { return ++From<I>(self)->references; });
    table[2] = reinterpret_cast<void*>(+[](void* self) -> ULONG { return --From<I>(self)->references; });
}

FakeBrowser::FakeBrowser() {
    FillUnknown<kOle>(ole);
    FillUnknown<kWeb>(web);
    FillUnknown<kInPlace>(inPlace);
    // The browser object's own release is the one the host ends with.
    Put(ole, &IOleObject::Release, +[](void* self) -> ULONG {
        // Releases through the other two tables lower the count but leave no entry here, so
        // "Release" in the log can only mean this interface.
        FromOle(self)->calls.push_back("Release");
        return --FromOle(self)->references;
    });
    Put(ole, &IOleObject::SetClientSite, +[](void* self, IOleClientSite* s) {
        // Kept for comparison only; the fake takes no reference on the site.
        FromOle(self)->site = s;
        FromOle(self)->calls.push_back("SetClientSite");
        return S_OK;
    });
    Put(ole, &IOleObject::SetHostNames, +[](void* self, LPCOLESTR, LPCOLESTR) {
        FromOle(self)->calls.push_back("SetHostNames");
        return S_OK;
    });
    Put(ole, &IOleObject::DoVerb, +[](void* self, LONG verb, LPMSG, IOleClientSite*, LONG, HWND window, LPCRECT) {
        FromOle(self)->verb = verb;
        FromOle(self)->verbWindow = window;
        FromOle(self)->calls.push_back("DoVerb");
        return S_OK;
    });
    Put(ole, &IOleObject::Close, +[](void* self, DWORD option) {
        FromOle(self)->calls.push_back(option == OLECLOSE_NOSAVE ? "Close no save" : "Close");
        return S_OK;
    });
    Put(web, &IWebBrowser2::Navigate2, +[](void* self, VARIANT* url, VARIANT* flags, VARIANT*, VARIANT*, VARIANT*) {
        // The address is copied because the caller may free its string once the call returns. The
        // variant types are kept apart from the values, so a test can tell a missing argument or
        // one of another type from a real one.
        FakeBrowser* fake = FromWeb(self);
        fake->calls.push_back("Navigate2");
        fake->urlType = url ? url->vt : (VARTYPE)VT_EMPTY;
        fake->url = url && url->vt == VT_BSTR ? url->bstrVal : L"";
        fake->flagsType = flags ? flags->vt : (VARTYPE)VT_EMPTY;
        fake->flags = flags && flags->vt == VT_I4 ? flags->lVal : -1;
        return S_OK;
    });
    Put(web, &IWebBrowser2::GoBack, +[](void* self) {
        FromWeb(self)->calls.push_back("GoBack");
        return S_OK;
    });
    Put(web, &IWebBrowser2::GoForward, +[](void* self) {
        FromWeb(self)->calls.push_back("GoForward");
        return S_OK;
    });
    Put(web, &IWebBrowser2::Refresh, +[](void* self) {
        FromWeb(self)->calls.push_back("Refresh");
        return S_OK;
    });
    Put(web, &IWebBrowser2::put_Left, +[](void* self, LONG v) {
        // Putting the value in the text lets a test compare a whole placement, order and numbers
        // together, with one list of strings.
        FromWeb(self)->calls.push_back("Left " + std::to_string(v));
        return S_OK;
    });
    Put(web, &IWebBrowser2::put_Top, +[](void* self, LONG v) {
        FromWeb(self)->calls.push_back("Top " + std::to_string(v));
        return S_OK;
    });
    Put(web, &IWebBrowser2::put_Width, +[](void* self, LONG v) {
        FromWeb(self)->calls.push_back("Width " + std::to_string(v));
        return S_OK;
    });
    Put(web, &IWebBrowser2::put_Height, +[](void* self, LONG v) {
        FromWeb(self)->calls.push_back("Height " + std::to_string(v));
        return S_OK;
    });
    Put(inPlace, &IOleInPlaceObject::SetObjectRects, +[](void* self, LPCRECT position, LPCRECT clip) {
        FromInPlace(self)->objectRects = *position;
        // Notes whether both rectangles were equal, since only the position is kept.
        FromInPlace(self)->calls.push_back(EqualRect(position, clip) ? "SetObjectRects same" : "SetObjectRects");
        return S_OK;
    });
}

// The factory the class-object seam hands out; it makes the one fake of the test.
FakeBrowser* g_nextBrowser = nullptr;
// Makes FakeClassObject answer as if the class were not registered, so no factory is ever reached.
// A null g_nextBrowser instead fails one step later, in CreateInstance.
bool g_factoryFails = false;

// A static object that is never freed, so its counts are constant and it answers any interface
// with itself.
struct FakeFactory : IClassFactory {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = this;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        // Refuses aggregation and any first interface other than IOleObject, so the host has to
        // ask for the browser in exactly this way.
        if (outer || !g_nextBrowser || !IsEqualIID(iid, IID_IOleObject)) {
            *out = nullptr;
            return E_FAIL;
        }
        *out = g_nextBrowser->Ole();
        // The reference that passes to the caller, who gives it back through Release.
        g_nextBrowser->references++;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};
FakeFactory g_factory;
CLSID g_askedClass = {};

// Notes the class before deciding on failure, so the request can be checked either way.
HRESULT WINAPI FakeClassObject(REFCLSID classId, DWORD, void*, REFIID iid, void** out) {
    g_askedClass = classId;
    if (g_factoryFails || !IsEqualIID(iid, IID_IClassFactory)) {
        *out = nullptr;
        return REGDB_E_CLASSNOTREG;
    }
    *out = static_cast<IClassFactory*>(&g_factory);
    return S_OK;
}

constexpr char kStdClass[] = "WebStdTestClass";
constexpr char kNavClass[] = "WebNavTestClass";

// Each test gets a fresh fake, reached through the hook when a window is made. SetUp must
// therefore install the hook and the browser before any call to Make.
class WebPaneTest : public testing::Test {
protected:
    // Window classes last for the whole process, so they are registered once for all the tests.
    // Both procedures are the real ones under test.
    static void SetUpTestSuite() {
        for (const auto& c : {std::make_pair(kStdClass, WebStdWndProc), std::make_pair(kNavClass, WebNavWndProc)}) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = c.second;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = c.first;
            RegisterClassA(&wc);
        }
    }
    void SetUp() override {
        previousHook_ = SetBrowserClassObjectHook(FakeClassObject);
        g_nextBrowser = &browser_;
        g_factoryFails = false;
        // Only the pointer is swapped, so it has to be put back before the fixture and its
        // programFolder_ array go away.
        keptFolder_ = g_App.programFolder;
        g_App.programFolder = programFolder_;
    }
    void TearDown() override {
        // The windows go first, while the hook and the fake are still in place, because destroying
        // one makes its host close and release the browser.
        for (HWND window : windows_) {
            DestroyWindow(window);
        }
        SetBrowserClassObjectHook(previousHook_);
        g_nextBrowser = nullptr;
        g_App.programFolder = keptFolder_;
    }
    HWND Make(const char* className, const char* title, int width = 400, int height = 300) {
        // A popup without a border has a client area as large as the window, so the sizes given
        // here are those the browser is placed in. Tests look for the host as soon as this
        // returns.
        HWND window = CreateWindowExA(0, className, title, WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        windows_.push_back(window);
        return window;
    }

    FakeBrowser browser_;
    std::vector<HWND> windows_;
    ClassObjectFunction previousHook_ = nullptr;
    char* keptFolder_ = nullptr;
    char programFolder_[32] = "C:\\Program Folder";
};

TEST_F(WebPaneTest, EmbeddingShowsTheBrowserOverTheClientAreaAndReleaseClosesIt) {
    HWND window = Make(kStdClass, "", 400, 300);
    ASSERT_NE(nullptr, window);
    BrowserHostBlock* block = BrowserHostOf(window);
    ASSERT_NE(nullptr, block);
    EXPECT_TRUE(IsEqualCLSID(g_askedClass, CLSID_WebBrowser));
    EXPECT_EQ(browser_.Ole(), block->browser);
    EXPECT_EQ(window, block->window);
    EXPECT_EQ(HostClientSite(block), browser_.site);
    EXPECT_EQ(OLEIVERB_SHOW, browser_.verb);
    EXPECT_EQ(window, browser_.verbWindow);
    RECT client;
    GetClientRect(window, &client);
    const std::vector<std::string> placed = {"Left 0", "Top 0", "Width " + std::to_string(client.right),
                                             "Height " + std::to_string(client.bottom)};
    // Looked up one by one, since other calls such as DoVerb stand in the same log.
    for (const std::string& call : placed) {
        EXPECT_TRUE(browser_.Called(call)) << call;
    }

    // Drops the entries from embedding, so what follows comes from the destruction alone.
    browser_.calls.clear();
    DestroyWindow(window);
    // The window is already gone; without this TearDown would destroy the same handle a second
    // time.
    windows_.clear();
    EXPECT_TRUE(browser_.Called("Close no save"));
    EXPECT_TRUE(browser_.Called("Release"));
}

TEST_F(WebPaneTest, TheHostTablesAnswerAsTheBrowserExpects) {
    HWND window = Make(kStdClass, "");
    BrowserHostBlock* block = BrowserHostOf(window);
    ASSERT_NE(nullptr, block);
    IOleClientSite* site = HostClientSite(block);
    IOleInPlaceSite* inPlaceSite = HostInPlaceSite(block);
    IOleInPlaceFrame* frame = HostFrame(block);
    auto* ui = reinterpret_cast<IDocHostUIHandler*>(HostUiHandler(block));

    // The one query of the client site, the in-place site and the UI handler.
    const struct {
        const IID* iid;
        void* answer;
        HRESULT result;
    } queries[] = {{&IID_IUnknown, site, S_OK},
                   {&IID_IOleClientSite, site, S_OK},
                   {&IID_IOleInPlaceSite, inPlaceSite, S_OK},
                   {&IID_IDocHostUIHandler, ui, S_OK},
                   {&IID_IDispatch, nullptr, E_NOINTERFACE},
                   {&IID_IOleInPlaceFrame, nullptr, E_NOINTERFACE}};
    // Asking through each of the three interfaces shows that they answer alike. The frame is not
    // part of this set, so a query for it is refused.
    for (IUnknown* asked : {static_cast<IUnknown*>(site), static_cast<IUnknown*>(inPlaceSite), static_cast<IUnknown*>(ui)}) {
        for (const auto& q : queries) {
            // A non-null start value proves that a refused query writes null rather than leaving
            // the caller's pointer as it was.
            void* out = reinterpret_cast<void*>(1);
            EXPECT_EQ(q.result, asked->QueryInterface(*q.iid, &out));
            EXPECT_EQ(q.answer, out);
        }
        // The host's tables keep no count: the answer is 1 whatever came before.
        EXPECT_EQ(1u, asked->AddRef());
        EXPECT_EQ(1u, asked->Release());
    }
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOTIMPL, frame->QueryInterface(IID_IUnknown, &out));
    EXPECT_EQ(nullptr, out);

    // The client site.
    EXPECT_EQ(E_NOTIMPL, site->SaveObject());
    IOleContainer* container = reinterpret_cast<IOleContainer*>(1);
    EXPECT_EQ(E_NOINTERFACE, site->GetContainer(&container));
    EXPECT_EQ(S_OK, site->ShowObject());
    EXPECT_EQ(E_NOTIMPL, site->OnShowWindow(TRUE));

    // The in-place site: its window, its context, and a new place passed on to the browser.
    HWND answered = nullptr;
    EXPECT_EQ(S_OK, inPlaceSite->GetWindow(&answered));
    EXPECT_EQ(window, answered);
    EXPECT_EQ(S_OK, inPlaceSite->CanInPlaceActivate());
    IOleInPlaceFrame* givenFrame = nullptr;
    IOleInPlaceUIWindow* document = reinterpret_cast<IOleInPlaceUIWindow*>(1);
    RECT position = {}, clip = {};
    OLEINPLACEFRAMEINFO info = {};
    info.cb = sizeof info;
    // Set to TRUE beforehand so that the FALSE below must have been written by the host.
    info.fMDIApp = TRUE;
    EXPECT_EQ(S_OK, inPlaceSite->GetWindowContext(&givenFrame, &document, &position, &clip, &info));
    EXPECT_EQ(frame, givenFrame);
    EXPECT_EQ(nullptr, document);
    EXPECT_FALSE(info.fMDIApp);
    EXPECT_EQ(window, info.hwndFrame);
    EXPECT_EQ(nullptr, info.haccel);
    EXPECT_EQ(0u, info.cAccelEntries);
    EXPECT_EQ(E_NOTIMPL, inPlaceSite->Scroll(SIZE{1, 1}));
    // A rectangle 100 wide and 200 high. The host is expected to pass it on as both position and
    // clip, which the fake records as "same".
    const RECT moved = {10, 20, 110, 220};
    EXPECT_EQ(S_OK, inPlaceSite->OnPosRectChange(&moved));
    EXPECT_TRUE(browser_.Called("SetObjectRects same"));
    EXPECT_TRUE(EqualRect(&moved, &browser_.objectRects));

    // The frame.
    answered = nullptr;
    EXPECT_EQ(S_OK, frame->GetWindow(&answered));
    EXPECT_EQ(window, answered);
    EXPECT_EQ(S_OK, frame->SetActiveObject(nullptr, nullptr));
    EXPECT_EQ(E_NOTIMPL, frame->InsertMenus(nullptr, nullptr));
    EXPECT_EQ(S_OK, frame->SetStatusText(L"status"));
    EXPECT_EQ(E_NOTIMPL, frame->TranslateAccelerator(nullptr, 0));

    // The UI handler: no context menu, no border, no external object or URL translation.
    POINT at = {5, 5};
    // S_OK tells the browser that the host has dealt with the menu, so it shows none of its own.
    EXPECT_EQ(S_OK, ui->ShowContextMenu(0, &at, nullptr, nullptr));
    DOCHOSTUIINFO hostInfo;
    // Filled with a pattern so that any field the host leaves unset would not read as zero.
    memset(&hostInfo, 0xAB, sizeof hostInfo);
    EXPECT_EQ(S_OK, ui->GetHostInfo(&hostInfo));
    // Three four-byte fields: the size, the flags and the double-click action, without the
    // pointers that follow them in the SDK's structure.
    EXPECT_EQ(12u, hostInfo.cbSize);
    EXPECT_EQ((DWORD)DOCHOSTUIFLAG_NO3DBORDER, hostInfo.dwFlags);
    EXPECT_EQ(0u, hostInfo.dwDoubleClick);
    // S_FALSE means "not handled here", which leaves keys, external objects and addresses to the
    // browser's own treatment.
    EXPECT_EQ(S_FALSE, ui->TranslateAccelerator(nullptr, nullptr, 0));
    IDispatch* external = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(S_FALSE, ui->GetExternal(&external));
    EXPECT_EQ(nullptr, external);
    OLECHAR* translated = reinterpret_cast<OLECHAR*>(1);
    EXPECT_EQ(S_FALSE, ui->TranslateUrl(0, const_cast<OLECHAR*>(L"x"), &translated));
    EXPECT_EQ(nullptr, translated);
}

TEST_F(WebPaneTest, NavigationPassesTheAddressAndTheCacheFlags) {
    HWND window = Make(kStdClass, "");
    // 12 is 4 + 8, the browser's flags for not reading from the cache and not writing to it. With
    // noCache at 0 the flags are still passed, as a long holding 0.
    const struct {
        int noCache;
        LONG flags;
    } cases[] = {{1, 12}, {0, 0}};
    for (const auto& c : cases) {
        browser_.calls.clear();
        NavigateBrowser(window, "C:\\Program Folder\\Tutorials\\Default\\index.html", c.noCache);
        ASSERT_TRUE(browser_.Called("Navigate2")) << c.noCache;
        EXPECT_EQ(VT_BSTR, browser_.urlType);
        EXPECT_EQ(L"C:\\Program Folder\\Tutorials\\Default\\index.html", browser_.url);
        EXPECT_EQ(VT_I4, browser_.flagsType);
        EXPECT_EQ(c.flags, browser_.flags) << c.noCache;
    }
    browser_.calls.clear();
    // A missing address and a missing window are both ignored without a call to the browser.
    NavigateBrowser(window, nullptr, 1);
    NavigateBrowser(nullptr, "C:\\page.html", 1);
    EXPECT_TRUE(browser_.calls.empty());
}

TEST_F(WebPaneTest, AZeroSizeLeavesTheBrowserWhereItWas) {
    HWND window = Make(kStdClass, "");
    // Creating the window has already placed the browser, so those calls are dropped first.
    browser_.calls.clear();
    ResizeBrowser(window, 0, 0, 300, 0);
    ResizeBrowser(window, 0, 0, 0, 200);
    // WM_SIZE carries the width in the low word and the height in the high word: 300 wide, 0 high.
    SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 0));
    EXPECT_TRUE(browser_.calls.empty());

    HWND pane = Make(kNavClass, "Support");
    browser_.calls.clear();
    // The window is exactly as high as the bar, so nothing is left for the page and the browser is
    // not moved, just as with a plain zero height.
    SendMessageA(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, kWebPaneBarHeight));
    EXPECT_TRUE(browser_.calls.empty()) << "the page has no height under the bar";
    // 143 less the 43 of the bar leaves a page 100 high, starting at 43. The list is compared
    // whole, so the order of the four calls counts too.
    SendMessageA(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 143));
    const std::vector<std::string> placed = {"Left 0", "Top 43", "Width 300", "Height 100"};
    EXPECT_EQ(placed, browser_.calls);
}

TEST_F(WebPaneTest, TheButtonBarRunsItsButtonsAndTheGapDoesNothing) {
    // The points stand on both sides of each edge: Back covers 5 to 49, Forward 50 to 93, the gap
    // 94 to 107, Home 108 to 152 and Refresh 153 to 196. Downwards, 43 still hits a button and 44
    // does not.
    const struct {
        int x, y;
        WebPaneButton button;
    } points[] = {{4, 10, kNoWebButton}, {5, 10, kWebBack},     {49, 10, kWebBack},     {50, 10, kWebForward},
                  {93, 10, kWebForward}, {94, 10, kNoWebButton}, {100, 10, kNoWebButton}, {107, 10, kNoWebButton},
                  {108, 10, kWebHome},   {152, 43, kWebHome},    {153, 0, kWebRefresh},  {196, 10, kWebRefresh},
                  {197, 10, kNoWebButton}, {20, 44, kNoWebButton}};
    for (const auto& p : points) {
        EXPECT_EQ(p.button, WebPaneButtonAt(p.x, p.y)) << p.x << ", " << p.y;
    }

    HWND pane = Make(kNavClass, "Support");
    // A null call marks a click that must do nothing. Home comes last on purpose: the address and
    // flags checked after the loop are those its Navigate2 left in the fake.
    const struct {
        int x;
        const char* call;
    } clicks[] = {{100, nullptr}, {20, "GoBack"}, {60, "GoForward"}, {170, "Refresh"}, {120, "Navigate2"}};
    for (const auto& c : clicks) {
        browser_.calls.clear();
        SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, 20));
        if (!c.call) {
            EXPECT_TRUE(browser_.calls.empty()) << c.x;
            continue;
        }
        // Exactly one call, so a click neither runs a second button nor moves the browser.
        ASSERT_EQ(1u, browser_.calls.size()) << c.x;
        EXPECT_EQ(c.call, browser_.calls[0]);
    }
    // Home shows the pane's installed page, without the cache.
    EXPECT_EQ(L"C:\\Program Folder\\WebPanes\\Support.html", browser_.url);
    EXPECT_EQ(kNavigateNoCache, browser_.flags);

    // A pane with no home page of its own does nothing on Home.
    HWND other = Make(kNavClass, "Elsewhere");
    // All windows share the one fake, so whatever making this pane logged has to go before the
    // click.
    browser_.calls.clear();
    SendMessageA(other, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 20));
    EXPECT_TRUE(browser_.calls.empty());
}

TEST_F(WebPaneTest, AWindowWhoseBrowserFailedStaysEmptyAndQuiet) {
    // Set before the window is made, because the class object is asked for during creation.
    g_factoryFails = true;
    HWND window = Make(kNavClass, "Support");
    // The window itself must still be created; only its browser is absent.
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(nullptr, BrowserHostOf(window));
    // With no host on the window, each of these has to return without reaching a browser. The
    // click at 120 falls on Home, which would otherwise navigate.
    NavigateBrowser(window, "C:\\page.html", 1);
    ResizeBrowser(window, 0, 0, 100, 100);
    BrowserGoBack(window);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 20));
    EXPECT_TRUE(browser_.calls.empty());

    // A browser that cannot be made by the factory is no browser either.
    g_factoryFails = false;
    // Now the factory is found but CreateInstance fails, so EmbedBrowser has to report 0 and leave
    // no host behind.
    g_nextBrowser = nullptr;
    EXPECT_EQ(0, EmbedBrowser(window));
    EXPECT_EQ(nullptr, BrowserHostOf(window));
}

} // namespace
