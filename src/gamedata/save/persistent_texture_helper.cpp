#include "gamedata/save/persistent_texture_helper.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/net/crypto.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/session_info.h"

namespace wf::PersistentTextureHelper {
namespace {

std::atomic<int> storesInBackground{0};

/// Counts a store in the background down once it has written its files, or failed to.
struct Landing {
    Landing() = default;
    Landing(const Landing&) = delete;
    Landing& operator=(const Landing&) = delete;
    ~Landing() { --storesInBackground; }
};

std::optional<std::string> ReadBytes(std::string_view identifier) {
    if (identifier.empty()) {
        Log::Error("Load Texture Error: identifier null or empty");
        return std::nullopt;
    }
    const Path file = GenerateFilePath(identifier, false);
    if (!UserFiles::Exists(file)) return std::nullopt;

    std::optional<std::string> bytes = UserFiles::Read(file, UserFiles::MAX_PICTURE_BYTES);
    if (bytes && !bytes->empty()) return bytes;
    Log::Error("Load Texture Error: bytes null or empty after loading path: {}", UserFiles::Absolute(file).string());
    return std::nullopt;
}

/// Where a picture goes, found on the game's thread, or why it cannot go anywhere.
struct Destination {
    Picture Image;
    Path File;
    Path Absolute;
    std::string Failure;
};

std::vector<Destination> Resolve(std::vector<TextureToStore> textures) {
    std::vector<Destination> destinations;
    for (TextureToStore& texture : textures) {
        Destination& destination = destinations.emplace_back(Destination{.Image = std::move(texture.Image)});
        if (texture.Identifier.empty()) {
            destination.Failure = "StoreRenderTexture Error: identifier null or empty";
        } else {
            destination.File = GenerateFilePath(texture.Identifier, false);
            destination.Absolute = UserFiles::Absolute(destination.File);
        }
    }
    return destinations;
}

// Touches no global and logs nothing, so it may run on any thread. Nothing thrown gets out of a store.
std::string Write(const std::vector<Destination>& destinations) {
    for (const Destination& destination : destinations) {
        if (!destination.Failure.empty()) return destination.Failure;
        try {
            const std::string bytes = destination.Image.EncodePng(PictureChannels::Rgb);
            if (bytes.empty()) return "StoreRenderTexture Error: RenderTexture = null";
            const std::string failure = UserFiles::WriteUnlogged(destination.File, destination.Absolute, bytes);
            if (!failure.empty()) return failure;
        } catch (const std::exception& exception) {
            return fmt::format("Can't store {}: {}", destination.File.string(), exception.what());
        }
    }
    return {};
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
    for (const bool temp : {false, true}) {
        const Path folder = UserFiles::Absolute(GetTexturePath(temp));
        if (const auto error = Files::CreateFolder(folder)) {
            Log::Error("Can't create {}: {}", folder.string(), error.message());
        }
    }
}

bool StoreTexture2D(const Picture& picture, std::string_view identifier) {
    return StoreTextures({{picture, std::string(identifier)}});
}

bool StoreTextures(std::vector<TextureToStore> textures) {
    const std::string failure = Write(Resolve(std::move(textures)));
    if (!failure.empty()) Log::Error("{}", failure);
    return failure.empty();
}

std::future<std::string> StoreTexturesInBackground(std::vector<TextureToStore> textures) {
    auto destinations = std::make_shared<const std::vector<Destination>>(Resolve(std::move(textures)));
    ++storesInBackground;
    try {
        return std::async(std::launch::async, [destinations] {
            const Landing landing;
            return Write(*destinations);
        });
    } catch (const std::system_error&) {
        --storesInBackground;
        // Without a thread to spare, the files are written at once.
        std::promise<std::string> written;
        written.set_value(Write(*destinations));
        return written.get_future();
    }
}

bool IsStoringInBackground() {
    return storesInBackground > 0;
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
    const std::optional<std::string> bytes = ReadBytes(identifier);
    if (!bytes) return std::nullopt;
    return Base64::Encode(*bytes);
}

void DeleteTexture2D(std::string_view identifier) {
    UserFiles::Remove(GenerateFilePath(identifier, false));
}

void BindGuestTexturesToUser(std::string_view username) {
    for (const Path& file : UserFiles::ListTextures(SessionInfo::GUEST_USERNAME, false)) {
        const std::string identifier = file.stem().string().replace(0, SessionInfo::GUEST_USERNAME.size(), username);
        const Path target = GenerateFilePath(identifier, false);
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
        std::erase(outdated, target);
    }
    for (const Path& file : outdated) UserFiles::Remove(file);
}

}  // namespace wf::PersistentTextureHelper
