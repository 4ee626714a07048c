#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "framework/core/command.h"

namespace wf {

class Fields;
class LanguageStatus;
struct GameStateModel;

WF_ENUM(ContentType, UNSET = 0, PREROLL = 10, TITLE = 11, STENCIL = 31, STICKER = 32);
WF_ENUM(IdentifierType, UNSET, LOCALE, BRAND);
/// Each name is the brand code, or the language in lower case, that activates its items.
WF_ENUM(ContentIdentifier, UNSET = 0, dutch = 100, orrinvale = 200, tumblequay = 201);

/// Something that a partner's edition adds to the game: a resource in the folder "BrandedContent".
struct BrandedContentItem {
    ContentType Type = ContentType::UNSET;
    IdentifierType ActivatedBy = IdentifierType::UNSET;
    ContentIdentifier Identifier = ContentIdentifier::UNSET;
    /// Resource paths: of a view template for a pre-roll, otherwise of sprites.
    std::vector<std::string> Content;

    void Describe(Fields& f);
};

/// Whether some partner's edition, active or not, gives the sticker or stencil of that picture.
bool IsBrandGift(std::string_view spriteName);

/// The items that are active now.
class BrandedContentStatus {
public:
    using Item = std::shared_ptr<const BrandedContentItem>;

    // The active codes are in the key-value store, so they are known before any game is loaded.
    static bool IsBrandCodeActive(std::string_view code);
    static void SetBrandCodes(const std::vector<std::string>& codes);

    void Add(Item item);
    void ClearAllItems() { items.clear(); }

    bool IsContentOfTypeAvailable(ContentType type) const { return !GetItemsOfType(type).empty(); }
    std::vector<Item> GetItemsOfType(ContentType type) const;
    /// The first such item, or null.
    Item GetItemOfBrandOfType(ContentType type, ContentIdentifier identifier) const;

private:
    std::vector<Item> items;
};

/// Works out the active items afresh, from the active codes and the language.
class CheckForBrandedContentCommand : public Command {
    Inject<BrandedContentStatus> brandedContentStatus{this, "brandedContentStatus"};
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};

    void Execute() override;
};

class SetActiveBrandCodesFromGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

}  // namespace wf
