// The sample plans browser (File > Open Sample Plan...): the plans installed in the program
// folder's "SamplePlans" folder as a scrolling column of previews, filtered by plan style, with a
// large 2D or 3D preview and the facts of the selected plan, which "Open Sample Plan" opens as a
// new design. A plan is a design file "<name>.Qro" with side files named after it: "<name>.ini"
// (section [Info]), "<name>_Preview.png", "<name>_2D.png" and "<name>_3D.png".
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The filter that shows every plan.
constexpr const char* kAllSampleStyles = "All Styles";
// The height of a plan's entry less the border it shares with the next: the list's scroll step.
constexpr int kSampleEntryStep = 99;

// What the browser keeps between openings (the selection, the scroll position, the 2D choice) and
// what it has on show; the filter goes back to "All Styles" at every opening.
struct SamplePlansBrowser {
    int32_t selected = 1;          // 1-based number of the selected plan in the list shown
    int32_t scrollPosition = 0;    // pixels
    int32_t scrollMax = 0;         // the scroll range is 0 to this
    bool show2D = true;            // the large preview shows "_2D.png", else "_3D.png"
    char filter[250] = "All Styles";
    int32_t entryCount = 0;
    HWND dialog = nullptr;
    HWND list = nullptr;
    HBRUSH brush = nullptr;        // the dialog's grey, made once
};
SamplePlansBrowser& SampleBrowser();

// Runs the browser over the frame; true when it ended with "Open Sample Plan".
bool ShowSamplePlans();
INT_PTR CALLBACK SamplePlansDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SamplePlansListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SamplePlansEntryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The full paths of the design files of "<program folder>\SamplePlans", sorted by name without
// regard to case (a file system need not list them in order). Empty without the program folder.
std::vector<std::string> SamplePlanFiles();
// A side file of a plan: its path with the last four characters (the extension) replaced.
std::string SamplePlanSideFile(const std::string& plan, const char* replacement);
// The plan's style for the filter: its INI's PlanStyle, "Error" when missing.
std::string SamplePlanStyle(const std::string& plan);

// Rebuilds the list's entries for the filter (every plan for "All Styles"): the entries, the
// selection (the first plan when the selected number is past the end) and the scroll range.
// Nothing without the program folder or the list; no entries without an open design and plan view.
void FillSamplePlansList(const char* filter);

// The distinct plan styles in the order the plans are listed; plans without a style add none.
std::vector<std::string> BuildSampleStyleList();

// A row of the information box: the column (1 to 3), the label (localised) and the value. Keys
// that are missing or empty have no row.
struct SamplePlanFact {
    int column;
    std::string label;
    std::string value;
};
std::vector<SamplePlanFact> ReadSamplePlanFacts(const std::string& plan);
