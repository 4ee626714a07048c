/*
 * Looks up journal pages by key and gives their texts in the library's current language, or, for
 * titles, in one the caller names. The text getters all go through FindPage, which logs an unknown
 * key, and turn its null into an empty optional. Asterisks in a short question mark the words to
 * highlight and become rich text tags on request.
 */
#include "gamedata/libraries/page_libraries.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/helpers/find.h"

namespace wf {
namespace {

constexpr char HIGHLIGHT_WORD_CHAR = '*';

// Each asterisk flips between opening and closing: in "a *b* c" the first puts the size and colour
// tags before b, and the second closes them after it, colour first. Going byte by byte suits
// UTF-8, since no multibyte character contains the asterisk's byte.
std::string Highlight(std::string_view text, int size, std::string_view color) {
    std::string richText;
    bool isOpen = false;
    for (const char c : text) {
        if (c != HIGHLIGHT_WORD_CHAR) {
            richText += c;
            continue;
        }
        isOpen = !isOpen;
        richText += isOpen ? fmt::format("<size={}><color={}>", size, color) : "</color></size>";
    }
    return std::string(Utf8::Trim(richText));
}

}  // namespace

void PageMetaLibraryModel::Describe(Fields& f) {
    f("PageMetaModels", PageMetaModels);
}

const PageMetaModel* PageMetaLibraryModel::FindPage(std::string_view pageKey) const {
    const PageMetaModel* page = FindBy(PageMetaModels, &PageMetaModel::PageKey, pageKey);
    if (!page) Log::Error("Can't find page meta model with key '{}'.", pageKey);
    return page;
}

std::optional<std::string> PageMetaLibraryModel::GetQuestion(std::string_view pageKey) const {
    const PageMetaModel* page = FindPage(pageKey);
    if (!page) return std::nullopt;
    return page->Question.GetTranslation(GetLanguage());
}

std::optional<std::string> PageMetaLibraryModel::GetTitle(std::string_view pageKey,
                                                          std::string_view overrideLanguage) const {
    const PageMetaModel* page = FindPage(pageKey);
    if (!page) return std::nullopt;
    // An empty override means that none was given, so the library's own language applies.
    return page->Title.GetTranslation(overrideLanguage.empty() ? GetLanguage() : overrideLanguage);
}

std::optional<std::string> PageMetaLibraryModel::GetShortQuestion(std::string_view pageKey, bool convertToRichText,
                                                                  int highlightedSize,
                                                                  std::string_view highlightedColor) const {
    const PageMetaModel* page = FindPage(pageKey);
    if (!page) return std::nullopt;
    const std::string text = page->ShortQuestion.GetTranslation(GetLanguage());
    return convertToRichText ? Highlight(text, highlightedSize, highlightedColor) : text;
}

void PageLocatorModel::Describe(Fields& f) {
    f("@PageKey", PageKey);
    f("@AreaId", AreaId);
    f("@StraferPosition", StraferPosition);
}

void PageLocatorLibraryModel::Describe(Fields& f) {
    f("PageLocatorData", PageLocatorData);
}

}  // namespace wf
