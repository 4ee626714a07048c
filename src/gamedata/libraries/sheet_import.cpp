/*
 * Turns a JSON array of sheet rows into the serialized text of one game library. Convert parses
 * the array into Rows, which hold their cells as strings, and the dictionary type then picks the
 * parser that builds the library to serialize. The parsers pass over rows whose key cell is empty
 * or starts with two slashes, and those for dialogs, quests and exercises merge neighbouring rows
 * with one key into one entry. A table that is not an array of objects, or a messaging version
 * that cannot be read, gives no text.
 */
#include "gamedata/libraries/sheet_import.h"

#include <nlohmann/json.hpp>

#include "gamedata/libraries/credits_model.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/enum_names.h"
#include "gamedata/libraries/message_library.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/xml/serialize_helper.h"

namespace wf::SheetImport {
namespace {

/// The sheet has Italian, which the game does not offer.
constexpr std::string_view kSheetLanguages[] = {"English", "Spanish",    "French", "German",
                                                "Italian", "Portuguese", "Dutch",  "Hinglish"};

// One row of the sheet, as column names mapped to text. An absent column reads the same as an
// empty one, so the parsers need no separate check for it.
class Row {
public:
    /// A sheet sends what looks like a number or a truth value as one.
    explicit Row(const nlohmann::json& object) {
        for (const auto& [column, cell] : object.items()) {
            // Null and nested values match neither test and leave the column absent. Numbers and
            // truth values keep their JSON text, so 5 becomes "5" and true becomes "true".
            if (cell.is_string()) cells[column] = cell.get<std::string>();
            if (cell.is_number() || cell.is_boolean()) cells[column] = cell.dump();
        }
    }

    std::string Cell(std::string_view column) const {
        const auto cell = cells.find(column);
        return cell == cells.end() ? "" : cell->second;
    }

    std::optional<std::string> FilledCell(std::string_view column) const {
        return Cell(column).empty() ? std::nullopt : std::optional(Cell(column));
    }

    /// From the columns named `prefix` + language.
    LocalizedText Text(const std::string& prefix = "") const {
        LocalizedText text;
        for (const std::string_view language : kSheetLanguages) {
            text.AddTranslation(language, Cell(prefix + std::string(language)));
        }
        return text;
    }

    /// The pieces between commas, untrimmed, without the empty ones.
    std::optional<std::vector<std::string>> List(std::string_view column) const {
        const std::string cell = Cell(column);
        if (cell.empty()) return std::nullopt;
        std::vector<std::string> pieces;
        // For "a,,b" the pieces are "a", an empty one that is dropped, and "b". The last search
        // finds no comma, so end becomes npos: substr then takes the rest and the loop stops.
        for (size_t start = 0, end = 0; end != cell.npos; start = end + 1) {
            end = cell.find(',', start);
            if (auto piece = cell.substr(start, end - start); !piece.empty()) pieces.push_back(std::move(piece));
        }
        // A cell of nothing but commas gives an empty list here, while an empty cell gives no
        // list.
        return pieces;
    }

    template <class Enum>
    Enum Choice(std::string_view column) const {
        // A name that matches no enumerator becomes NONE, so the enum must have that value.
        return EnumeratorIgnoringCase<Enum>(Cell(column)).value_or(Enum::NONE);
    }

