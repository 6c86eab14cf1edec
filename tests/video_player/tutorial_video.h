// The generated video the player's tests play: the first tutorial's, which the build puts in the
// Videos folder beside the test programs.
#pragma once
#include <string>

#include "support/test_files.h"

inline std::string TutorialVideoPath() {
    return TestProgramFolder() + "\\Videos\\Tutorial6100.AVI";
}
