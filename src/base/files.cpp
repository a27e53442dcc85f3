/*
 * Reads whole files and replaces them so that a reader finds either the old content or the new,
 * with helpers to set damaged files aside and to close files to other users. Failures come back as
 * results, except in `programFolder`, which throws.
 */
#include "base/files.h"

#include "base/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <fstream>
#include <unistd.h>

namespace lt {
namespace {

namespace fs = std::filesystem;

// Owns the file descriptor and closes it once, hence no copies. A failed open leaves -1, which
// `writeAll` and `sync` report as failure.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (_number >= 0)
            close(_number);
    }

    bool writeAll(std::string_view bytes) const {
        // One `write` may take only a part: of 10 bytes it may take 4, and the next round offers
        // the other 6. An interrupted call counts as 0 bytes and is repeated.
        while (_number >= 0 && !bytes.empty()) {
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return _number >= 0;
    }

    bool sync() const { return fsync(_number) == 0; }

private:
    int _number;
};

} // namespace

// An empty file gives an empty string, not `nullopt`. One that shrinks between the two steps fails
// the read.
std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool writeFileAtomically(const fs::path& file, std::string_view content) {
    const std::string temporary = file.string() + ".tmp";
    const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync must come before the rename, or a power cut could leave the file's name on
    // incomplete content. Until the rename, the old file is untouched.
    if (!output.writeAll(content) || !output.sync() || rename(temporary.c_str(), file.c_str()) != 0) {
        logWarning(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
        unlink(temporary.c_str());
        return false;
    }
    // Takes the rename itself to the disk. `absolute` gives a bare file name a parent folder to
    // open. A failure here is ignored, as the new content is already in place.
    Descriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

std::optional<fs::path> moveAside(const fs::path& file) {
    std::error_code error;
    std::string target = file.string() + ".damaged";
    // A rename would overwrite an earlier damaged copy, so it looks for a free name: `.damaged`,
    // then `.damaged.1`, `.damaged.2`.
    for (int number = 1; fs::exists(target, error); ++number)
        target = fmt::format("{}.damaged.{}", file.string(), number);
    fs::rename(file, target, error);
    logWarning(error ? fmt::format("cannot move {} aside: {}", file.string(), error.message())
                     : fmt::format("{} is damaged and was moved to {}", file.string(), target));
    return error ? std::nullopt : std::optional<fs::path>(target);
}

void restrictToOwner(const fs::path& file) {
    std::error_code absentOrNotOurs;
    // Replaces the whole mode, so group and others lose what they had. A missing file is passed
    // over without an exception.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, absentOrNotOurs);
}

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace lt
