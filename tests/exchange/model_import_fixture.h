// Shared set-up of the model import tests: an open design with its floors, the first one worked
// on, and an undo ring in a temporary user folder, so that an import's step can be seen.
#pragma once
#include <string>

#include "support/test_design.h"

class ModelImportTest : public DesignTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string folder_;   // the temporary user folder, removed afterwards
};
