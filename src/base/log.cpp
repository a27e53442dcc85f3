#include "base/log.h"

#include "base/clock.h"
#include "base/files.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>

namespace lt {
namespace {

/// The file of a `LogFile`, and what it lets through to standard error.
class FileLog {
public:
    FileLog(std::filesystem::path file, bool verbose, std::uintmax_t limit)
        : _file(std::move(file)), _verbose(verbose), _limit(limit) {
        std::error_code error;
        std::filesystem::create_directories(_file.parent_path(), error);
        _size = std::filesystem::file_size(_file, error);
        if (error || _size > _limit)
            startAfresh();
        else
            open(std::ios::app);
    }

    bool echoes(bool warning) const { return warning || _verbose; }

    void write(std::string_view line, bool warning) {
        const std::string stamp = localNow().text() + (warning ? " warning: " : " ");
        _stream << stamp << line << '\n' << std::flush;
        _size += stamp.size() + line.size() + 1;
        if (_size > _limit)
            startAfresh();
    }

private:
    void startAfresh() {
        _stream.close();
        std::error_code ignored; // there is no earlier file on the first run
        std::filesystem::rename(_file, _file.string() + ".1", ignored);
        open(std::ios::trunc);
        _size = 0;
    }

    /// The log names the player's account and games. In the game's data folder, which is the player's alone, no
    /// other user can open the file before it is restricted.
    void open(std::ios::openmode mode) {
        _stream.open(_file, mode);
        restrictToOwner(_file);
    }

    std::filesystem::path _file;
    bool _verbose;
    std::uintmax_t _limit;
    std::uintmax_t _size = 0;
    std::ofstream _stream;
};

std::mutex logMutex;
std::function<void(std::string_view)> logSink;
std::optional<FileLog> logFile;

void write(std::string_view line, bool warning) {
    const std::scoped_lock lock(logMutex);
    if (logSink)
        return logSink(line);
    if (logFile)
        logFile->write(line, warning);
    if (!logFile || logFile->echoes(warning))
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

void logLine(std::string_view line) {
    write(line, false);
}

void logWarning(std::string_view line) {
    write(line, true);
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

LogFile::LogFile(const std::filesystem::path& file, bool verbose, std::uintmax_t limit) {
    const std::scoped_lock lock(logMutex);
    logFile.emplace(file, verbose, limit);
}

LogFile::~LogFile() {
    const std::scoped_lock lock(logMutex);
    logFile.reset();
}

} // namespace lt
