// The listener of the drawn dimensions and labels.
#include "plan/drawing/drawn_annotations.h"

namespace {

AnnotationListener g_listener = nullptr;

} // namespace

AnnotationListener SetAnnotationListener(AnnotationListener listener) {
    const AnnotationListener previous = g_listener;
    g_listener = listener;
    return previous;
}

void NoteAnnotation(const char* drawer, const void* note) {
    if (g_listener) {
        g_listener(drawer, note);
    }
}
