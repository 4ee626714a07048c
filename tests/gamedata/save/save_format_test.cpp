/*
 * Tests the XML text of the save and its summary: which bytes are written and what reading
 * accepts. Most tests turn a state into text, read it back and compare, using Read and ReadFields
 * to parse; a null result means the text was refused. A missing element is fine and leaves a
 * default, whereas a cut-off text or an impossible value refuses the whole save.
 */
#include <clocale>
#include <locale>

#include "engine/platform/preferences.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/xml/serialize_helper.h"
#include "gamedata/xml/xml_text.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using namespace std::string_literals;
using SerializeHelper::SerializeString;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SaveFormatTest = EngineTest;

std::shared_ptr<GameStateModel> Read(std::string_view text) {
    return SerializeHelper::DeserializeString<GameStateModel>(text);
}

// Wraps the elements in the root, so a test can name just the fields it is about.
std::shared_ptr<GameStateModel> ReadFields(const std::string& elements) {
    return Read("<GameStateModel>" + elements + "</GameStateModel>");
}

TEST_F(SaveFormatTest, AHandWrittenSaveWithEveryFieldIsWrittenBackByteForByte) {
    const std::string file = Files::Read(Path(WALLFLOWER_TESTS_FOLDER) / "fuzz/inputs/save/every-field.xml").value();
    const auto state = Read(file);
    ASSERT_TRUE(state);

    // The writer puts a byte order mark first and no line break last, while the file on disk has
    // it the other way round, so each side gets what it lacks. Reading accepts the text without
    // the mark.
    EXPECT_EQ(SerializeString(*state) + "\n", "\xEF\xBB\xBF" + file);
    EXPECT_EQ(state->LogicScene(), "Logic Park Discovery");
    EXPECT_THAT(state->CompletedCinematics, ElementsAre("", "Disruption"));
    // A third has no exact decimal form, so the digits in the file must be enough to give the same
    // float.
    EXPECT_EQ(state->SelectedColor, (Color{1, 1.f / 3, 0, 0.5f}));
    EXPECT_EQ(state->Journal.GetPage("lantern")->Answer, "Me & \"my\" cat <3");
    EXPECT_EQ(state->Journal.BlankPageAnswer, "  Two lines,\nthen a 🌻 <b>loud</b> bell \a");
    EXPECT_EQ(state->Missions[0]->Identifier(), "FIND_door");
}

TEST_F(SaveFormatTest, TheSummaryIsWrittenInItsFixedForm) {
    // The form is fixed down to the order of elements, the indent of two spaces and the missing
    // final line break. The time goes far below the range of 32 bits, and the apostrophe is
    // written plainly while the angle brackets are escaped.
    const GameStateMetaModel meta{.lastSaveTime = -62135596800,
                                  .XP = {.CurrentXP = 450},
                                  .FoundWisdom = 2,
                                  .FoundPages = 7,
                                  .DeviceName = "Robin's <phone>",
                                  .OldMeta = false};
    EXPECT_EQ(SerializeString(meta),
              "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<GameStateMetaModel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <lastSaveTime>-62135596800</lastSaveTime>\n"
              "  <XP>\n"
              "    <CurrentXP>450</CurrentXP>\n"
              "  </XP>\n"
              "  <FoundWisdom>2</FoundWisdom>\n"
              "  <FoundPages>7</FoundPages>\n"
              "  <DeviceName>Robin's &lt;phone&gt;</DeviceName>\n"
              "  <OldMeta>false</OldMeta>\n"
              "</GameStateMetaModel>");
    // A summary without the element counts as old, because that is the default.
    EXPECT_TRUE(SerializeHelper::DeserializeString<GameStateMetaModel>("<GameStateMetaModel />")->OldMeta);
}

TEST_F(SaveFormatTest, NumbersIgnoreTheProcesssLocale) {
    // Copied into a string, as later calls of setlocale may overwrite the text it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* commaLocale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8", "pt_BR.UTF-8"}) {
        // setlocale returns null for a locale that is not installed and changes nothing, so the
        // loop can go on to the next name.
        if (std::setlocale(LC_ALL, name)) {
            commaLocale = name;
            break;
        }
    }
    if (!commaLocale) GTEST_SKIP() << "No locale with a decimal comma is installed.";
    // The C++ streams follow a global locale of their own, so both are switched.
    const std::locale cppBefore = std::locale::global(std::locale(commaLocale));

    const std::string file = Files::Read(Path(WALLFLOWER_TESTS_FOLDER) / "fuzz/inputs/save/every-field.xml").value();
    const auto state = Read(file);
    // No assertion may leave the test before both locales are restored, because later tests in the
    // process would inherit the comma. A failed read therefore becomes an empty text and is
    // reported afterwards.
    const std::string written = state ? SerializeString(*state) : "";
    std::locale::global(cppBefore);
    std::setlocale(LC_ALL, before.c_str());

    ASSERT_TRUE(state);
    EXPECT_EQ(state->PositionInArea, 0.1f);
    EXPECT_EQ(written + "\n", "\xEF\xBB\xBF" + file);
}

