#pragma once

#include "platform/random.h"

namespace belltime {

using platform::Random;

} // namespace belltime
