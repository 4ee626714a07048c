/*
 * Checks how texts are chosen, filled in and prepared for drawing. Most tests call Start, which
 * runs the language and loading commands for a device locale and hands back the loaded model to
 * query. The date, placeholder and legacy layout helpers are free functions fed with literals or
 * with the model's texts. The last test closes the circle: it converts text for the Hinglish font
 * and reads back the Unicode its glyphs stand for.
 */
#include "engine/core/resources.h"
#include "engine/core/utf8.h"
#include "engine/platform/device.h"
#include "engine/text/font.h"
#include "gamedata/game_data_test.h"
#include "gamedata/localization/date_text.h"
#include "gamedata/localization/hinglish.h"
#include "gamedata/localization/localization_commands.h"
#include "gamedata/localization/localization_model.h"

namespace wf {
namespace {

using testing::ElementsAre;

class LocalizationTest : public GameDataTest {
public:
    // The locale has to be in place before the status command runs, since the current language
    // follows from it. A failed load is reported as a test failure here, before the model is used.
    LocalizationModel& Start(const std::string& locale) {
        Device::Facts().Locale = locale;
        Run<SetLanguageStatusCommand>();
        EXPECT_TRUE(Run<LoadLocalizationCommand>());
        return *Holder<LocalizationModel>().Get();
    }

