#pragma once

namespace platform {

[[noreturn]] void stopOnBrokenPromise(const char* promise);

// For what only a programming mistake can break. It stays in release builds: stopping beats corrupting a career.
constexpr void check(bool kept, const char* promise) {
    if (!kept) stopOnBrokenPromise(promise);
}

} // namespace platform
