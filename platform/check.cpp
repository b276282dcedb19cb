/*
 * Prints the broken promise to standard error, then aborts without returning.
 */
#include "platform/check.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void stopOnBrokenPromise(const char* promise) {
    std::fprintf(stderr, "Internal error, expected that %s\n", promise);
    std::abort();
}

} // namespace platform
