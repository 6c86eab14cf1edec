/*
 * Collects help calls in one static list, emptied by each new recorder; the destructor puts the
 * previous hook back.
 */
#include "help_recorder.h"

std::vector<HelpRecorder::Call> HelpRecorder::calls_;

HelpRecorder::HelpRecorder() : previous_(SetHtmlHelpHook(Record)) {
    calls_.clear();
}

HelpRecorder::~HelpRecorder() {
    SetHtmlHelpHook(previous_);
}

HWND WINAPI HelpRecorder::Record(HWND, const char* file, UINT command, DWORD_PTR data) {
    calls_.push_back({file ? file : "", command, data});
    return nullptr;
}
