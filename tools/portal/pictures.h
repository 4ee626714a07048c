#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wf::portal {

/// The pictures of posts and billboards, as JPEG files, and of shared walls, as PNG files, in a folder beside the
/// database.
class Pictures {
public:
    /// Creates the folder when it is missing.
    explicit Pictures(std::filesystem::path folder);

    /// Readers see the earlier bytes or these, never a part. Throws std::runtime_error when it cannot write.
    void Store(const std::string& name, std::string_view bytes) const;
    /// None when the file is missing or cannot be read.
    std::optional<std::string> Read(const std::string& name) const;
    void Remove(const std::string& name) const;

private:
    std::filesystem::path folder;
};

/// The name of a post's picture file.
std::string PostPicture(std::int64_t postId);
std::string BillboardPicture(std::int64_t billboardId);
std::string WallPicture(const std::string& sessionCode);

/// Throws a Refusal unless the bytes are one whole, undamaged baseline or progressive JPEG file of exactly that size
/// and no longer than `maxBytes`. The size is read before anything is decoded, so an enormous picture costs nothing.
void RequireJpeg(std::string_view bytes, int width, int height, std::size_t maxBytes);

/// Throws a Refusal unless the bytes are one whole, undamaged PNG file no longer than `maxBytes`, whose sides are each
/// a power of two from `minSide` to `maxSide`. The size is read before anything is decoded.
void RequirePng(std::string_view bytes, int minSide, int maxSide, std::size_t maxBytes);

}  // namespace wf::portal
