// Reading back the exchange file an add-on wrote for the design.
#pragma once

// Reads the exchange file an add-on returned at `path` into the current design: its header (the
// writer id, one of the ten versions), then its records up to tag 500 (objects on the current
// floor or the floor a 308 names, members between 302/303 or 306/307, an object replaced by the
// next record after 309/310), then the add-on's private blocks up to tag 601, each stored with the
// design under the writer's id. The returned objects are selected, the counters of object and
// point serials raised above every serial in use, the views redrawn and the 3D scene rebuilt.
// False without a design or plan view and when the file cannot be opened (no message); false
// after the "Unrecognized Format" message for a version outside the ten, a record out of place or
// data that ends early (what was merged before stays in the design).
bool LoadAddonReturnFile(const char* path);
