/*
 * Holds the behaviour of the saved game: lookups in its lists, counters that grow their log on
 * first use, unlocks that happen once, and the field lists through which the state and its summary
 * are read and written. Queries leave the state as it is, while the unlock methods report whether
 * something was really added, so a caller can tell a first unlock from a repeat.
 */
#include "gamedata/save/game_state_model.h"

#include "engine/core/fields.h"
#include "engine/core/utf8.h"
#include "engine/platform/preferences.h"
#include "framework/helpers/find.h"
#include "framework/helpers/time_helpers.h"

namespace wf {
namespace {

constexpr int kDisillusionmentGuardian = 1;
constexpr int kDiscoveryGuardian = 2;

// Folds both sides to lower case, so "Central" is found in a list that holds "central".
bool ContainsIgnoringCase(const std::vector<std::string>& names, std::string_view name) {
    return FindBy(names, Utf8::ToLower, Utf8::ToLower(name)) != nullptr;
}

// A repeated unlock keeps the entry and the date of the first one. The date is taken from the
// local clock, not UTC.
bool Unlock(std::vector<UnlockableStencilModel>& unlocked, std::string_view name) {
    if (FindBy(unlocked, &UnlockableStencilModel::StencilName, name)) return false;
    unlocked.push_back(
        {.StencilName = std::string(name), .UnlockedDate = DateTimeHelper::ToUnixTime(Clock::LocalNow())});
    return true;
}

template <class T>
bool AddIfAbsent(std::vector<T>& list, const T& item) {
    if (std::ranges::count(list, item) > 0) return false;
    list.push_back(item);
    return true;
}

}  // namespace

// Only a stored 1 mutes; any other number leaves the sound on. The two switches have no
// initializer in the class, so they must be set here.
GameStateModel::GameStateModel()
    : MusicMuted(Preferences::GetInt("muteMusic") == 1), SFXMuted(Preferences::GetInt("muteSFX") == 1) {}

// The exchange hands the old phase to LastVisitedPhase in the same step: from "Normal", setting
// "discovery" leaves "Normal" as the last one. Setting the current phase again makes both equal.
// VisitedPhases is not touched, while the scene names follow at once.
void GameStateModel::SetCurrentPhase(std::string phase) {
    LastVisitedPhase = std::exchange(CurrentPhase, std::move(phase));
}

bool GameStateModel::HasVisitedBlock(std::string_view block) const {
    return ContainsIgnoringCase(VisitedBlocks, block);
}

bool GameStateModel::HasVisitedPhase(std::string_view phase) const {
    return ContainsIgnoringCase(VisitedPhases, phase);
}

// Compares the id exactly, letter case included, unlike the block and phase lookups.
bool GameStateModel::HasPaintedWall(std::string_view wallId) const {
    return std::ranges::find(WallsPaintedIds, wallId) != WallsPaintedIds.end();
}

// Guardians 1 and 2 count as met once their phase has been visited; any other number counts as met
// from the start.
bool GameStateModel::HasMetGuardian(int guardian) const {
    if (guardian == kDisillusionmentGuardian) return HasVisitedPhase("disillusionment");
    if (guardian == kDiscoveryGuardian) return HasVisitedPhase("discovery");
    return true;
}

// The list and the caller share the record, so it stays valid when the list grows, and changes
// made through the pointer are saved with the state.
std::shared_ptr<ActorModel> GameStateModel::FindOrAddActor(std::string_view actorId) {
    if (const auto* actor = FindBy(Actors, &ActorModel::ActorId, actorId)) return *actor;
    return Actors.emplace_back(std::make_shared<ActorModel>(ActorModel{.ActorId = std::string(actorId)}));
}

// A dialog without a log reads as 0, and asking adds no entry; the log is first made when a
// completion is counted.
int GameStateModel::DialogCompletedCount(std::string_view dialogKey) const {
    const DialogLog* log = FindBy(DialogLogs, &DialogLog::DialogKey, dialogKey);
    return log ? log->DialogCompletedCount : 0;
}

void GameStateModel::CountCompletedDialog(std::string_view dialogKey) {
    ++FindOrAddBy(DialogLogs, &DialogLog::DialogKey, dialogKey).DialogCompletedCount;
}

int GameStateModel::GuardianDialogCompletedCount(std::string_view guardianId) const {
    const GuardianLog* log = FindBy(GuardianLogs, &GuardianLog::Id, guardianId);
    return log ? log->DialogCompletedCount : 0;
}

void GameStateModel::CountCompletedGuardianDialog(std::string_view guardianId) {
    ++FindOrAddBy(GuardianLogs, &GuardianLog::Id, guardianId).DialogCompletedCount;
}

bool GameStateModel::UnlockStencil(std::string_view name) {
    return Unlock(UnlockedStencils, name);
}

bool GameStateModel::UnlockSticker(std::string_view name) {
    return Unlock(UnlockedStickers, name);
}

bool GameStateModel::UnlockColorPack(int pack) {
    return AddIfAbsent(UnlockedColorPacks, {.Pack = pack});
}

// The title joins the new ones only on its first unlock, so one since taken off that list does not
// come back when it is unlocked again. The second check keeps the new list free of duplicates, and
// its result does not matter to the caller.
bool GameStateModel::UnlockPlayerTitle(int title) {
    if (!AddIfAbsent(UnlockedPlayerTitles, title)) return false;
    AddIfAbsent(NewPlayerTitles, title);
    return true;
}

// A field missing from this list is not kept in the save. The quoted names are those in the file,
// so changing one, even its spelling, cuts the link to the values in existing saves; the member
// itself can be renamed freely.
void GameStateModel::Describe(Fields& f) {
    f("lastSaveTime", lastSaveTime);
    f("AccessibleBlocks", AccessibleBlocks);
    f("VisitedBlocks", VisitedBlocks);
    f("FoundItems", FoundItems);
    f("SessionIdentifier", SessionIdentifier);
    f("LastVisitedPhase", LastVisitedPhase);
    f("CurrentPhase", CurrentPhase);
    f("VisitedPhases", VisitedPhases);
    f("CompletedCinematics", CompletedCinematics);
    f("CurrentBlock", CurrentBlock);
    f("VisitedLogicScenes", VisitedLogicScenes);
    f("CurrentAreaId", CurrentAreaId);
    f("PositionInArea", PositionInArea);
    f("SelectedColor", SelectedColor);
    f("BrushIndex", BrushIndex);
    f("Inventory", Inventory);
    f("Journal", Journal);
    f("XP", XP);
    f("Actors", Actors);
    f("DialogLogs", DialogLogs);
    f("GuardianLogs", GuardianLogs);
    f("MessageLogs", MessageLogs);
    f("PersonalPhotoLikes", PersonalPhotoLikes);
    f("DiscoveredWisdomKeys", DiscoveredWisdomKeys);
    f("WallsPaintedIds", WallsPaintedIds);
    f("UnlockedStencils", UnlockedStencils);
    f("UnlockedStickers", UnlockedStickers);
    f("UnlockedColorPacks", UnlockedColorPacks);
    f("UnlockedColors", UnlockedColors);
    f("UnlockedPlayerTitles", UnlockedPlayerTitles);
    f("NewPlayerTitles", NewPlayerTitles);
    f("UnlockedProfilePictures", UnlockedProfilePictures);
    f("NewProfilePictures", NewProfilePictures);
    f("RecentColors", RecentColors);
    f("lastShareStencilRewardTime", lastShareStencilRewardTime);
    f("PhotoHunts", PhotoHunts);
    f("Missions", Missions);
    f("CompletedMissions", CompletedMissions);
    f("NicknameSet", NicknameSet);
    f("Nickname", Nickname);
    f("CurrentPlayerTitle", CurrentPlayerTitle);
    f("CurrentProfilePicture", CurrentProfilePicture);
    f("lastBillboardRefreshTime", lastBillboardRefreshTime);
    f("lastDialyMessageTime", lastDialyMessageTime);
    f("DaysStreak", DaysStreak);
    f("secondsPlayed", secondsPlayed);
    f("CloudSyncEnabled", CloudSyncEnabled);
    f("CloudSyncReminder", CloudSyncReminder);
    f("LocalFavoritesDeleted", LocalFavoritesDeleted);
    f("SubmitUsageStats", SubmitUsageStats);
    f("NewPrompts", NewPrompts);
    f("WordsWritten", WordsWritten);
    f("OpenedBlankPageJournal", OpenedBlankPageJournal);
    f("MusicMuted", MusicMuted);
    f("SFXMuted", SFXMuted);
    f("BrandCodes", BrandCodes);
    f("PlayerMoodModel", PlayerMoodModel);
    f("ExerciseLogs", ExerciseLogs);
    f("GraffitiHintsSeen", GraffitiHintsSeen);
    f("SendBrandCodeAnalytics", SendBrandCodeAnalytics);
    f("SharedWallModel", SharedWallModel);
    f("PixwellPostsMade", PixwellPostsMade);
    f("PixwellShares", PixwellShares);
    f("PixwellReactsGiven", PixwellReactsGiven);
}

// OldMeta has to be listed although it looks like a mere marker: it defaults to true, so a summary
// written with false would otherwise read back as an old one.
void GameStateMetaModel::Describe(Fields& f) {
    f("lastSaveTime", lastSaveTime);
    f("XP", XP);
    f("FoundWisdom", FoundWisdom);
    f("FoundPages", FoundPages);
    f("DeviceName", DeviceName);
    f("OldMeta", OldMeta);
}

}  // namespace wf