    bool IsSkipped(std::string_view keyColumn) const {
        return Cell(keyColumn).empty() || Cell(keyColumn).starts_with("//");
    }

private:
    std::map<std::string, std::string, std::less<>> cells;
};

using Table = std::vector<Row>;

std::optional<Table> ParseTable(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is no array and so fails
    // the next test.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_array()) return std::nullopt;
    Table table;
    for (const auto& object : json) {
        // One element that is not an object rejects the whole table, so no library is built from
        // part of a sheet.
        if (!object.is_object()) return std::nullopt;
        table.emplace_back(object);
    }
    return table;
}

/// Rows in a run with one key make one entry. Gives true when `key` starts a new one.
template <class Entry>
bool StartsEntry(std::vector<Entry>& entries, std::string Entry::*keyField, const std::string& key) {
    // Only the last entry is compared, so the keys A, A, B, A make three entries, the final A
    // apart from the first two.
    if (!entries.empty() && entries.back().*keyField == key) return false;
    entries.emplace_back().*keyField = key;
    return true;
}

LocalizationModel ParseGameLibrary(const Table& table) {
    LocalizationModel library;
    for (const Row& row : table) {
        if (row.IsSkipped("Key")) continue;
        // Rows are not merged here: a repeated key makes a second map.
        LocalizationMap& map = library.LocalizationMaps.emplace_back(LocalizationMap{.Key = row.Cell("Key")});
        for (const auto language : kSheetLanguages)
            map.Translations.push_back({std::string(language), row.Cell(language)});
    }
    return library;
}

template <class Library>
Library ParseDialogLibrary(const Table& table) {
    Library library;
    for (const Row& row : table) {
        if (row.IsSkipped("DialogKey")) continue;
        const bool isFirstRow = StartsEntry(library.DialogModels, &DialogModel::DialogKey, row.Cell("DialogKey"));
        DialogModel& dialog = library.DialogModels.back();
        // The greeting comes from the first row of a run alone, whereas either flag below can be
        // raised by any of its rows.
        if (isFirstRow) dialog.Greeting = row.Text("Greeting");
        if (row.FilledCell("TeleportToElevator")) dialog.TeleportToElevator = true;
        if (row.FilledCell("Question")) dialog.IsQuestion = true;
        dialog.Sentences.push_back({.Icon = row.FilledCell("Icon"),
                                    .IconBackground = row.FilledCell("IconBackground"),
                                    .GuardianAnimation = row.FilledCell("GuardianAnimation"),
                                    .Text = row.Text("Sentence")});
    }
    return library;
}

QuestLibraryModel ParseQuestDialogLibrary(const Table& table) {
    QuestLibraryModel library;
    for (const Row& row : table) {
        if (row.IsSkipped("Key")) continue;
        StartsEntry(library.DialogModels, &DialogModel::DialogKey, row.Cell("Key"));
        // The sentence columns are named by the language alone here, as Text gets no prefix.
        library.DialogModels.back().Sentences.push_back({.Text = row.Text()});
    }
    return library;
}

ExerciseDialogLibraryModel ParseExerciseLibrary(const Table& table) {
    ExerciseDialogLibraryModel library;
    for (const Row& row : table) {
        if (row.IsSkipped("ExerciseKey")) continue;
        StartsEntry(library.ExerciseDialogModels, &ExerciseDialogModel::ExerciseKey, row.Cell("ExerciseKey"));
        library.ExerciseDialogModels.back().Sentences.push_back({.Text = row.Text()});
    }
    return library;
}

PageMetaLibraryModel ParsePageMetaLibrary(const Table& table) {
    PageMetaLibraryModel library;
    for (const Row& row : table) {
        if (row.IsSkipped("PageKey")) continue;
        library.PageMetaModels.push_back({.PageKey = row.Cell("PageKey"),
                                          .PhaseKey = row.Cell("Phase"),
                                          .BlockKey = row.Cell("Block"),
                                          .Title = row.Text("Title"),
                                          .ShortQuestion = row.Text("ShortQuestion"),
                                          .Question = row.Text("Question")});
    }
    return library;
}

CreditsModel ParseCreditsLibrary(const Table& table) {
    CreditsModel library;
    for (const Row& row : table) {
        if (!row.IsSkipped("Type")) library.Entries.push_back({row.Cell("Type"), row.Cell("Content")});
    }
    return library;
}

// Unreadable cells fall back instead of failing: an unknown sender becomes -1, and a timeout that
// is no number becomes 0. An empty RewardIdentifier is stored as an empty string, while empty list
// cells are stored as no list.
MessageMetaModel ParseMessage(const Row& row) {
    return {.Sender = MessageHelper::SenderNameToIndex(row.Cell("Sender")),
            .MessageKey = row.Cell("MessageKey"),
            .Type = row.Choice<MessageType>("MessageType"),
            .ReplyType = row.Choice<Reply>("Reply"),
            .RewardType = row.Choice<RewardType>("RewardType"),
            .RewardIdentifier = row.Cell("RewardIdentifier"),
            .Timeout = ParseAs<int>(row.Cell("Timeout")).value_or(0),
            .ReplyKeys = row.List("ReplyKeys"),
            .Triggers = row.List("Triggers"),
            .Conditions = row.List("Conditions"),
            .LocalizedMessage = row.Text()};
}

std::optional<MessageMetaLibraryModel> ParseMessagingLibrary(const Table& table) {
    MessageMetaLibraryModel library;
    for (const Row& row : table) {
        const std::string key = row.Cell("MessageKey");
        // This must come before IsSkipped, which would pass over the row for its slashes and let
        // the loop go on to the rows below it.
        if (key.starts_with("// EXAMPLES")) break;
        if (key.starts_with("VERSION")) {
            // A version row keeps its number in the Sender column. If that cannot be read the
            // whole conversion fails, while a sheet without such a row leaves Version at its
            // default.
            if (!Codec<int>::Parse(row.Cell("Sender"), library.Version)) return std::nullopt;
        } else if (!row.IsSkipped("MessageKey")) {
            MessageMetaModel entry = ParseMessage(row);
            (entry.Type == MessageType::REPLY ? library.MessageReplies : library.Messages).push_back(std::move(entry));
        }
    }
    return library;
}

}  // namespace

std::optional<std::string> Convert(DictionaryType type, std::string_view tableJson) {
    using SerializeHelper::SerializeString;
    const auto table = ParseTable(tableJson);
    if (!table) return std::nullopt;
    switch (type) {
        case DictionaryType::Game: return SerializeString(ParseGameLibrary(*table));
        case DictionaryType::Dialogs: return SerializeString(ParseDialogLibrary<DialogLibraryModel>(*table));
        case DictionaryType::Wisdoms: return SerializeString(ParseDialogLibrary<WisdomDialogLibraryModel>(*table));
        case DictionaryType::Pages: return SerializeString(ParsePageMetaLibrary(*table));
        case DictionaryType::Credits: return SerializeString(ParseCreditsLibrary(*table));
        case DictionaryType::Exercises: return SerializeString(ParseExerciseLibrary(*table));
        case DictionaryType::Quests: return SerializeString(ParseQuestDialogLibrary(*table));
        case DictionaryType::Messaging:
            if (const auto library = ParseMessagingLibrary(*table)) return SerializeString(*library);
    }
    // Reached when the messaging sheet was refused, as its case then leaves the switch without
    // returning.
    return std::nullopt;
}

}  // namespace wf::SheetImport
