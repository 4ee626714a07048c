/*
 * Gives access to two resources made of lists: colours per block, and the senders, path categories
 * and profile pictures of the interface. The static `Get` of each library goes through a shared
 * `Cache`, and the lookups then search the loaded lists by key or by index. A failed lookup ends
 * in a fallback value rather than an error, so callers can draw something in any case, but they
 * have to check the library pointer itself for null.
 */
#include "gamedata/libraries/asset_libraries.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/helpers/find.h"

namespace wf {
namespace {

constexpr Color kMagenta{1, 0, 1, 1};

// Each library type has a cache of its own, as `Global` is asked for a different type. The cache
// owns the library, and callers get a plain pointer into it.
template <class Library>
struct Cache {
    std::shared_ptr<Library> cachedGet;

    const Library* Get(std::string_view path) {
        // The path matters only until a load succeeds. After a failure the pointer is still null,
        // so the next call tries again and logs again.
        if (!cachedGet) cachedGet = Resources::Load<Library>(path);
        if (!cachedGet) Log::Error("Can't load the library '{}'.", path);
        return cachedGet.get();
    }
};

}  // namespace

WF_RESOURCE(BlockColorLibrary);
WF_RESOURCE(InterfaceLibrary);

void BlockColor::Describe(Fields& f) {
    f("block", Block);
    f("mapSurfaceColor", MapSurfaceColor);
    f("uiTextColor", UITextColor);
}

void BlockColorLibrary::Describe(Fields& f) {
    f("blockColors", blockColors);
}

Ptr<const BlockColorLibrary> BlockColorLibrary::Get() {
    return Global<Cache<BlockColorLibrary>>().Get("Other/BlockColorLibrary");
}

// Both colour getters come through here, so the warning for an unknown block is written in one
// place. The result points into `blockColors` and belongs to the library.
const BlockColor* BlockColorLibrary::Find(std::string_view blockKey) const {
    const BlockColor* entry = FindBy(blockColors, &BlockColor::Block, blockKey);
    if (!entry) Log::Warning("Could not find any block color of block '{}'", blockKey);
    return entry;
}

Color BlockColorLibrary::GetColor(std::string_view blockKey) const {
    const BlockColor* entry = Find(blockKey);
    return entry ? entry->MapSurfaceColor : kMagenta;
}

Color BlockColorLibrary::GetUITextColor(std::string_view blockKey) const {
    const BlockColor* entry = Find(blockKey);
    return entry ? entry->UITextColor : kMagenta;
}

void MessengerSenderInfo::Describe(Fields& f) {
    f("nameKey", NameKey);
    f("titleKey", TitleKey);
    f("picture", MessagingPicture);
    f("pictureUnknown", MessagingPictureUnknown);
    f("color", Color);
}

void PathCategoryInfo::Describe(Fields& f) {
    f("category", Category);
    f("color", Color);
    f("icon", Icon);
}

void ProfilePictureInfo::Describe(Fields& f) {
    f("color", Color);
    f("picture", Picture);
    f("offset", Offset);
}

void InterfaceLibrary::Describe(Fields& f) {
    f("senderInfo", senderInfo);
    f("pathCategoryInfo", pathCategoryInfo);
    f("profilePictureInfo", profilePictureInfo);
}

Ptr<const InterfaceLibrary> InterfaceLibrary::Get() {
    return Global<Cache<InterfaceLibrary>>().Get("Other/InterfaceLibrary");
}

// `lookUp` serves only to name the failed lookup in the warning. With three senders the indices 0
// to 2 are valid, while -1 and 3 warn and give null.
const MessengerSenderInfo* InterfaceLibrary::FindSender(int index, std::string_view lookUp) const {
    if (index >= 0 && index < std::ssize(senderInfo)) return &senderInfo[index];
    Log::Warning("{} error for: {}", lookUp, index);
    return nullptr;
}

const MessengerSenderInfo* InterfaceLibrary::GetSenderInfo(int index) const {
    return FindSender(index, "GetSenderInfo");
}

std::shared_ptr<Sprite> InterfaceLibrary::GetSenderProfilePicture(int index) const {
    const MessengerSenderInfo* sender = FindSender(index, "GetSenderProfilePicture");
    return sender ? sender->MessagingPicture.Shared() : nullptr;
}

// The optional keeps a missing sender apart from a sender whose key is an empty string.
std::optional<std::string> InterfaceLibrary::GetSenderNameKey(int guardian) const {
    const MessengerSenderInfo* sender = FindSender(guardian, "GetGuardianNameKey");
    return sender ? std::optional(sender->NameKey) : std::nullopt;
}

std::optional<std::string> InterfaceLibrary::GetSenderTitleKey(int guardian) const {
    const MessengerSenderInfo* sender = FindSender(guardian, "GetGuardianTitleKey");
    return sender ? std::optional(sender->TitleKey) : std::nullopt;
}

Color InterfaceLibrary::GetSenderColor(int guardian) const {
    const MessengerSenderInfo* sender = FindSender(guardian, "GetGuardianColor");
    return sender ? sender->Color : Color::White;
}

// Unlike the sender lookups, a category without an entry gives its fallback without a warning:
// white here, a null icon below.
Color InterfaceLibrary::GetPathCategoryColor(PathCategory category) const {
    const PathCategoryInfo* info = FindBy(pathCategoryInfo, &PathCategoryInfo::Category, category);
    return info ? info->Color : Color::White;
}

std::shared_ptr<Sprite> InterfaceLibrary::GetPathCategoryIcon(PathCategory category) const {
    const PathCategoryInfo* info = FindBy(pathCategoryInfo, &PathCategoryInfo::Category, category);
    return info ? info->Icon.Shared() : nullptr;
}

ProfilePictureInfo InterfaceLibrary::GetPlayerProfilePictureInfo(int index) const {
    // The fallback index 0 needs at least one element, so the empty list is handled first and
    // gives a default entry: white, with no offset.
    if (profilePictureInfo.empty()) return {};
    // With four pictures, index 3 gives the fourth, while 4 and -1 both give the first.
    return profilePictureInfo[index >= 0 && index < ProfilePictureCount() ? index : 0];
}

}  // namespace wf
