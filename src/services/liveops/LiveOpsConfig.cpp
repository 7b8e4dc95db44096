#include "services/liveops/LiveOpsConfig.h"

namespace liveops {}  // namespace liveops
