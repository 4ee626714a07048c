/*
 * Keeps pictures as PNG files named by an identifier, and hands them back as a decoded picture or
 * as Base64. GenerateFilePath turns an identifier into a relative path, and ReadBytes is the
 * shared way in for both loading functions. Storing, loading and deleting work on the permanent
 * folder. Downloads wait in the temporary one until MakeTempTexturesLocal moves them over, and
 * BindGuestTexturesToUser renames a guest's files once the user's name is known.
 */
#include "graffiti/surface/persistent_texture_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/crypto.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/session_info.h"

namespace wf::PersistentTextureHelper {
namespace {

// A file that is not there gives none without a log entry, while an empty identifier and an empty
// or unreadable file are logged.
std::optional<std::string> ReadBytes(std::string_view identifier) {
    if (identifier.empty()) {
        Log::Error("Load Texture Error: identifier null or empty");
        return std::nullopt;
    }
    const Path file = GenerateFilePath(identifier, false);
    if (!UserFiles::Exists(file)) return std::nullopt;

    std::optional<std::string> bytes = Files::Read(UserFiles::Absolute(file));
    if (bytes && !bytes->empty()) return bytes;
    Log::Error("Load Texture Error: bytes null or empty after loading path: {}", UserFiles::Absolute(file).string());
    return std::nullopt;
}

}  // namespace

Path GetTexturePath(bool temp) {
    return temp ? Path(UserFiles::TEMP_FOLDER) / UserFiles::TEXTURE_FOLDER : Path(UserFiles::TEXTURE_FOLDER);
}

Path GenerateFilePath(std::string_view identifier, bool temp) {
    if (!Files::IsSafeName(identifier)) return {};
    return GetTexturePath(temp) / std::string(identifier).append(FILE_EXTENSION);
}

void CreateDirectoriesIfNeeded() {
    // A failure on one folder is logged and does not keep the other from being created.
    for (const bool temp : {false, true}) {
        const Path folder = UserFiles::Absolute(GetTexturePath(temp));
        if (const auto error = Files::CreateFolder(folder)) {
            Log::Error("Can't create {}: {}", folder.string(), error.message());
        }
    }
}

bool StoreTexture2D(const Picture& picture, std::string_view identifier) {
    if (identifier.empty()) {
        Log::Error("StoreRenderTexture Error: identifier null or empty");
        return false;
    }
    const std::string bytes = picture.EncodePng(PictureChannels::Rgb);
    // The empty encoding is caught before the write, so a failed encode does not touch the file
    // stored earlier.
    if (bytes.empty()) {
        Log::Error("StoreRenderTexture Error: RenderTexture = null");
        return false;
    }
    return UserFiles::Write(GenerateFilePath(identifier, false), bytes);
}

std::optional<Picture> LoadTexture2D(std::string_view identifier) {
    const std::optional<std::string> bytes = ReadBytes(identifier);
    if (!bytes) return std::nullopt;

    std::string error;
    std::optional<Picture> picture = Picture::Decode(*bytes, &error);
    if (!picture) Log::Error("Load Texture Error: can't decode {}: {}", identifier, error);
    return picture;
}

std::optional<std::string> LoadTextureForAnalytics(std::string_view identifier) {
    // The bytes are not decoded first, so a damaged but non-empty file is still handed over.
    const std::optional<std::string> bytes = ReadBytes(identifier);
    if (!bytes) return std::nullopt;
    return Base64::Encode(*bytes);
}

void DeleteTexture2D(std::string_view identifier) {
    UserFiles::Remove(GenerateFilePath(identifier, false));
}

void BindGuestTexturesToUser(std::string_view username) {
    for (const Path& file : UserFiles::ListTextures(SessionInfo::GUEST_USERNAME, false)) {
        // Swaps just the leading name and keeps the rest: if the guest were called guest, guest_7
        // would become ann_7 for the user ann. This relies on the listed files starting with the
        // guest's name.
        const std::string identifier = file.stem().string().replace(0, SessionInfo::GUEST_USERNAME.size(), username);
        const Path target = GenerateFilePath(identifier, false);
        // A name that the path guard refuses gives an empty target, and the guest's file then
        // stays where it is.
        if (!target.empty() && !UserFiles::Exists(target)) UserFiles::Move(file, target);
    }
}

void MakeTempTexturesLocal(std::string_view username) {
    CreateDirectoriesIfNeeded();
    // The old files go last, so that an interruption leaves no wall bare.
    std::vector<Path> outdated = UserFiles::ListTextures(username, false);
    for (const Path& file : UserFiles::ListTextures(username, true)) {
        const Path target = GetTexturePath(false) / file.filename();
        UserFiles::Move(file, target);
        // A file that was just replaced must leave the list, or the loop below would delete the
        // download. With a and b stored and b and c downloaded, b is replaced, c is added and a is
        // removed. The match is by equal paths, so both must be written relative to the data
        // folder.
        std::erase(outdated, target);
    }
    for (const Path& file : outdated) UserFiles::Remove(file);
}

}  // namespace wf::PersistentTextureHelper