    /// The Unicode that a font shapes for the text.
    static std::string AsDrawn(std::string_view text) {
        std::string drawn;
        for (const auto& c : Resources::Load<Font>("Fonts/Hinglish")->MapGlyphs(ParsePlainText(text))) {
            Utf8::Append(drawn, c.Code);
        }
        return drawn;
    }
};

// "ja_JP" and the empty locale match no language and end at English, while "nl-en" contains two
// codes and gives Dutch. An override beats the device: "nl_NL" then yields the German word.
TEST_F(LocalizationTest, TheLastMatchingLocaleCodeWinsUnlessOverridden) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "Portuguese"}, {"hi_IN", "Hinglish"}, {"ja_JP", "English"}, {"nl-en", "Dutch"}, {"", "English"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(Start(locale).CurrentLanguage(), language);
    Languages::SetOverrideLanguage("German");
    EXPECT_EQ(Start("nl_NL").GetText("cancel"), "Abbrechen");
}

TEST_F(LocalizationTest, OnlyAnEmptyTranslationFallsBack) {
    LocalizationModel& model = Start("es");
    model.LocalizationMaps = {{"empty", {{"English", "a, b,"}, {"Spanish", ""}}},
                              {"missing", {{"English", "Hello"}}},
                              {"orphan", {{"Spanish", ""}}}};
    // Spanish is present but empty, so the English "a, b," is used. Splitting trims the space
    // before "b" and keeps the empty piece after the last comma.
    EXPECT_THAT(model.GetTextSeperated("empty", ','), ElementsAre("a", "b", ""));
    // With no Spanish entry at all there is no fallback, although English exists; naming English
    // as the language finds it.
    EXPECT_EQ(model.GetText("missing"), "*key not found");
    EXPECT_EQ(model.GetText("missing", true, "English"), "Hello");
    EXPECT_EQ(model.GetText("unknown"), "*key not found");
    // An empty text without an English one to fall back on stays empty and is not reported as a
    // missing key.
    EXPECT_EQ(model.GetText("orphan"), "");
}

TEST_F(LocalizationTest, MalformedTextsEndTheChainWithAnError) {
    Resources::Provide("Localization/localization.xml", "<LocalizationModel>");
    EXPECT_FALSE(Run<LoadLocalizationCommand>());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LocalizationTest, PlaceholdersAreFilledOnceAndOtherBracesStay) {
    // {0} brings in the text "{1}", which must not be filled in turn. {2} has no argument, and
    // {x}, {0:D} and the lone brace are no plain numbers in braces, so they stay as written.
    EXPECT_EQ(FillPlaceholders("{1}{0} {2} {x} {0:D} {", {"{1}", "b"}), "b{1} {2} {x} {0:D} {");
}

TEST_F(LocalizationTest, LongDatesWriteTheFirstOfAMonthAsTheLanguageDoes) {
    const DateTime first{std::chrono::local_days(std::chrono::year(2027) / 1 / 1)};
    const struct {
        const char *locale, *first, *second;
    } cases[] = {{"en_US", "1 January 2027", "2 January 2027"},
                 {"fr_FR", "1er janvier 2027", "2 janvier 2027"},
                 {"pt_BR", "1º de janeiro de 2027", "2 de janeiro de 2027"},
                 {"de_DE", "1. Januar 2027", "2. Januar 2027"}};
    for (const auto& [locale, onTheFirst, onTheSecond] : cases) {
        const LocalizationModel& model = Start(locale);
        // Takes the three patterns from the model of the current round, so the same two days are
        // written by each language's own rules.
        const auto longDate = [&](DateTime day) {
            return LongDateText(model.GetText(MONTH_NAMES_KEY), model.GetText(LONG_DATE_KEY),
                                model.GetText(FIRST_DAY_KEY), day);
        };
        EXPECT_EQ(longDate(first), onTheFirst);
        EXPECT_EQ(longDate(first + std::chrono::days(1)), onTheSecond);
    }
}

TEST_F(LocalizationTest, DevanagariBecomesTheLegacyLayout) {
    // The short i sign is typed before its whole cluster, so "स्कि" becomes f, then L and d. An r
    // that opens a cluster moves behind it as Z, past a vowel sign too, as in 'kekZ. Signs with no
    // letter to attach to stay where they are, and quotes alternate between opening and closing.
    const std::pair<const char*, const char*> cases[] = {
        {"कि", "fd"},      {"स्कि", "fLd"},      {"कि स्कि", "fd fLd"}, {"कर्म", "deZ"},  {"कर्म शर्मा", "deZ 'kekZ"},
        {"िक", "िd"},      {"्कि", "~fd"},       {"कर्", "dj~"},        {"'''", "^*^"},  {"\u095C", "M+"},
        {"ड\u093C", "M+"}, {"ड\u093Cि", "fM+"}, {"\u095B", "t+"},     {"ज़्या", "T+;k"}, {"फ़ि", "fQ+"},
        {"", ""}};
    for (const auto& [unicode, legacy] : cases) EXPECT_EQ(UnicodeToKrutidev::UnicodeToKrutiDev(unicode), legacy);
}

TEST_F(LocalizationTest, TheHinglishFontDrawsWhatWasWritten) {
    for (const char* text : {"आर्थिक स्थिति", "कृपया प्रतीक्षा करें।", "चैन, चौक और श्री", "ऊर्जा पूर्ण ऊर्ध्व राष्ट्र", "पीढ़ियों १२३",
                             "ऑनलाइन ईमेल शुरू", "<b>Pixwell</b> में {0} दिन?"}) {
        EXPECT_EQ(AsDrawn(ToHinglishFontText(text)), text);
    }

    // Letters with a nukta are drawn as the letter followed by its sign, however the text spells them.
    const auto decomposed = [](std::string_view text) {
        std::u32string letters;
        for (const char32_t c : Utf8::Decode(text)) {
            constexpr std::u32string_view kBases = U"कखगजडढफय";
            if (c >= U'\u0958' && c <= U'\u095F') {
                // The bases stand in code point order, so the offset picks the letter: U+095B is 3
                // past U+0958 and gives ज.
                letters += kBases[c - U'\u0958'];
                letters += U'\u093C';
            } else {
                letters += c;
            }
        }
        return Utf8::Encode(letters);
    };
    EXPECT_EQ(AsDrawn(ToHinglishFontText("ज़िंदगी, फ़ोटो, ख़ुशी, ज़्यादा")),
              "ज\u093Cिंदगी, फ\u093Cोटो, ख\u093Cुशी, ज\u093C्यादा");
    const LocalizationModel& model = Start("hi_IN");
    // Shows that the default call really converts; otherwise the loop below would compare texts
    // that never went through the conversion.
    EXPECT_NE(model.GetText("yes"), model.GetText("yes", false));
    for (const LocalizationMap& map : model.LocalizationMaps) {
        EXPECT_EQ(AsDrawn(model.GetText(map.Key)), decomposed(model.GetText(map.Key, false))) << map.Key;
    }
}

}  // namespace
}  // namespace wf
