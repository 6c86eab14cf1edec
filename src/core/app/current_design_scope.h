// Work on a design other than the one the user has in front of them (freeing a closed design,
// resetting the undo ring of every open one) runs with that design made current for a while.
#pragma once
#include <windows.h>

struct Document;

// Makes `design` the current design until the end of the scope, then restores the design that
// was current before, also when the work in between returns early. With `planView` the design's
// plan view is made the current plan view for the same time.
class CurrentDesignScope {
public:
    explicit CurrentDesignScope(Document* design, HWND planView = nullptr);
    ~CurrentDesignScope();

    CurrentDesignScope(const CurrentDesignScope&) = delete;
    CurrentDesignScope& operator=(const CurrentDesignScope&) = delete;

private:
    Document* previousDesign_;
    HWND previousPlanView_;
    bool swapsPlanView_;
};
