/*
 * Reads, replaces, lists and removes whole files, with error codes in place of file system
 * exceptions. `WriteAtomically` runs open, write, sync, close and rename as steps that stop at the
 * first error; its temporary names follow one pattern, by which `RemoveUnfinishedWrites` later
 * recognises leftovers. The `Read` overloads end in the bounded one, which asks the observer, then
 * `LeavesDataFolder`, and only then opens the file. The data folder lives in a `Global`, so
 * reading is bound to the main thread, while writing needs just its observer and an atomic
 * counter.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <utility>

#include "engine/core/global.h"

namespace wf::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartialSuffix = ".partial";

// Outside `Settings` because other threads read them.
WriteObserver writeObserver;
ReadObserver readObserver;
std::atomic<unsigned> writeCount{0};

// Ends with `ResetGlobals`; its destructor then clears the observers too, although they live
// outside it.
struct Settings {
    Path dataFolder;

    ~Settings() {
        writeObserver = nullptr;
        readObserver = nullptr;
    }
};

// Has to follow the failed call at once, since a later one may overwrite `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// `write` may take fewer bytes than offered, or be interrupted by a signal; the loop goes on with
// the rest. When 4 of 10 bytes are taken, the next round offers 6.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Whether `path` is `folder` or lies below it; both absolute and normal.
bool IsWithin(const Path& path, const Path& folder) {
    // Compares whole components, so `/data2` is not within `/data`. A trailing slash gives
    // `folder` an empty last component, which the second test lets pass: `/data/` still holds
    // `/data/a`.
    const auto end = std::ranges::mismatch(folder, path).in1;
    return end == folder.end() || (std::next(end) == folder.end() && end->empty());
}

struct ReadRefusalCategory : std::error_category {
    const char* name() const noexcept override { return "read refusal"; }
    std::string message(int value) const override {
        switch (static_cast<ReadRefusal>(value)) {
            case ReadRefusal::TooLarge: return "the file is larger than such a file can be";
            case ReadRefusal::LeavesDataFolder: return "the file is a link that leads out of the data folder";
        }
        return "unknown refusal";
    }
};

/// Hidden, so that a leftover of a crash never matches the prefix of a user's files, and unique to this process and
/// call.
Path TemporaryFor(const Path& path) {
    // Stays in the target's folder, because a rename cannot cross file systems. The seventh write
    // of process 123 to `save.json` uses `.save.json.123-7.partial`.
    return path.parent_path() /
           fmt::format(".{}.{}-{}{}", path.filename().string(), getpid(), ++writeCount, kPartialSuffix);
}

/// Only the names that `TemporaryFor` gives: a dot, a name, a dot, the writer's process and count, and the suffix.
bool IsTemporary(const Path& path) {
    const std::string name = path.filename().string();
    if (!name.starts_with('.') || !name.ends_with(kPartialSuffix)) return false;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kPartialSuffix.size());
    const size_t dot = stem.rfind('.');
    // With the last dot at 0 there is no name before the writer, as in `.123-7.partial`, so the
    // file is not one of ours.
    if (dot == 0 || dot == stem.npos) return false;
    const std::string_view writer = stem.substr(dot + 1);
    const size_t dash = writer.find('-');
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; });
    };
    return dash != writer.npos && isNumber(writer.substr(0, dash)) && isNumber(writer.substr(dash + 1));
}

/// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const Path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    // Syncing the file covers its bytes, but its new name is an entry of the folder.
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

const Path& DataFolder() {
    return Global<Settings>().dataFolder;
}

void SetDataFolder(Path folder) {
    Global<Settings>().dataFolder = std::move(folder);
}

bool IsSafeName(std::string_view name) {
    // The length is given because the view would otherwise end at the NUL.
    constexpr std::string_view kForbidden("/\\\0", 3);
    // Two dots are refused anywhere, so `a..b` fails as well.
    return !name.empty() && name != "." && name.find_first_of(kForbidden) == name.npos && name.find("..") == name.npos;
}

bool Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Read(const Path& path) {
    std::error_code error;
    return Read(path, error);
}

std::optional<std::string> Read(const Path& path, std::error_code& error) {
    // No size is too large here, yet the observer, the link check and the refusal of anything but
    // a regular file still apply.
    return Read(path, std::numeric_limits<std::uintmax_t>::max(), error);
}

std::vector<Path> List(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) files.push_back(entry->path());
    }
    // The iterator gives entries in no specified order.
    std::ranges::sort(files);
    return files;
}

std::error_code WriteAtomically(const Path& path, std::string_view bytes, Access access) {
    const Path temporary = TemporaryFor(path);
    std::error_code error;
    const auto step = [&](WriteStep kind, auto&& operation) {
        // Once `error` is set, later steps neither ask the observer nor run, so the first failure
        // is the one returned. The observer gets the final path, not the temporary one.
        if (!error && writeObserver) error = writeObserver(kind, path);
        if (!error && !operation()) error = LastError();
    };

    int file = -1;
    step(WriteStep::Open, [&] {
        // `O_EXCL` fails on a name that is already taken instead of writing into that file.
        file =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0644);
        return file >= 0;
    });
    step(WriteStep::Write, [&] { return WriteAll(file, bytes); });
    // Must come before the rename; otherwise a power cut could leave the new name on bytes that
    // never reached the disk.
    step(WriteStep::Sync, [&] { return fsync(file) == 0; });
    // `file` becomes -1 before the result is known, so a failed close is not repeated below.
    step(WriteStep::Close, [&] { return close(std::exchange(file, -1)) == 0; });
    step(WriteStep::Rename, [&] { return rename(temporary.c_str(), path.c_str()) == 0; });

    // Still open only when a step between opening and closing failed, or the observer refused the
    // close.
    if (file >= 0) close(file);
    if (error) {
        unlink(temporary.c_str());
    } else {
        SyncFolder(path.parent_path());
    }
    return error;
}

std::error_code CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error;
}

std::error_code Move(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

std::error_code Remove(const Path& path) {
    std::error_code error;
    fs::remove(path, error);
    return error;
}

std::error_code RemoveAll(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return error;
}

std::error_code make_error_code(ReadRefusal refusal) {
    // Error codes are equal only when they share the same category object, hence a single static
    // one.
    static const ReadRefusalCategory category;
    return {static_cast<int>(refusal), category};
}

bool LeavesDataFolder(const Path& path) {
    const Path& folder = DataFolder();
    std::error_code error;
    const Path absolute = fs::absolute(path, error).lexically_normal();
    // With no data folder set, or for a path outside it by its spelling, there is nothing to
    // leave.
    if (folder.empty() || error || !IsWithin(absolute, fs::absolute(folder, error).lexically_normal())) return false;
    // The folder itself may be a link, to another disk say; what counts is where it leads.
    const Path realFolder = fs::canonical(folder, error);
    // The weak form accepts a missing tail, so a file that does not exist yet is judged by the
    // folders that do.
    const Path target = error ? Path() : fs::weakly_canonical(absolute, error);
    return error || !IsWithin(target, realFolder);
}

std::optional<std::string> Read(const Path& path, std::uintmax_t limit, std::error_code& error) {
    error = readObserver ? readObserver(path) : std::error_code();
    if (error) return std::nullopt;
    if (LeavesDataFolder(path)) {
        error = ReadRefusal::LeavesDataFolder;
        return std::nullopt;
    }
    // Not blocking, so that a pipe in a file's place cannot hang the reader; it is refused below.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::string bytes;
    struct stat facts {};
    // Asks the open descriptor rather than the path, so the facts belong to the very file that is
    // read.
    if (fstat(file, &facts) != 0) {
        error = LastError();
    } else if (S_ISDIR(facts.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(facts.st_mode)) {
        error = std::make_error_code(std::errc::invalid_argument);
    } else if (static_cast<std::uintmax_t>(facts.st_size) > limit) {
        error = ReadRefusal::TooLarge;
    }
    // The size is only a hint: the file may grow while it is read, so one byte past the limit is asked for.
    const std::uintmax_t wanted = std::min(limit, std::uintmax_t{1} << 62) + 1;
    if (!error) bytes.reserve(std::min<std::uintmax_t>(facts.st_size, limit) + 1);
    // With a limit of 100, `wanted` is 101: a file that has grown to 150 bytes stops at 101 and is
    // refused as too large. The cap in `wanted` keeps the added one from wrapping to 0 at the
    // largest limit.
    while (!error && bytes.size() < wanted) {
        const size_t start = bytes.size();
        const size_t chunk = std::min<std::uintmax_t>(wanted - start, 1 << 16);
        bytes.resize(start + chunk);
        const ssize_t count = read(file, bytes.data() + start, chunk);
        // Cuts off what was not filled. A count of -1 goes back to `start`, and an interrupted
        // read is then tried again.
        bytes.resize(start + std::max<ssize_t>(count, 0));
        if (count < 0 && errno != EINTR) error = LastError();
        if (count == 0) break;
    }
    close(file);
    if (!error && bytes.size() > limit) error = ReadRefusal::TooLarge;
    if (error) return std::nullopt;
    return bytes;
}

void SetWriteObserver(WriteObserver observer) {
    // Makes the settings exist, so that their destructor is there to clear the observer at a
    // reset.
    Global<Settings>();
    writeObserver = std::move(observer);
}

void SetReadObserver(ReadObserver observer) {
    Global<Settings>();
    readObserver = std::move(observer);
}

void RemoveUnfinishedWrites(const Path& folder) {
    std::error_code error;
    std::vector<Path> leftovers;
    // The game writes no deeper than this, and a folder given by mistake may hold a great deal more.
    constexpr int kDeepest = 2;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        // Entries directly in `folder` have depth 0. Files at depth 2 are still examined, but
        // folders at that depth are not entered.
        if (entry.depth() >= kDeepest) entry.disable_recursion_pending();
        if (entry->is_regular_file(ignored) && IsTemporary(entry->path())) leftovers.push_back(entry->path());
    }
    // Deletes after the walk, as changing a folder during iteration may or may not show in the
    // iterator.
    for (const Path& leftover : leftovers) unlink(leftover.c_str());
}

}  // namespace wf::Files
