#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/sprite.h"

namespace wf {

struct BlockColor {
    std::string Block;
    Color MapSurfaceColor;
    Color UITextColor;

    void Describe(Fields& f);
};

/// The resource "Other/BlockColorLibrary". A block without an entry warns and gives magenta.
class BlockColorLibrary {
public:
    /// Loaded on first use and kept for the run. Null, with an error, when it is missing.
    static Ptr<const BlockColorLibrary> Get();

    Color GetColor(std::string_view blockKey) const;
    Color GetUITextColor(std::string_view blockKey) const;

    void Describe(Fields& f);

private:
    const BlockColor* Find(std::string_view blockKey) const;

    std::vector<BlockColor> blockColors;
};

WF_ENUM(PathCategory, Drawing, Writing, Selfcare, Connecting);

struct MessengerSenderInfo {
    std::string NameKey;
    std::string TitleKey;
    Asset<Sprite> MessagingPicture;
    Asset<Sprite> MessagingPictureUnknown;  ///< Shown until the player has met the sender.
    wf::Color Color = wf::Color::White;

    void Describe(Fields& f);
};

struct PathCategoryInfo {
    PathCategory Category = PathCategory::Drawing;
    wf::Color Color = wf::Color::White;
    Asset<Sprite> Icon;

    void Describe(Fields& f);
};

/// A picture on a clear ground, to be shown on its colour.
struct ProfilePictureInfo {
    wf::Color Color = wf::Color::White;
    Asset<Sprite> Picture;
    Vec2 Offset{0, 0};

    void Describe(Fields& f);
};

/// The resource "Other/InterfaceLibrary".
class InterfaceLibrary {
public:
    /// Loaded on first use and kept for the run. Null, with an error, when it is missing.
    static Ptr<const InterfaceLibrary> Get();

    int SenderCount() const { return static_cast<int>(senderInfo.size()); }
    /// An index without a sender warns and gives none, or white.
    const MessengerSenderInfo* GetSenderInfo(int index) const;
    std::shared_ptr<Sprite> GetSenderProfilePicture(int index) const;
    std::optional<std::string> GetSenderNameKey(int guardian) const;
    std::optional<std::string> GetSenderTitleKey(int guardian) const;
    Color GetSenderColor(int guardian) const;

    Color GetPathCategoryColor(PathCategory category) const;
    std::shared_ptr<Sprite> GetPathCategoryIcon(PathCategory category) const;

    int ProfilePictureCount() const { return static_cast<int>(profilePictureInfo.size()); }
    /// An index without a picture gives the first.
    ProfilePictureInfo GetPlayerProfilePictureInfo(int index) const;

    void Describe(Fields& f);

private:
    const MessengerSenderInfo* FindSender(int index, std::string_view lookUp) const;

    std::vector<MessengerSenderInfo> senderInfo;
    std::vector<PathCategoryInfo> pathCategoryInfo;
    std::vector<ProfilePictureInfo> profilePictureInfo;
};

}  // namespace wf
