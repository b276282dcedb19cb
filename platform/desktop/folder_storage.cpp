/*
 * Keeps files in one folder so that a save is either replaced whole or left as it was. `replace`
 * locks the folder, writes the text to a temporary file beside the target, flushes it and renames
 * it over the old one. The log is simply appended to, without lock or flush.
 */
#include "platform/desktop/folder_storage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Many times the size of any file that the app writes.
constexpr std::size_t largestFile = std::size_t{32} * 1024 * 1024;

// Call it straight after the failing call, before another can change `errno`.
Failure lastError() {
    return {std::strerror(errno)};
}

// Owns one descriptor and closes it at the end of the scope. Copying is ruled out, since two
// owners would close it twice.
class File {
public:
    File(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    bool flushToDisk() const { return ::fsync(descriptor_) == 0; }
    // Waits for any other holder. Closing the descriptor gives the lock up.
    void lock() const { ::flock(descriptor_, LOCK_EX); }

    bool write(std::string_view text) const {
        // One call may take only part of the text, say 5 bytes of 8, or be interrupted by a
        // signal; the loop then goes on with what is left.
        while (!text.empty()) {
            const ssize_t written = ::write(descriptor_, text.data(), text.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    Result<std::optional<std::string>> readAll() const {
        std::string text;
        char chunk[65536];
        // A file of exactly 32 MB still passes, as the loop runs once more and meets its end. A
        // longer one gives `EFBIG`.
        while (text.size() <= largestFile) {
            const ssize_t got = ::read(descriptor_, chunk, sizeof chunk);
            if (got == 0) return std::optional(std::move(text));
            if (got < 0 && errno != EINTR) return lastError();
            if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
        }
        return Failure{std::strerror(EFBIG)};
    }

private:
    int descriptor_;
};

Status writeThrough(const fs::path& temporary, const fs::path& path, std::string_view text) {
    const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // Flushed before the rename, so that the old file is not replaced by text that has yet to
    // reach the disk.
    if (!file.isOpen() || !file.write(text) || !file.flushToDisk()) return lastError();
    if (::rename(temporary.c_str(), path.c_str()) != 0) return lastError();
    return success;
}

} // namespace

Result<std::optional<std::string>> FolderStorage::read(std::string_view name) {
    // With `O_NONBLOCK`, opening a named pipe that has no writer returns at once instead of
    // waiting.
    const File file(folder_ / name, O_RDONLY | O_NONBLOCK);
    if (file.isOpen()) return file.readAll();
    // A file that does not exist is an empty optional, not a failure, so callers can tell the two
    // apart.
    if (errno == ENOENT || errno == ENOTDIR) return std::optional<std::string>();
    return lastError();
}

Status FolderStorage::replace(std::string_view name, std::string_view text) const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return Failure{error.message()};

    // A second copy of the app waits its turn at the temporary file.
    const File folder(folder_, O_RDONLY | O_DIRECTORY);
    folder.lock();

    const fs::path temporary = (folder_ / name).concat(".tmp");
    Status written = writeThrough(temporary, folder_ / name, text);
    if (written) {
        // The new name is an entry in the folder, which needs a flush of its own.
        folder.flushToDisk();
    } else {
        ::unlink(temporary.c_str());
    }
    return written;
}

// The log and the one before it each take up to half of the room.
void FolderStorage::appendToLog(std::string_view name, std::string_view line, std::size_t maxBytes) {
    const fs::path path = folder_ / name;
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::uintmax_t size = fs::file_size(path, error);
    // With a limit of 65536, a log of 32700 bytes and a line of 68 reach the half, 32768, so the
    // log takes the place of the `.old` one and a new one begins. A log that does not exist yet
    // sets `error` and skips this.
    if (!error && size + line.size() >= maxBytes / 2) fs::rename(path, fs::path(path).concat(".old"), error);

    const File log(path, O_WRONLY | O_CREAT | O_APPEND);
    if (log.isOpen()) log.write(std::string(line) + '\n');
}

} // namespace platform
