#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "gamedata/records/actor_model.h"
#include "gamedata/records/dialog_logs.h"
#include "gamedata/records/inventory_model.h"
#include "gamedata/records/journal_model.h"
#include "gamedata/records/message_log.h"
#include "gamedata/records/mission_model.h"
#include "gamedata/records/mood_models.h"
#include "gamedata/records/photo_models.h"
#include "gamedata/records/shared_wall_model.h"
#include "gamedata/records/unlockables.h"
#include "gamedata/records/xp_model.h"

namespace wf {

/// The whole saved game of one player; the fields' names and order are the file's. Every load replaces the instance, so
/// a view keeps only the records that are held by shared pointer and looks the others up by key.
struct GameStateModel {
    /// Takes the mute switches from the key-value store.
    GameStateModel();

    int64_t lastSaveTime = 0;  ///< Seconds since 1970 on the local clock, or the server's after an upload.
    std::vector<std::string> AccessibleBlocks;
    std::vector<std::string> VisitedBlocks;  ///< In lower case; empty in a new game.
    std::vector<std::string> FoundItems;
    std::string SessionIdentifier = "unset";
    std::string LastVisitedPhase = "Normal";
    std::string CurrentPhase = "Normal";  ///< Changed by `SetCurrentPhase`.
    std::vector<std::string> VisitedPhases;
    std::vector<std::string> CompletedCinematics;
    std::string CurrentBlock = "Central";
    std::vector<std::string> VisitedLogicScenes;
    std::string CurrentAreaId = "affc9475-e465-43c9-b5e2-dbb28d5341d1";
    float PositionInArea = 0;
    Color SelectedColor{0, 0, 1, 1};
    int BrushIndex = 0;
    InventoryModel Inventory;
    JournalModel Journal;
    XPModel XP;
    std::vector<std::shared_ptr<ActorModel>> Actors;
    std::vector<DialogLog> DialogLogs;
    std::vector<GuardianLog> GuardianLogs;
    std::vector<std::shared_ptr<MessageLog>> MessageLogs;
    std::vector<PersonalPhotoModel> PersonalPhotoLikes;
    std::vector<std::string> DiscoveredWisdomKeys;
    std::vector<std::string> WallsPaintedIds;
    std::vector<UnlockableStencilModel> UnlockedStencils;
    std::vector<UnlockableStencilModel> UnlockedStickers;
    std::vector<UnlockableColorPackModel> UnlockedColorPacks;
    std::vector<UnlockableColorModel> UnlockedColors;
    std::vector<int> UnlockedPlayerTitles;
    std::vector<int> NewPlayerTitles;
    std::vector<int> UnlockedProfilePictures;
    std::vector<int> NewProfilePictures;
    std::vector<Color> RecentColors;
    int lastShareStencilRewardTime = 0;  ///< Seconds since 1970, UTC.
    std::vector<std::shared_ptr<PhotoHuntModel>> PhotoHunts;
    std::vector<std::shared_ptr<MissionModel>> Missions;
    std::vector<std::shared_ptr<MissionModel>> CompletedMissions;
    int NicknameSet = 0;
    std::optional<std::string> Nickname;
    int CurrentPlayerTitle = 0;
    int CurrentProfilePicture = 0;
    int lastBillboardRefreshTime = 0;  ///< Seconds since 1970, UTC.
    int64_t lastDialyMessageTime = 0;
    int DaysStreak = 0;
    int secondsPlayed = 0;
    bool CloudSyncEnabled = true;
    bool CloudSyncReminder = true;
    bool LocalFavoritesDeleted = false;
    bool SubmitUsageStats = true;
    bool NewPrompts = false;
    int WordsWritten = 0;
    bool OpenedBlankPageJournal = false;
    bool MusicMuted;
    bool SFXMuted;
    std::vector<std::string> BrandCodes;
    wf::PlayerMoodModel PlayerMoodModel;
    std::vector<ExerciseLog> ExerciseLogs;
    std::vector<std::string> GraffitiHintsSeen;
    bool SendBrandCodeAnalytics = true;
    wf::SharedWallModel SharedWallModel;
    int PixwellPostsMade = 0;
    int PixwellShares = 0;
    int PixwellReactsGiven = 0;

    std::string LogicScene() const { return "Logic " + CurrentBlock + " " + CurrentPhase; }
    std::string VisualScene() const { return "Visual " + CurrentPhase; }
    void SetCurrentPhase(std::string phase);
    /// In any letter case.
    bool HasVisitedBlock(std::string_view block) const;
    bool HasVisitedPhase(std::string_view phase) const;
    bool HasPaintedWall(std::string_view wallId) const;
    /// `guardian` is a message sender's number.
    bool HasMetGuardian(int guardian) const;

    std::shared_ptr<ActorModel> FindOrAddActor(std::string_view actorId);

    int DialogCompletedCount(std::string_view dialogKey) const;
    void CountCompletedDialog(std::string_view dialogKey);
    int GuardianDialogCompletedCount(std::string_view guardianId) const;
    void CountCompletedGuardianDialog(std::string_view guardianId);

    /// Each gives false, and changes nothing, when the player has it already.
    bool UnlockStencil(std::string_view name);
    bool UnlockSticker(std::string_view name);
    bool UnlockColorPack(int pack);
    bool UnlockPlayerTitle(int title);

    void Describe(Fields& f);
};

/// The summary beside a save, which lets the cloud sync compare two saves without reading them.
struct GameStateMetaModel {
    int64_t lastSaveTime = 0;
    XPModel XP;
    int FoundWisdom = 0;
    int FoundPages = 0;
    std::string DeviceName;
    bool OldMeta = true;  ///< False in every summary that was really written.

    void Describe(Fields& f);
};

}  // namespace wf
