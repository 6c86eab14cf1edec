// The editing services that stand in until their own code: each does the least its callers need.
#include "workshop/model/editing_pending.h"

namespace workshop {


} // namespace workshop
