/*
 * Runs another program and hands back what it wrote. The output goes through a file in a scratch
 * folder, which is read only after the child has ended, so there is no pipe that could fill up and
 * stall it.
 */
#include "tools/bench/programs.h"

#include "platform/desktop/sdl.h"
#include "tools/harness/scratch_folder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace belltime {

std::string besideTheBenchmark(std::string_view file) {
    return platform::sdl::programFolder() / file;
}

// The first word must be a path, as posix_spawn does not search PATH. The command is taken by
// value because the arguments point into its strings.
std::optional<std::string> outputOf(std::vector<std::string> command, const std::filesystem::path& input) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    // The argument list has to end in a null pointer.
    arguments.push_back(nullptr);

    const ScratchFolder folder;
    const std::filesystem::path output = folder.path() / "output";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t child = 0;
    const bool hasStarted = posix_spawn(&child, arguments.front(), &files, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal. A program that
    // succeeds but prints nothing gives an empty string.
    if (!hasStarted || waitpid(child, &status, 0) != child || status != 0) return std::nullopt;

    std::ostringstream text;
    text << std::ifstream(output).rdbuf();
    return text.str();
}

} // namespace belltime
