// The application-wide read modes and write flags that change what the record readers and
// writers do. Callers set them around one call with a ModeScope, so that no return path can
// leave a mode set behind. The clipboard mode lives on the stream itself (ByteStream).
#pragma once
#include <cstdint>

struct StreamModes {
    // Read modes; all clear for an ordinary open.
    bool InsertMode;          // objects read are added to the open design and selected
    bool TopographyMode;      // objects go to the design's topography layer
    bool CabinetFileMode;     // objects read become cabinet parts
    bool SymbolLoadingMode;   // symbol prototypes: stored serials are dropped and set to 0
    bool KeepFreshSerials;    // library placement: stored serials are dropped
    bool LibraryRoomsMode;    // a template from the library: its rooms join the floor's, older ones built first
    bool LibraryDetailMode;   // a 2D symbol from the library: detail objects marked, protected groups kept
    // Write flags.
    bool SelectionOnly;       // only selected top-level objects are written
    bool TemplateMode;        // a template body: the current floor's room set once, before the floors
    bool ResolvePalettes;     // palette references are written as what they stand for
};

extern StreamModes g_Modes;

// Sets one flag for the life of the scope and gives it back its previous value afterwards.
class ModeScope {
public:
    ModeScope(bool* flag, bool value = true) : flag_(flag), previous_(*flag) { *flag = value; }
    ~ModeScope() { *flag_ = previous_; }
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

private:
    bool* flag_;
    bool previous_;
};
