#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/render/picture.h"

/// The PNG files in the data folder's "Textures". An identifier is a file's name without the extension. Failures are
/// logged; `UserFiles::ListTextures` lists a user's files.
namespace wf::PersistentTextureHelper {

inline constexpr std::string_view FILE_EXTENSION = ".png";

/// Relative to the data folder. With `temp`, the place where downloads land.
Path GetTexturePath(bool temp);
/// Relative to the data folder; empty for an identifier that the path guard refuses.
Path GenerateFilePath(std::string_view identifier, bool temp);
void CreateDirectoriesIfNeeded();

/// Writes the colours without alpha. After a failure the old file is still whole.
bool StoreTexture2D(const Picture& picture, std::string_view identifier);
/// None for a file that cannot be read or decoded and, in silence, for one that is not there.
std::optional<Picture> LoadTexture2D(std::string_view identifier);
/// The file's bytes in Base64.
std::optional<std::string> LoadTextureForAnalytics(std::string_view identifier);
void DeleteTexture2D(std::string_view identifier);

/// Hands the guest's files to the user. Where the user has one already, both stay.
void BindGuestTexturesToUser(std::string_view username);
/// Replaces the user's files by the downloaded ones.
void MakeTempTexturesLocal(std::string_view username);

}  // namespace wf::PersistentTextureHelper
