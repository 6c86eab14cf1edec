// The 3D scene written as a VRML 2.0 text file: one viewpoint, then one coloured, double-sided
// face set per polygon of the scene. Lines end with a line feed and numbers use a point whatever
// the user's locale.
#pragma once
#include <string>

struct SceneRecord;

// The text of the file for the scene list that starts at `first` (null: the header alone).
std::string VrmlSceneText(const SceneRecord* first);

// ExportVrml (path): exchange/design_imports.h.
