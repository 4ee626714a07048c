#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"

/// The files that belong to one user, by their paths relative to the data folder. A user name that is not a plain name
/// gives the empty path, which never exists and cannot be written. Failures are logged.
namespace wf::UserFiles {

inline constexpr std::string_view TEMP_FOLDER = "Temp";
inline constexpr std::string_view GAMESAVE_FOLDER = "GameSaves";
inline constexpr std::string_view TEXTURE_FOLDER = "Textures";

/// The most that a user's file can sensibly hold; a larger one is refused as damaged. A save is a few kilobytes, a
/// downloaded library a few dozen, a summary under one.
inline constexpr std::uintmax_t MAX_SAVE_BYTES = 16 << 20;
inline constexpr std::uintmax_t MAX_SUMMARY_BYTES = 64 << 10;
/// Paint is at most 512 × 512 in colour, under 1 MB stored without any compression.
inline constexpr std::uintmax_t MAX_PICTURE_BYTES = 4 << 20;

/// Whether a user's file may be named after `name` (a user name, or a picture's identifier): one name that stays in
/// its folder and hides nothing. It holds no path separator, no control character and no "..", does not start with a
/// dot (which would pass for a file half written), and leaves room for an extension and the temporary file of a write.
bool IsPlainName(std::string_view name);

/// The file named `username` + `suffix` among the saves, or among their downloaded copies.
Path InSaveFolder(std::string_view username, std::string_view suffix, bool temp);
/// The pictures that travel with the user's save: paint and polaroids, but not the billboard, nor a picture that could
/// not be read and was kept under another ending.
std::vector<Path> ListTextures(std::string_view username, bool temp);

Path Absolute(const Path& file);
bool Exists(const Path& file);
/// None for a missing file; with a logged reason for one that cannot be read, holds more than `limit` bytes or is a
/// link that leads out of the data folder.
std::optional<std::string> Read(const Path& file, std::uintmax_t limit);
/// Atomic. Makes the folder if it is missing. `error`, if given, receives what went wrong.
bool Write(const Path& file, std::string_view bytes, std::error_code* error = nullptr);
/// `Write` for any thread: `path` is `Absolute(file)`, found on the game's thread, and nothing is logged. The result
/// says what went wrong, and is empty on success; `error`, if given, receives the cause.
std::string WriteUnlogged(const Path& file, const Path& path, std::string_view bytes, std::error_code* error = nullptr);
bool Move(const Path& from, const Path& to);
void Remove(const Path& file);
/// Empties the folder where downloads land of whatever any transfer left in it. What cannot be removed is logged.
void ClearTemp();

}  // namespace wf::UserFiles
