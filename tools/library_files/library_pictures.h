// The picture libraries the program installs: custom materials, accessories (drawn on black, which
// shows through), the custom fence picture, custom plants with their aerial pictures, and the
// materials made from a library texture and a colour. Each comes with its information file and a small preview.
#pragma once
#include <string>
#include <vector>

// One file to write: its path under the shared data folder and its bytes.
struct LibraryFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

// Folders under the texture library folder, as the catalogs name them.
std::vector<LibraryFile> CustomMaterialFiles();
std::vector<LibraryFile> AccessoryFiles();
// The iron ornamental fence picture the custom fence style wears.
std::vector<LibraryFile> CustomFenceFiles();
std::vector<LibraryFile> CustomPlantFiles();
std::vector<LibraryFile> UserMaterialFiles();
