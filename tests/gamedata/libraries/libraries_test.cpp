/*
 * Checks how the libraries are loaded, looked up and made from spreadsheet tables. The loading
 * tests run a command through Run and read its result from Holder, and a broken file is put in
 * place with Resources::Provide before the command that reads it. The table tests turn JSON into
 * XML and mostly read that XML into a library, so both the converter and the reader are covered.
 * Lookups with bad keys are expected to give a fallback or nothing, in some cases with a logged
 * message.
 */
#include "engine/core/resources.h"
#include "gamedata/game_data_test.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/libraries/credits_model.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/library_commands.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/libraries/question_library.h"
#include "gamedata/libraries/sheet_import.h"
#include "gamedata/session/session_info.h"

namespace wf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LibrariesTest : public GameDataTest {
public:
    // Returns a copy, because the object that was read dies with its smart pointer at the end of
    // the statement. A table that the converter refuses throws at value().
    template <class Library>
    static Library Import(DictionaryType type, std::string_view table) {
        return *Ptr(SerializeHelper::DeserializeString<Library>(SheetImport::Convert(type, table).value()).get());
    }
};

TEST_F(LibrariesTest, TheBuiltInLibrariesLoadWithinOneDispatchAndFollowTheLanguage) {
    // Run is true only when the chain went on within the dispatch, so a loader that finished later
    // would fail here. The first failure skips the remaining loads.
    EXPECT_TRUE(Run<LoadQuestionLibraryCommand>() && Run<LoadDialogLibraryCommand>() &&
                Run<LoadWisdomDialogLibraryCommand>() && Run<LoadExerciseDialogLibraryCommand>() &&
                Run<LoadQuestDialogLibraryCommand>() && Run<LoadQuestMetaLibraryCommand>() &&
                Run<LoadCreditsCommand>());
    EXPECT_TRUE(Holder<WisdomDialogLibraryModel>().Get()->IsQuestion("pigeon-question"));

    const auto exercises = Holder<ExerciseDialogLibraryModel>().Get();
    EXPECT_EQ(exercises->GetBefore("Breathing", 5)->ExerciseKey, "breathing-before-1");
    EXPECT_EQ(exercises->GetAfter("Imagination", 7)->ExerciseKey, "imagination-after-0");

    const auto dialogs = Holder<DialogLibraryModel>().Get();
    const auto english = dialogs->GetSentenceText("h01", 0);
    EXPECT_TRUE(english && dialogs->GetGreeting("h01"));
    root->Resolve<LanguageStatus>()->SetCurrentLanguage("Italian");
    // The library is not loaded again after the switch, so the language is looked up at each call.
    // A sentence without an Italian text falls back to English, while a greeting gives nothing.
    EXPECT_EQ(dialogs->GetSentenceText("h01", 0), english);
    EXPECT_FALSE(dialogs->GetGreeting("h01"));
    EXPECT_EQ(Holder<QuestionLibraryModel>().Get()->GetQuestion("need"),
              "Question translation not found for key 'need'.");
}

TEST_F(LibrariesTest, ABrokenLibraryEndsTheChainUnlessTheGameCanDoWithoutIt) {
    // Well-formed XML with the root of another library still counts as broken, and this loader
    // then ends the chain.
    Resources::Provide("Dialogs/wisdom-dialog-library.xml", "<DialogLibraryModel/>");
    EXPECT_FALSE(Run<LoadWisdomDialogLibraryCommand>());
    EXPECT_THAT(TakeErrors(), Contains("Failed to load wisdom dialog library."));

    // The unclosed element makes the file unreadable, yet the chain goes on, as it does for the
    // page library below: these failures are only logged.
    Resources::Provide("Credits/credits.xml", "<CreditsModel>");
    EXPECT_TRUE(Run<LoadCreditsCommand>());
    EXPECT_THAT(TakeErrors(), Contains("Loading credits model failed."));

    Resources::Provide("Pages/page-locator-library.xml", "");
    EXPECT_TRUE(Run<LoadQuestionMetaLibraryCommand>());
    EXPECT_THAT(TakeErrors(), Contains("Failed to load page meta library."));
}

TEST_F(LibrariesTest, TheNewPromptsFlagChoosesThePageLibrary) {
    Run<LoadQuestionMetaLibraryCommand>();
    const auto oldQuestion = Holder<PageMetaLibraryModel>().Get()->GetQuestion("lantern");
    SessionInfo::SetNewPrompts(true);
    // The flag is read while loading, so the library has to be loaded again. The same key with
    // another text shows that another library was chosen.
    Run<LoadQuestionMetaLibraryCommand>();
    EXPECT_NE(Holder<PageMetaLibraryModel>().Get()->GetQuestion("lantern"), oldQuestion);
}

