// The picture buttons of the tool panels that choose how an outline is drawn: a picture by its
// resource name, a button showing one, and the menu of pictures a button opens.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

// A picture by its name and, where a lookup by name misses it (a lookup comparing in lower case
// over names sorted in upper case can, where '_' meets a letter), by the number it is also kept
// under; a picture kept under a number only has no name.
struct NamedPicture {
    const char* name;
    int number;
};
constexpr NamedPicture kNoPicture = {nullptr, 0};

// One item of a picture menu: the id the menu answers (a tool id or a variant id) and its picture.
struct MethodPicture {
    int16_t id;
    NamedPicture picture;
};

// The picture of `id` in the table; kNoPicture when it is not there.
NamedPicture PictureOf(const MethodPicture* table, size_t count, int16_t id);

// The bitmap from the program's resources; null when it loads under neither name nor number.
HANDLE LoadNamedPicture(NamedPicture picture);

// Puts the picture on a button (none for kNoPicture) and frees the one it showed.
void SetButtonPicture(HWND panel, int16_t id, NamedPicture picture);

// A menu of the pictures, a separator between each two, the current one checked, opened to the
// left of the button and centred on it, owned by the frame; the chosen id, 0 when closed without
// a choice. With `allOrNothing` the menu opens only when every picture loads (else a picture that
// does not load shows its name).
int16_t ChooseFromPictures(HWND panel, int16_t button, const MethodPicture* table, size_t count, int16_t current,
                           bool allOrNothing = false);
