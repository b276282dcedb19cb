#pragma once

#include "scripts/shell/ui/page.h"

namespace belltime::scenes {} // namespace belltime::scenes