TEST_F(LibrariesTest, SheetRowsInARunMakeOneDialog) {
    const auto library = Import<DialogLibraryModel>(DictionaryType::Dialogs, R"([
        {"DialogKey": "a", "GreetingEnglish": "Hi", "SentenceEnglish": "One\n\"two\"", "Icon": "sun"},
        {"DialogKey": "// note"},
        {"DialogKey": "a", "GreetingEnglish": "Ignored", "SentenceEnglish": 3, "Question": "x"},
        {"DialogKey": "b"}, {"DialogKey": "a"}])");
    // The three are a, b and the later a. The note between the first two rows does not break their
    // run, but b does.
    EXPECT_EQ(library.DialogModels.size(), 3u);
    // The first row of a run sets the greeting, and a lookup by key finds the first of the two
    // dialogs named a.
    EXPECT_EQ(library.GetGreeting("a"), "Hi");
    // Each sentence is followed by a space, also the last, and the number 3 is taken as text.
    EXPECT_EQ(library.GetSentenceText("a"), "One\n\"two\" 3 ");
    EXPECT_EQ(library.GetSentenceIcon("a", 0), "sun");
    // The second row has no icon, and the two sentences have the indexes 0 and 1, so 2 and -1 give
    // nothing.
    EXPECT_FALSE(library.GetSentenceIcon("a", 1) || library.GetSentenceText("a", 2) ||
                 library.GetSentenceText("a", -1));
    // One row with a Question marks the whole dialog, even when it is not the first.
    EXPECT_TRUE(library.IsQuestion("a"));

    EXPECT_EQ(library.GetSentenceCount("c"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find dialog model with key 'c'."));
}

TEST_F(LibrariesTest, TheOtherTablesBecomeTheirLibraries) {
    using enum DictionaryType;
    // Each case holds a table and a piece of the XML it must give. The first shows that a language
    // without a column still gets its Translation element.
    const std::tuple<DictionaryType, const char*, const char*> cases[] = {
        {Game, R"([{"Key": "k", "English": "e"}])", R"(<Translation Language="Italian" Value="" />)"},
        {Wisdoms, "[]", "<WisdomDialogLibraryModel "},
        {Quests, R"([{"Key": "k", "Dutch": "d"}])", R"(<Translation Language="Dutch" Value="d" />)"},
        {Exercises, R"([{"ExerciseKey": "k"}])", R"(<ExerciseDialogModel ExerciseKey="k">)"},
        {Pages, R"([{"PageKey": "k", "Phase": "p", "Block": "b"}])", R"(PageKey="k" PhaseKey="p" BlockKey="b">)"},
        {Credits, R"([{"Type": "Person", "Content": "Robin"}])", "<Content>Robin</Content>"}};
    for (const auto& [type, table, xml] : cases) EXPECT_THAT(SheetImport::Convert(type, table).value(), HasSubstr(xml));
}

TEST_F(LibrariesTest, WordsBetweenAsterisksAreHighlighted) {
    const auto library = Import<PageMetaLibraryModel>(DictionaryType::Pages,
                                                      R"([{"PageKey": "k", "ShortQuestionEnglish": " *a* b *c"}])");
    // Asterisks open and close the highlight in turn. The third one opens it again and nothing
    // closes it, so the tags stay open at the end. The leading space is trimmed.
    EXPECT_EQ(library.GetShortQuestion("k", true, 60, "red"),
              "<size=60><color=red>a</color></size> b <size=60><color=red>c");
}

TEST_F(LibrariesTest, AssetLibrariesAnswerBadKeysWithDefaults) {
    // An unknown block gets opaque magenta.
    EXPECT_EQ(BlockColorLibrary::Get()->GetColor("Moon"), (Color{1, 0, 1, 1}));
    const auto library = InterfaceLibrary::Get();
    EXPECT_EQ(library->GetSenderNameKey(3), "sender-pigeon-name");
    EXPECT_EQ(library->GetSenderColor(4), Color::White);
    // Number 99 gives the same picture as number 0. This fallback logs nothing, so the list below
    // has only two warnings.
    EXPECT_EQ(library->GetPlayerProfilePictureInfo(99).Picture.Get(),
              library->GetPlayerProfilePictureInfo(0).Picture.Get());
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("Could not find any block color of block 'Moon'", "GetGuardianColor error for: 4"));
}

}  // namespace
}  // namespace wf