TEST_F(SaveFormatTest, AbsentTextsWriteNothingAndEmptyOnesAnEmptyElement) {
    GameStateModel state;
    // The search text ends in a space, which matches the way an empty element is written. An empty
    // list, by contrast, does get its element.
    EXPECT_THAT(SerializeString(state), Not(HasSubstr("<Nickname ")));
    EXPECT_THAT(SerializeString(state), HasSubstr("\n  <VisitedBlocks />\n"));
    EXPECT_EQ(Read(SerializeString(state))->SharedWallModel.LockedSessionId, std::nullopt);

    state.SharedWallModel.ClearLock();
    // ClearLock leaves an empty text, which must not come back as an absent one.
    EXPECT_EQ(Read(SerializeString(state))->SharedWallModel.LockedSessionId, "");
}

TEST_F(SaveFormatTest, AnyAnswerComesBackAsItWasWritten) {
    // Each text is one that XML tends to change: white space alone, carriage returns, which
    // parsers turn into line feeds, markup and entities, control characters, which XML 1.0
    // forbids, and bytes that are not UTF-8. The s suffix keeps the zero byte and the letter after
    // it.
    for (const std::string& answer : {" "s, "\n"s, " \t\n "s, "a\r\nb\r"s, "  padded  "s, "</Answer><!-- ]]>"s,
                                      "&amp; &#10; &"s, "🌻 नमस्ते"s, "\x01\x1B\x7F"s, "a\0b"s, "\xFF\xC3"s}) {
        GameStateModel state;
        state.Journal.BlankPageAnswer = answer;
        const auto read = Read(SerializeString(state));
        ASSERT_TRUE(read) << answer;
        EXPECT_EQ(read->Journal.BlankPageAnswer, answer);
    }
}

TEST_F(SaveFormatTest, MissingElementsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // Set before reading, because a save that lacks the music setting takes it from the
    // preferences.
    Preferences::SetInt("muteMusic", 1);
    // The unknown element is skipped with everything in it, so the DaysStreak inside does not
    // reach the state. Spaces around a number are allowed.
    const auto state = ReadFields("<Future><DaysStreak>9</DaysStreak></Future><BrushIndex> 2 </BrushIndex>");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->BrushIndex, 2);
    EXPECT_EQ(state->DaysStreak, 0);
    EXPECT_EQ(state->LogicScene(), "Logic Central Normal");
    EXPECT_TRUE(state->MusicMuted);
    EXPECT_FALSE(state->SFXMuted);
}

TEST_F(SaveFormatTest, DamageIsNeverTakenForASave) {
    const std::string whole = SerializeString(GameStateModel());
    // Cuts the text at each length, from nothing at all to just the last bracket missing. A write
    // that was broken off can thus never pass for a smaller save.
    for (size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(Read(whole.substr(0, length))) << length;

    EXPECT_FALSE(Read("<GameStateMetaModel/>"));
    // One more than the largest int. It is refused and neither wraps round nor gets cut to the
    // limit.
    EXPECT_FALSE(ReadFields("<BrushIndex>2147483648</BrushIndex>"));
    EXPECT_FALSE(ReadFields("<PositionInArea>0,5</PositionInArea>"));
    EXPECT_FALSE(ReadFields("<Inventory><Items><InventoryItem>Sword</InventoryItem></Items></Inventory>"));

    std::string problem;
    EXPECT_FALSE(SerializeHelper::DeserializeString<GameStateModel>("<GameStateModel>\n\n<BrushIndex>", &problem));
    EXPECT_THAT(problem, testing::EndsWith("on line 3"));
}

TEST_F(SaveFormatTest, DatesKeepTheirClockReading) {
    EXPECT_EQ(ToText(PhotoHuntModel().Date), "0001-01-01T00:00:00");
    // The zone is read and dropped without shifting the time, so 09:30:10 stays the same for Z and
    // for -05:00. Fractions of a second may follow.
    for (const char* text : {"2024-05-10T09:30:10", "2024-05-10T09:30:10Z", "2024-05-10T09:30:10.0000000-05:00"}) {
        EXPECT_EQ(ToText(ParseAs<DateTime>(text).value()), "2024-05-10T09:30:10");
    }
    // No text, a February 29 outside a leap year, a date without a time and a zone that is no
    // offset are all refused.
    for (const char* text : {"", "2023-02-29T00:00:00", "2024-05-10", "2024-05-10T09:30:10+x"}) {
        EXPECT_FALSE(ParseAs<DateTime>(text)) << text;
    }
}

}  // namespace
}  // namespace wf
