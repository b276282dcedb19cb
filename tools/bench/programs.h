#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Other programs, for the figures that need a process of their own.
namespace belltime {

std::string besideTheBenchmark(std::string_view file);

// Runs the program to its end, with that file as its input. Gives nothing if it fails.
std::optional<std::string> outputOf(std::vector<std::string> command, const std::filesystem::path& input = "/dev/null");

} // namespace belltime
