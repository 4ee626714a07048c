#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/files.h"
#include "engine/render/picture.h"

/// The PNG files in the data folder's "Textures". An identifier is a file's name without the extension, and must be a
/// plain name (`UserFiles::IsPlainName`): every operation refuses any other, with an error, and touches no file.
/// Failures are logged; `UserFiles::ListTextures` lists a user's files.
namespace wf::PersistentTextureHelper {

inline constexpr std::string_view FILE_EXTENSION = ".png";

/// Relative to the data folder. With `temp`, the place where downloads land.
Path GetTexturePath(bool temp);
/// Relative to the data folder; empty for an identifier that is not a plain name.
Path GenerateFilePath(std::string_view identifier, bool temp);
void CreateDirectoriesIfNeeded();

/// Writes the colours without alpha. After a failure the old file is still whole. Every store tells `StorageHealth`
/// how it went.
bool StoreTexture2D(const Picture& picture, std::string_view identifier);

struct TextureToStore {
    Picture Image;
    std::string Identifier;
};
/// Stores each in turn as `StoreTexture2D` does, and stops at the first that fails.
bool StoreTextures(std::vector<TextureToStore> textures);

/// What went wrong in a store, with its cause; an empty failure when every file was written.
struct StoreOutcome {
    std::string Failure;
    std::error_code Error;
};
/// The same, but encoded and written on a thread of its own, while the caller goes on. The caller hands the outcome
/// to `Report` on the game's thread. Two stores of the same files must not overlap: the older could land last.
std::future<StoreOutcome> StoreTexturesInBackground(std::vector<TextureToStore> textures);
/// Logs a failed store and tells `StorageHealth` how it went. True when it succeeded.
bool Report(const StoreOutcome& outcome);
/// Whether a store in the background has not yet written its files. A player that steps the clock paces its frames
/// meanwhile, since the game waits for the files frame by frame.
bool IsStoringInBackground();
/// None for a file that cannot be read or decoded and, in silence, for one that is not there. A file that is there but
/// cannot be read is put aside under a name that nothing writes to or deletes, and `StorageHealth` hears of it; if even
/// that fails, stores refuse to replace it for as long as the game runs.
std::optional<Picture> LoadTexture2D(std::string_view identifier);
/// A load whose decoding happens on a thread of its own. The file is read at once; `Settle` takes the outcome on the
/// game's thread.
struct LoadInBackground {
    std::string Identifier;
    std::future<std::optional<Picture>> Decoded;
    /// Why the picture could not be decoded; set only once the future is ready.
    std::shared_ptr<std::string> Problem;

    bool IsReady() const;
};
/// An empty `Decoded` when there is no readable file.
LoadInBackground LoadTextureInBackground(std::string_view identifier);
/// As `LoadTexture2D` would end: a file that could not be decoded is put aside.
std::optional<Picture> Settle(LoadInBackground& load);
/// The file's bytes in Base64.
std::optional<std::string> LoadTextureForAnalytics(std::string_view identifier);
void DeleteTexture2D(std::string_view identifier);

/// Hands the guest's files to the user. Where the user has one already, both stay.
void BindGuestTexturesToUser(std::string_view username);
/// Replaces the user's files by the downloaded ones.
void MakeTempTexturesLocal(std::string_view username);

}  // namespace wf::PersistentTextureHelper
