// Sends menu commands to the running design program's frame window, one after the other, each
// waiting until the program has handled it: what a user's menu choices do, for scripted looks at
// the program. "close" asks the frame to close, as its close box would.
//
//     post_frame_command <command id | close> [...]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: post_frame_command <command id> [...]\n");
        return 2;
    }
    HWND frame = FindWindowA("FrameClass", nullptr);
    if (!frame) {
        fprintf(stderr, "the design program is not running\n");
        return 1;
    }
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "close") == 0) {
            PostMessageA(frame, WM_CLOSE, 0, 0);
            continue;
        }
        const WPARAM command = (WPARAM)strtoul(argv[i], nullptr, 10);
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutA(frame, WM_COMMAND, command, 0, SMTO_NORMAL, 60000, &result)) {
            fprintf(stderr, "command %s was not handled within a minute\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
