#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace wf {

using Path = std::filesystem::path;

/// Whole-file operations. None throws or logs: a failure is the returned error, which is false on success.
namespace Files {

/// Where saves, paint and settings live. The host sets it.
const Path& DataFolder();
void SetDataFolder(Path folder);

/// The one guard for paths built from outside text: true for a name that is not empty and holds no separator, ".." or
/// NUL.
bool IsSafeName(std::string_view name);

bool Exists(const Path& path);
/// The whole file, however large. For what ships with the game; player data goes through the bounded `Read`.
std::optional<std::string> Read(const Path& path);
/// The same, and why not: `no_such_file_or_directory` for a file that is not there, else what stopped the opening or
/// the reading, such as a lack of permission or a folder in the file's place.
std::optional<std::string> Read(const Path& path, std::error_code& error);

/// Why a bounded read refused a file that it could have read.
enum class ReadRefusal { TooLarge = 1, LeavesDataFolder };
std::error_code make_error_code(ReadRefusal refusal);

/// The whole file, when it holds at most `limit` bytes; otherwise none, with `error` saying why. Within the data folder
/// it reads nothing that a symbolic link leads out of the folder.
std::optional<std::string> Read(const Path& path, std::uintmax_t limit, std::error_code& error);
/// True for a path within the data folder whose links lead elsewhere, or that cannot be resolved.
bool LeavesDataFolder(const Path& path);
/// The files directly in a folder, sorted; none when there is no such folder.
std::vector<Path> List(const Path& folder);

enum class Access { Everyone, OwnerOnly };

/// Writes a temporary file, syncs it and renames it, so that `path` is at every moment wholly old or wholly new.
/// Its folder must exist. May be called from any thread. Each call has a temporary name of its own, so that two writers
/// never rename each other's half-written file into place.
[[nodiscard]] std::error_code WriteAtomically(const Path& path, std::string_view bytes,
                                              Access access = Access::Everyone);
[[nodiscard]] std::error_code CreateFolder(const Path& folder);
/// Replaces what is at `to`.
[[nodiscard]] std::error_code Move(const Path& from, const Path& to);
/// A file that is not there counts as removed.
std::error_code Remove(const Path& path);
/// A folder with everything in it, or a file.
std::error_code RemoveAll(const Path& path);

enum class WriteStep { Open, Write, Sync, Close, Rename };

/// Asked before each step of `WriteAtomically`; an error from it fails that step. Tests inject faults here and the
/// benchmark times the steps. Set it while nothing is being written; a reset clears it.
using WriteObserver = std::function<std::error_code(WriteStep, const Path&)>;
void SetWriteObserver(WriteObserver observer);

/// Asked before each `Read`; an error from it fails the read. Tests inject faults here. A reset clears it.
using ReadObserver = std::function<std::error_code(const Path&)>;
void SetReadObserver(ReadObserver observer);

/// Removes the temporary files of writes that were cut off, in the folder and below it. Only for a folder that nobody
/// else is writing to.
void RemoveUnfinishedWrites(const Path& folder);

}  // namespace Files

}  // namespace wf

template <>
struct std::is_error_code_enum<wf::Files::ReadRefusal> : std::true_type {};
