#pragma once

#include "platform/storage.h"

#include <filesystem>

namespace platform {

// Files in one folder, which is made when the first is written.
class FolderStorage final : public Storage {
public:
    explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Result<std::optional<std::string>> read(std::string_view name) override;
    void write(std::string_view name, std::string_view text, WriteDone done) override { done(replace(name, text)); }
    void appendToLog(std::string_view name, std::string_view line, std::size_t maxBytes) override;

private:
    Status replace(std::string_view name, std::string_view text) const;

    std::filesystem::path folder_;
};

} // namespace platform
