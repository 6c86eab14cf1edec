// The component libraries in the library bar: the object files that stand in for plumbing
// fixtures, heating units, ceiling fans and edging blocks (applied by building/openings).
#pragma once

// Lists the component files (*.QOB with their .QOD and .QPV) of the current component library's
// current folder in the library bar (bar modes 18 to 27), in the file system's order; the bar mode's
// remembered entry, kept within the list, becomes the selected entry. Nothing for another library.
void FillComponentContentList();
