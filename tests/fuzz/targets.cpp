/*
 * Runs untrusted bytes through the readers of saves, libraries, sheets, packs and pictures, and
 * stops the process when a result breaks a rule that must hold for whatever was read. Input that a
 * reader refuses is no failure and ends that check early. Input that it accepts is mostly written
 * and read again, and some of the resulting objects are then queried so that code behind the
 * parser runs as well. Require is the one way to report a broken rule, and the targets share no
 * state.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/render/picture.h"
#include "gamedata/libraries/credits_model.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/message_library.h"
#include "gamedata/libraries/messaging_status.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/libraries/quest_meta_library.h"
#include "gamedata/libraries/question_library.h"
#include "gamedata/libraries/sheet_import.h"
#include "gamedata/localization/hinglish.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/save_pack.h"
#include "gamedata/xml/serialize_helper.h"

namespace wf::Fuzz {
namespace {

using SerializeHelper::DeserializeString;
using SerializeHelper::SerializeString;

// Aborts instead of throwing, so no handler on the way can swallow the failure, and the input that
// driver.cpp wrote beforehand stays on disk. Unlike assert, it also works in builds with NDEBUG.
void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// Compares the second writing with the first, not with the input, because reading may drop or
// normalise things such as spacing. Gives the first record for further checks, or null when the
// input is refused.
template <class T>
std::shared_ptr<T> ReadAndRewrite(std::string_view input) {
    const auto record = DeserializeString<T>(input);
    if (!record) return nullptr;
    const std::string written = SerializeString(*record);
    const auto again = DeserializeString<T>(written);
    Require(again && SerializeString(*again) == written, "what was read can be written and read again unchanged");
    return record;
}

// Plays a conversation with the senders of the library. Each message is logged after its sender is
// asked, so later calls meet a longer history. Results are dropped: the calls only have to return.
void Play(MessageMetaLibraryModel& library) {
    if (!library.ParseAllMessageTriggersAndConditions()) return;
    MessagingStatus status;
    status.GameState = std::make_shared<GameStateModel>();
    for (const MessageMetaModel& entry : library.Messages) {
        library.GetNextMessageFromSender(status, entry.Sender);
        const auto log = std::make_shared<MessageLog>(entry.ToLog());
        library.GetNormalMessageReplyModel(*log, 1, 0);
        status.GameState->MessageLogs.push_back(log);
    }
    library.GetDialyMessage(false, 2, "XP");
}

// A table may be refused, but once converted its XML must be readable as T. The caller has to pair
// T with the matching type, as nothing here ties them together.
template <class T>
void Import(DictionaryType type, std::string_view table) {
    const auto xml = SheetImport::Convert(type, table);
    if (!xml) return;
    const auto library = DeserializeString<T>(*xml);
    Require(library != nullptr, "an imported table can be read");
    // Must be decided at compile time, since Play takes no other library and the other
    // instantiations would not compile.
    if constexpr (std::same_as<T, MessageMetaLibraryModel>) Play(*library);
}

}  // namespace

void Save(std::string_view input) {
    ReadAndRewrite<GameStateMetaModel>(input);
    if (const auto state = ReadAndRewrite<GameStateModel>(input)) {
        // These calls are made for their effect on odd values alone, such as a page index that the
        // input chose freely.
        state->Journal.GetPreviousFoundPage(state->Journal.CurrentPageIndex);
        state->PlayerMoodModel.GetLastExerciseMoodChange();
        for (const auto& hunt : state->PhotoHunts) hunt->IsInPast();
        for (const auto& mission : state->Missions) mission->Identifier();
    }

    // Here the input is the text of an answer, not a document, so markup signs and control
    // characters in it must survive the trip through XML.
    JournalModel journal;
    journal.BlankPageAnswer = input;
    const auto read = DeserializeString<JournalModel>(SerializeString(journal));
    Require(read && read->BlankPageAnswer == input, "any answer comes back as it was written");
}

void Library(std::string_view input) {
    ReadAndRewrite<DialogLibraryModel>(input);
    ReadAndRewrite<ExerciseDialogLibraryModel>(input);
    ReadAndRewrite<CreditsModel>(input);
    ReadAndRewrite<PageMetaLibraryModel>(input);
    ReadAndRewrite<PageLocatorLibraryModel>(input);
    ReadAndRewrite<QuestionLibraryModel>(input);
    ReadAndRewrite<QuestMetaLibraryModel>(input);
    if (const auto messages = ReadAndRewrite<MessageMetaLibraryModel>(input)) Play(*messages);
    if (const auto texts = ReadAndRewrite<LocalizationModel>(input)) {
        // Asks for each key that was read, so the lookup runs on texts that the input chose.
        for (const LocalizationMap& map : texts->LocalizationMaps) texts->GetText(map.Key, true, "Hinglish");
    }
}

void Sheet(std::string_view input) {
    Import<LocalizationModel>(DictionaryType::Game, input);
    Import<DialogLibraryModel>(DictionaryType::Dialogs, input);
    Import<PageMetaLibraryModel>(DictionaryType::Pages, input);
    Import<CreditsModel>(DictionaryType::Credits, input);
    Import<ExerciseDialogLibraryModel>(DictionaryType::Exercises, input);
    Import<QuestLibraryModel>(DictionaryType::Quests, input);
    Import<MessageMetaLibraryModel>(DictionaryType::Messaging, input);
}

void Pack(std::string_view input) {
    const auto entries = SavePack::Read(input);
    if (!entries) return;
    std::string written;
    for (const SavePack::Entry& entry : *entries) {
        Require(SavePack::Append(written, entry), "an entry that was read can be written");
        const auto file = SavePack::RelativePathOf(entry.Name);
        // Joining lets an absolute path replace the base, and normalising resolves "..": "../x"
        // becomes "/x" and fails. The slash after "/base" also keeps out a neighbour such as
        // "/basement".
        Require(!file || (Path("/base") / *file).lexically_normal().string().starts_with("/base/"),
                "no entry leaves the base folder");
    }
    // A pack that was cut off before its end must not pass for a shorter one. This has to be
    // checked before the mark is added below.
    Require(!SavePack::Read(written), "a pack without its end mark is refused");
    written += SavePack::kEndMark;
    Require(SavePack::Read(written) == entries, "what was read can be written and read again unchanged");

    // Low enough for short inputs to reach: 4096 bytes in all, 8 entries, and 64 or 16 bytes for a
    // file, depending on its folder.
    const SavePack::Limits limits{
        .MaxBytes = 1 << 12, .MaxEntries = 8, .Folders = {{"GameSaves", 64}, {"Textures", 16}}};
    std::string fault;
    const auto judged = SavePack::Judge(input, limits, fault);
    Require(judged.has_value() == fault.empty(), "a refused pack says why, and an accepted one does not");
    if (!judged) return;
    Require(judged->size() <= limits.MaxEntries, "an accepted pack holds no more files than allowed");
    std::set<Path> files;
    for (const SavePack::PlacedEntry& entry : *judged) {
        // Comparing the parent path demands a direct child: "GameSaves/a/b" has the parent
        // "GameSaves/a", which is not in the list.
        const auto folder = std::ranges::find(limits.Folders, entry.File.parent_path(),
                                              [](const auto& allowed) { return Path(allowed.first); });
        Require(folder != limits.Folders.end(), "every accepted file lies directly in an allowed folder");
        Require(entry.Data.size() <= folder->second, "every accepted file is within its folder's bound");
        const std::string name = entry.File.filename().string();
        Require(Files::IsSafeName(name) && !name.starts_with('.'), "every accepted file has a plain name");
        Require(files.insert(entry.File).second, "no accepted file comes twice");
    }
}

void Wall(std::string_view input) {
    const auto picture = Picture::Decode(input);
    if (!picture) return;
    const std::string stored = picture->EncodePng(PictureChannels::Rgb);
    const auto again = Picture::Decode(stored);
    Require(again && again->Width() == picture->Width() && again->Height() == picture->Height(),
            "a wall that was read can be stored and read again at its size");
    // Leaves out alpha, because the picture is stored with its RGB channels only.
    const auto colours = [](const Pixel& a, const Pixel& b) { return a.R == b.R && a.G == b.G && a.B == b.B; };
    Require(std::ranges::equal(picture->Pixels(), again->Pixels(), colours), "a stored wall keeps its colours");
}

}  // namespace wf::Fuzz
