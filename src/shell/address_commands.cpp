// Sending and accepting the frame commands that carry an address.
#include "shell/address_commands.h"

#include <atomic>

#include "core/ids/command_ids.h"

namespace {

// Sends in flight: the render worker and the user-interface thread may each have one, and a
// command can send another while it runs, so a few slots are kept.
constexpr int kSlots = 8;

struct InFlight {
    std::atomic<LPARAM> address;
    std::atomic<int> id;
};

InFlight g_inFlight[kSlots];

} // namespace

bool CommandCarriesAddress(WORD id) {
    return id == IDM_OPEN_NAMED_DESIGN || id == IDM_RENDER_PROGRESS;
}

LRESULT SendFrameCommandWithAddress(HWND frame, WORD id, const void* address) {
    LPARAM value = reinterpret_cast<LPARAM>(address);
    int slot = -1;
    for (int i = 0; i < kSlots; ++i) {
        LPARAM expected = 0;
        if (g_inFlight[i].address.compare_exchange_strong(expected, value)) {
            g_inFlight[i].id = id;
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        return 0;   // more nested sends than can be told apart: refuse rather than accept blindly
    }
    LRESULT result = SendMessageA(frame, WM_COMMAND, id, value);
    g_inFlight[slot].id = 0;
    g_inFlight[slot].address = 0;
    return result;
}

bool IsAddressCommandFromProgram(WORD id, LPARAM lParam) {
    if (lParam == 0) {
        return false;
    }
    for (InFlight& slot : g_inFlight) {
        if (slot.address.load() == lParam && slot.id.load() == id) {
            return true;
        }
    }
    return false;
}
