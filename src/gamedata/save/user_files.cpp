/*
 * Builds the paths of one user's files and does the reading, writing, moving and deleting on them.
 * Paths stay relative to the data folder until Absolute joins them to it just before a file system
 * call, so log messages show the short form. A refused name turns into an empty path, which
 * Absolute passes on unchanged, Read answers with nothing and WriteUnlogged turns into an error.
 * Write is WriteUnlogged plus the logging.
 */
#include "gamedata/save/user_files.h"

#include <algorithm>

#include "engine/core/log.h"

namespace wf::UserFiles {
namespace {

constexpr std::string_view kBillboardName = "billboard.png";
constexpr std::string_view kPictureExtension = ".png";
/// A file system's 255 bytes, less the dot and ".partial" of a write's temporary file and an extension or two.
constexpr std::size_t kMaxNameBytes = 200;

Path Folder(std::string_view name, bool temp) {
    return temp ? Path(TEMP_FOLDER) / name : Path(name);
}

/// Empty without an error.
std::string Failure(std::error_code error, std::string_view action, const Path& file) {
    return error ? fmt::format("Can't {} {}: {}", action, file.string(), error.message()) : std::string();
}

bool Succeeded(std::error_code error, std::string_view action, const Path& file) {
    if (error) Log::Error("{}", Failure(error, action, file));
    return !error;
}

}  // namespace

// The bytes are compared as unsigned char: where char is signed, a UTF-8 byte such as 0xC3 would
// be negative, count as below a space and refuse an accented name.
bool IsPlainName(std::string_view name) {
    return Files::IsSafeName(name) && name.size() <= kMaxNameBytes && !name.starts_with('.') &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

// Only the user name is checked; the suffix is appended as given. With temp, the same file lies
// under Temp/GameSaves instead of GameSaves.
Path InSaveFolder(std::string_view username, std::string_view suffix, bool temp) {
    if (!IsPlainName(username)) return {};
    return Folder(GAMESAVE_FOLDER, temp) / std::string(username).append(suffix);
}

std::vector<Path> ListTextures(std::string_view username, bool temp) {
    if (!IsPlainName(username)) return {};
    const Path folder = Folder(TEXTURE_FOLDER, temp);
    // For the user ann the prefix is "ann_". Then ann_12.png is listed, while ann_lee_12.png
    // leaves "lee_12.png" and is skipped as the file of ann_lee.
    const std::string prefix = std::string(username) + "_";
    std::vector<Path> textures;
    for (const Path& file : Files::List(Absolute(folder))) {
        const std::string name = file.filename().string();
        if (name.size() <= prefix.size()) {
            Log::Info("GetLocalTextureFileNames - Checking for {} - This file has short name: {}", username, name);
            continue;
        }
        if (!name.starts_with(prefix)) continue;
        // A further underscore means another user, whose name starts with this one's.
        const std::string rest = name.substr(prefix.size());
        // The size test refuses a bare ending: ann_.png leaves ".png", which is no longer than the
        // extension itself.
        if (rest.find('_') == rest.npos && rest != kBillboardName && rest.ends_with(kPictureExtension) &&
            rest.size() > kPictureExtension.size()) {
            // Relative again, since the other functions here add the data folder themselves.
            textures.push_back(folder / name);
        }
    }
    return textures;
}

// Joining an empty path would give the data folder itself, which exists, so an empty path has to
// stay empty.
Path Absolute(const Path& file) {
    return file.empty() ? file : Files::DataFolder() / file;
}

bool Exists(const Path& file) {
    return Files::Exists(Absolute(file));
}

std::optional<std::string> Read(const Path& file, std::uintmax_t limit) {
    std::error_code error;
    // An empty path leaves the error clear, so it returns nothing without a log line, as a missing
    // file does.
    auto bytes = file.empty() ? std::nullopt : Files::Read(Absolute(file), limit, error);
    if (error && error != std::errc::no_such_file_or_directory)
        Log::Warning("Can't read {}: {}", file.string(), error.message());
    return bytes;
}

bool Write(const Path& file, std::string_view bytes, std::error_code* error) {
    const std::string failure = WriteUnlogged(file, Absolute(file), bytes, error);
    if (!failure.empty()) Log::Error("{}", failure);
    return failure.empty();
}

// The path is where the bytes go; the file serves for the check of the name and for the message.
std::string WriteUnlogged(const Path& file, const Path& path, std::string_view bytes, std::error_code* error) {
    std::error_code cause;
    std::string failure;
    if (file.empty()) {
        cause = std::make_error_code(std::errc::invalid_argument);
        failure = "Can't write a file whose name is not a plain name.";
    } else {
        // The folder comes first, and if it cannot be made the write is not tried, so the cause
        // stays that of the folder.
        cause = Files::CreateFolder(path.parent_path());
        failure = Failure(cause, "create the folder of", file);
        if (!cause) {
            cause = Files::WriteAtomically(path, bytes);
            failure = Failure(cause, "write", file);
        }
    }
    // Assigned on success too, which clears an error left over from an earlier call.
    if (error) *error = cause;
    return failure;
}

bool Move(const Path& from, const Path& to) {
    return Succeeded(Files::Move(Absolute(from), Absolute(to)), "move", from);
}

void Remove(const Path& file) {
    // A file that is already gone is no failure and logs nothing.
    if (Exists(file)) Succeeded(Files::Remove(Absolute(file)), "delete", file);
}

void ClearTemp() {
    const Path folder = Absolute(Path(TEMP_FOLDER));
    std::error_code error;
    // The iterator is advanced with increment because ++ would throw on an error. One entry that
    // cannot be deleted has its own error and does not stop the loop; an error of the listing
    // itself does.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // A link is removed, never what it leads to.
        if (const auto failure = Files::RemoveAll(entry->path())) {
            Log::Warning("Can't delete {}: {}", entry->path().string(), failure.message());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("Can't empty {}: {}", folder.string(), error.message());
    }
}

}  // namespace wf::UserFiles
