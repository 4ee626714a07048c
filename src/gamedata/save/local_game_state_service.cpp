#include "gamedata/save/local_game_state_service.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/save/dictionary_files.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/storage_health.h"
#include "gamedata/save/user_files.h"
#include "gamedata/xml/internal_xml_helper.h"

namespace wf {
namespace {

constexpr std::string_view kStartingSavesFolder = "GameSaves";

/// A new game; a debug build may be told to start from one of the built-in saves instead.
std::shared_ptr<GameStateModel> StartingState() {
    auto state = std::make_shared<GameStateModel>();
    const std::string wanted = BuildParameters::DebugBuild() ? BuildParameters::StartingSave() : "";
    if (wanted.empty()) return state;
    for (Path file : Resources::ListFiles(kStartingSavesFolder)) {
        if (file.stem().string().find(wanted) == std::string::npos) continue;
        if (auto save = InternalXMLHelper::LoadInternalData<GameStateModel>(file.replace_extension().string())) {
            state = std::move(save);
        }
    }
    return state;
}

/// Null for a file that cannot be opened, with `error` set, and for one whose content is not a save.
std::shared_ptr<GameStateModel> Read(const Path& file, std::error_code& error) {
    const std::optional<std::string> text = Files::Read(UserFiles::Absolute(file), UserFiles::MAX_SAVE_BYTES, error);
    // A file too large to be a save, or a link out of the folder, opened well enough: its content is what is wrong.
    if (!text && error.category() == make_error_code(Files::ReadRefusal::TooLarge).category()) {
        Log::Warning("The saved game {} is refused: {}", file.string(), error.message());
        error.clear();
    }
    return text ? SerializeHelper::DeserializeString<GameStateModel>(*text) : nullptr;
}

std::shared_ptr<GameStateModel> Read(const Path& file) {
    std::error_code ignored;
    return Read(file, ignored);
}

GameStateMetaModel MetaOf(const GameStateModel& gameSave) {
    return {.lastSaveTime = gameSave.lastSaveTime,
            .XP = gameSave.XP,
            .FoundWisdom = static_cast<int>(gameSave.DiscoveredWisdomKeys.size()),
            .FoundPages = gameSave.Journal.GetCollectedPageCount(),
            .DeviceName = Device::Facts().Name,
            .OldMeta = false};
}

template <class T>
bool Write(const Path& file, const T& content, std::error_code* error = nullptr) {
    return UserFiles::Write(file, SerializeHelper::SerializeString(content), error);
}

}  // namespace

Path LocalGameStateService::GetGameSaveFile(std::string_view username, bool temp) const {
    return UserFiles::InSaveFolder(username, GAMESAVE_SUFFIX, temp);
}

Path LocalGameStateService::GetMetaFile(std::string_view username, bool temp) const {
    return UserFiles::InSaveFolder(username, GAMESAVE_META_SUFFIX, temp);
}

Path LocalGameStateService::GetSaveLocation(bool temp) const {
    return temp ? Files::DataFolder() / UserFiles::TEMP_FOLDER : Files::DataFolder();
}

bool LocalGameStateService::LocalSaveExists(std::string_view username) const {
    return UserFiles::Exists(GetGameSaveFile(username, false));
}

bool LocalGameStateService::LocalMetaExists(std::string_view username) const {
    return UserFiles::Exists(GetMetaFile(username, false));
}

bool LocalGameStateService::MakeTempSaveLocal(std::string_view username, DateTime time) {
    FinishBackgroundSave();
    const Path file = GetGameSaveFile(username, true);
    if (!UserFiles::Exists(file)) return false;
    const auto state = Read(file);
    if (!state) return false;
    if (LocalSaveExists(username) && !Read(GetGameSaveFile(username, false))) SetUnreadableSaveAside(username);
    state->lastSaveTime = DateTimeHelper::ToUnixTime(time);
    if (!Save(*state, username)) return false;
    UserFiles::Remove(file);
    DeleteMeta(username, true);
    return true;
}

void LocalGameStateService::Load(std::string_view username,
                                 const Callback<std::shared_ptr<GameStateModel>, bool>& onLoaded, bool temp) {
    FinishBackgroundSave();
    const Path file = GetGameSaveFile(username, temp);
    std::error_code error;
    const auto state = UserFiles::Exists(file) ? Read(file, error) : StartingState();
    if (!temp) {
        // A file that vanished between the two looks is no save at all, not one that cannot be opened.
        if (error && error != std::errc::no_such_file_or_directory) {
            Log::Warning("The saved game {} is there but cannot be opened: {}", file.string(), error.message());
            unopenedSaves.insert_or_assign(std::string(username), error);
        } else {
            unopenedSaves.erase(std::string(username));
        }
    }
    onLoaded(state, state != nullptr);
}

GameStateMetaModel LocalGameStateService::LoadMeta(std::string_view username, bool temp) {
    const Path file = GetMetaFile(username, temp);
    if (!UserFiles::Exists(file)) return {};
    if (const auto meta =
            SerializeHelper::Deserialize<GameStateMetaModel>(UserFiles::Absolute(file), UserFiles::MAX_SUMMARY_BYTES))
        return *meta;
    Log::Error("Could not deserialize game save meta info.");
    return {};
}

LocalGameStateService::~LocalGameStateService() {
    FinishBackgroundSave();
}

bool LocalGameStateService::RefusesSave(std::string_view username) {
    if (unopenedSaves.contains(username)) {
        Log::Warning("The saved game of {} cannot be opened, so it is not replaced.", username);
        return true;
    }
    if (protectedUsers.contains(username)) SetUnreadableSaveAside(username);
    if (const auto kept = protectedUsers.find(username); kept != protectedUsers.end()) {
        // Progress is not stored then, which the player has to hear of as of any failed save.
        StorageHealth::Note(StorageHealth::Part::Save, kept->second);
        return true;
    }
    return false;
}

bool LocalGameStateService::Save(const GameStateModel& gameSave, std::string_view username, bool) {
    FinishBackgroundSave();
    if (RefusesSave(username)) return false;

    // The save goes first, so that a summary that cannot be written never keeps it from being stored, and a summary
    // never tells of a save that was not written.
    std::error_code error;
    const bool isSaved = Write(GetGameSaveFile(username, false), gameSave, &error);
    StorageHealth::Note(StorageHealth::Part::Save, error);
    if (!isSaved) return false;
    if (!SaveMeta(gameSave, username)) {
        // The cloud sync trusts the summary: none is better than one of an older save.
        DeleteMeta(username);
    }
    return true;
}

bool LocalGameStateService::SaveMeta(const GameStateModel& gameSave, std::string_view username, bool) {
    FinishBackgroundSave();
    return Write(GetMetaFile(username, false), MetaOf(gameSave));
}

bool LocalGameStateService::SaveInBackground(const GameStateModel& gameSave, std::string_view username) {
    FinishBackgroundSave();
    const Path saveFile = GetGameSaveFile(username, false);
    const Path metaFile = GetMetaFile(username, false);
    if (saveFile.empty() || metaFile.empty()) {
        Log::Error("Can't write a file for a user whose name is not safe in a path.");
        return false;
    }
    if (RefusesSave(username)) return false;

    // Made here, since the game goes on changing the state meanwhile; the paths too, for `Absolute` reads the game's
    // data folder.
    struct File {
        Path Relative;
        Path Absolute;
        std::string Bytes;
    };
    File save{saveFile, UserFiles::Absolute(saveFile), SerializeHelper::SerializeString(gameSave)};
    File meta{metaFile, UserFiles::Absolute(metaFile), SerializeHelper::SerializeString(MetaOf(gameSave))};
    backgroundSave =
        std::async(std::launch::async, [user = std::string(username), save = std::move(save), meta = std::move(meta)] {
            // The same order as `Save`: the save first, and a summary only of a save that was written.
            Outcome outcome{.User = user};
            outcome.SaveFailure =
                UserFiles::WriteUnlogged(save.Relative, save.Absolute, save.Bytes, &outcome.SaveError);
            if (outcome.SaveFailure.empty()) {
                outcome.MetaFailure = UserFiles::WriteUnlogged(meta.Relative, meta.Absolute, meta.Bytes);
            }
            return outcome;
        });
    return true;
}

void LocalGameStateService::FinishBackgroundSave(bool wait) {
    if (!backgroundSave.valid()) return;
    if (!wait && backgroundSave.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const Outcome outcome = backgroundSave.get();
    StorageHealth::Note(StorageHealth::Part::Save, outcome.SaveError);
    if (!outcome.SaveFailure.empty()) Log::Error("{}", outcome.SaveFailure);
    if (!outcome.MetaFailure.empty()) {
        Log::Error("{}", outcome.MetaFailure);
        // The cloud sync trusts the summary: none is better than one of an older save.
        DeleteMeta(outcome.User);
    }
}

void LocalGameStateService::CreateDirectoriesIfNeeded() {
    for (const bool temp : {false, true}) {
        const Path folder = GetSaveLocation(temp) / UserFiles::GAMESAVE_FOLDER;
        if (const auto error = Files::CreateFolder(folder)) {
            Log::Error("Can't create {}: {}", folder.string(), error.message());
        }
    }
}

void LocalGameStateService::DeleteSave(std::string_view username, bool temp) {
    FinishBackgroundSave();
    for (const Path& file : UserFiles::ListTextures(username, temp)) UserFiles::Remove(file);
    for (const Path& file : DictionaryHelper::GetDynamicDictionaryRelativePaths(username, temp))
        UserFiles::Remove(file);
    UserFiles::Remove(GetGameSaveFile(username, temp));
    DeleteMeta(username, temp);
}

void LocalGameStateService::DeleteMeta(std::string_view username, bool temp) {
    FinishBackgroundSave();
    UserFiles::Remove(GetMetaFile(username, temp));
}

bool LocalGameStateService::IsNewGame(const GameStateModel& save) const {
    return save.VisitedBlocks.empty();
}

std::error_code LocalGameStateService::SaveOpenError(std::string_view username) const {
    const auto found = unopenedSaves.find(username);
    return found == unopenedSaves.end() ? std::error_code() : found->second;
}

void LocalGameStateService::SetUnreadableSaveAside(std::string_view username) {
    FinishBackgroundSave();
    const Path file = GetGameSaveFile(username, false);
    if (UserFiles::Exists(file)) {
        const auto keptFile = [&](int number) { return Path(fmt::format("{}.unreadable-{}", file.string(), number)); };
        int number = 1;
        while (UserFiles::Exists(keptFile(number))) ++number;
        if (const std::error_code error =
                Files::Move(UserFiles::Absolute(file), UserFiles::Absolute(keptFile(number)))) {
            Log::Error("Can't put the unreadable save {} aside: {}", file.string(), error.message());
            protectedUsers.insert_or_assign(std::string(username), error);
            return;
        }
        Log::Warning("The saved game could not be read and is kept as {}", keptFile(number).string());
        DeleteMeta(username);
    }
    protectedUsers.erase(std::string(username));
}

}  // namespace wf
