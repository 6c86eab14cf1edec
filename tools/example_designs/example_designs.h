// The example designs of the estimate: one small design per worked example of the calculators,
// and a house with an object of every kind the estimate run meets. Each is built into the current
// design (the estimator's document with its three floors), room sets included, as room detection
// would have left them.
#pragma once
#include <string>
#include <vector>

struct ExampleDesign {
    const char* name;            // file stem: "gable-roof" ...
    const char* about;           // one line on what it shows
    void (*build)();
};

// Every example, the house last.
const std::vector<ExampleDesign>& ExampleDesigns();

// The example of that name, or null.
const ExampleDesign* FindExampleDesign(const std::string& name);

// Writes the little content library the examples name their materials from into `folder`: the
// paint catalog list with one catalog, and the texture information files of the textures the
// examples use. False when a file cannot be written.
bool WriteExampleContent(const std::string& folder);

// The tools run where nobody answers a message box: from now on each box's caption and text go to
// the error output and the box counts as answered with OK.
void PrintMessageBoxes();
