// Stand-ins of the object outputs (see the header).
#include "workshop/library/object_outputs_pending.h"

namespace workshop {

void ExportObjectPreview(const char*) {}

} // namespace workshop
