/*
 * Runs a session over standard input and output: it opens a harness with the options of the
 * command line, then answers each line of input until the input ends. Bad options exit with 2 and
 * a harness that fails to open with 1, both explained on standard error.
 */
#include "tools/playtest/protocol.h"

#include <csignal>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

using belltime::Harness;

bool readOption(Harness::Options& options, const std::string& name, const std::string& value) {
    constexpr int largestSide = 8192;
    std::istringstream stream(value);
    char by = 0;
    if (name == "--saves") {
        options.saves = value;
        return true;
    }
    if (name == "--clock") return stream >> options.unixSeconds && stream.eof();
    // Reaching the end of the value proves that nothing follows the number: "800x600" reads as
    // 800, 'x' and 600, while "800x600a" is refused.
    return name == "--size" && stream >> options.width >> by >> options.height && stream.eof() && by == 'x' &&
           std::min(options.width, options.height) > 0 && std::max(options.width, options.height) <= largestSide;
}

std::optional<Harness::Options> readOptions(const std::vector<std::string>& words) {
    Harness::Options options;
    for (std::size_t at = 0; at < words.size(); at += 2) {
        // Options come in pairs of name and value, so a name left over at the end is refused.
        if (at + 1 == words.size() || !readOption(options, words[at], words[at + 1])) return std::nullopt;
    }
    if (options.saves.empty()) return std::nullopt;
    return options;
}

} // namespace

int main(int count, char** arguments) {
    std::signal(SIGXFSZ, SIG_IGN); // as in the window: a file too big to write is a failed save

    const auto options = readOptions({arguments + 1, arguments + count});
    if (!options) {
        std::cerr << "usage: playtest --saves DIR [--clock UNIX_SECONDS] [--size WxH]\n";
        return 2;
    }
    auto harness = Harness::open(*options);
    if (!harness) {
        std::cerr << harness.reason() << '\n';
        return 1;
    }
    for (std::string command; std::getline(std::cin, command);) {
        if (command.ends_with('\r')) command.pop_back();
        // endl flushes, so a program at the other end of a pipe has its answer before it sends the
        // next command.
        std::cout << belltime::answer(**harness, command) << std::endl;
    }
}
