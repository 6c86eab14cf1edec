// Temporary folders and files for tests.
#pragma once
#include <string>
#include <vector>

// The folder that holds the running test program (and the fixtures built beside it).
std::string TestProgramFolder();

// A new empty folder under the temporary folder; removed by RemoveFolderTree.
std::string MakeTempFolder(const char* prefix);

// Deletes a folder with everything below it.
void RemoveFolderTree(const std::string& folder);

// Writes bytes to a file, replacing it. False on failure.
bool WriteFileBytes(const std::string& path, const void* data, size_t size);
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// Reads a whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// The names of the files in a folder (not its sub-folders); empty when it cannot be read.
std::vector<std::string> FilesInFolder(const std::string& folder);

// The shared data folder the installed suite fills (the common application-data folder, "Quarn
// Software", "Domivo 15.0"), with the texture library the tests of real pictures read.
std::string InstalledSharedFolder();

// The folder where tests leave the designs they save for the design file checker
// (tools/check_design_file.py, run by CTest after them): the Windows path in the environment
// variable DOMIVO_CHECKED_DESIGNS, which CTest sets to a folder of the build tree. Empty when the
// variable is unset (the test program run by hand), and then nothing is to be left there. A test
// saves its designs there as <name>.QRO under names of its own (the plan tests use
// wall_tool_drags, sample_* and example_*), replacing any older copy; every .QRO there is checked.
std::string CheckedDesignsFolder();
