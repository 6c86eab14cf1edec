// Reading the design the design program hands over in its exchange file.
#pragma once

struct Document;

// Reads the whole file at `path` into `doc`: the header (its session id registers the hand-over
// messages, its program folder replaces ours), the settings, the saved views and palettes, the
// floors with their objects and room sets, and the estimator's own block. True when the design was
// read and its three floors exist; the current floor is then the first of them that is visible and
// active. False silently when the file cannot be opened, after a message for a version we do not
// know or for damaged data.
bool LoadPluginExchangeFile(Document* doc, const char* path);
