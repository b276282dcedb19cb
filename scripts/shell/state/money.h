#pragma once

#include <cstdint>

namespace belltime {

// Whole dollars. A computer fed can pass a billion in twelve years.
using Money = std::int64_t;

} // namespace belltime
