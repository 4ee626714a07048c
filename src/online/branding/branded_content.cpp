/*
 * Decides which partner items are active and answers questions about them. The active codes are
 * one string in the preferences, written from the game state's list; an item is active when its
 * identifier is among them or equals the current language, depending on its kind.
 * CheckForBrandedContentCommand rebuilds the item list from the resources, so BrandedContentStatus
 * reflects a change of codes or language only after that has run again.
 */
#include "online/branding/branded_content.h"

#include "engine/core/resources.h"
#include "engine/core/utf8.h"
#include "engine/platform/preferences.h"
#include "framework/helpers/list_helper.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

constexpr std::string_view kBrandCodeKey = "brandCodes";
// Follows each code, the last one included: "dutch" and "orrinvale" are stored as
// "dutch|orrinvale|".
constexpr std::string_view kCodeEnd = "|";

bool IsActive(const BrandedContentItem& item, std::string_view language) {
    const std::string name = ToText(item.Identifier);
    if (item.ActivatedBy == IdentifierType::BRAND) return BrandedContentStatus::IsBrandCodeActive(name);
    // A current language of "Dutch" is lowered to "dutch", which equals the identifier's name, so
    // the item is active. An item whose kind is UNSET is never active.
    return item.ActivatedBy == IdentifierType::LOCALE && name == Utf8::ToLower(language);
}

}  // namespace

WF_RESOURCE(BrandedContentItem);

void BrandedContentItem::Describe(Fields& f) {
    f("contentType", Type);
    f("identifierType", ActivatedBy);
    f("identifier", Identifier);
    f("content", Content);
}

bool BrandedContentStatus::IsBrandCodeActive(std::string_view code) {
    const std::string codes = Preferences::GetString(kBrandCodeKey);
    return std::ranges::count(SplitWords(codes, kCodeEnd), code) > 0;
}

// Replaces the whole set, so a code that is absent from the list stops being active.
void BrandedContentStatus::SetBrandCodes(const std::vector<std::string>& codes) {
    std::string stored;
    for (const std::string& code : codes) stored.append(code).append(kCodeEnd);
    Preferences::SetString(kBrandCodeKey, stored);
}

void BrandedContentStatus::Add(Item item) {
    ListHelper::AddDistinct(items, item);
}

std::vector<BrandedContentStatus::Item> BrandedContentStatus::GetItemsOfType(ContentType type) const {
    // Filters a copy, which leaves the shared list whole and keeps the caller's items alive even
    // if the list is cleared meanwhile.
    std::vector<Item> found = items;
    std::erase_if(found, [type](const Item& item) { return item->Type != type; });
    return found;
}

BrandedContentStatus::Item BrandedContentStatus::GetItemOfBrandOfType(ContentType type,
                                                                      ContentIdentifier identifier) const {
    for (const Item& item : items) {
        if (item->Type == type && item->Identifier == identifier) return item;
    }
    return nullptr;
}

bool IsBrandGift(std::string_view spriteName) {
    for (const std::string& path : Resources::List<BrandedContentItem>("BrandedContent")) {
        const auto item = Resources::Load<BrandedContentItem>(path);
        if (!item || (item->Type != ContentType::STICKER && item->Type != ContentType::STENCIL)) continue;
        for (const std::string& content : item->Content) {
            // Compares what follows the last slash: "Brand/Hat" gives "Hat". Without a slash rfind
            // returns npos, npos + 1 wraps round to 0, and the whole path is compared.
            if (std::string_view(content).substr(content.rfind('/') + 1) == spriteName) return true;
        }
    }
    return false;
}

void CheckForBrandedContentCommand::Execute() {
    // Emptied first, so that items whose code or language is no longer active drop out.
    brandedContentStatus->ClearAllItems();
    for (const std::string& path : Resources::List<BrandedContentItem>("BrandedContent")) {
        const auto item = Resources::Load<BrandedContentItem>(path);
        if (item && IsActive(*item, languageStatus->CurrentLanguage())) brandedContentStatus->Add(item);
    }
}

void SetActiveBrandCodesFromGameStateCommand::Execute() {
    BrandedContentStatus::SetBrandCodes(gameStateRef->Get()->BrandCodes);
}

}  // namespace wf
