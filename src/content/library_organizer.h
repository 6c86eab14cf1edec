// The library organizer: moves and deletes the items of a catalog library between its folders.
#pragma once

struct DesignSettings;

// Runs the organizer over the current library category (the objects' while the category has no
// catalog) when `show` is not null; the category is the same afterwards.
void OpenLibraryOrganizer(DesignSettings* show);
