#pragma once

#include "platform/check.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace belltime {

// An empty folder that is removed afterwards with all that is in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "belltime-XXXXXX";
        platform::check(::mkdtemp(pattern.data()) != nullptr, "there is room for a scratch folder");
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace belltime
