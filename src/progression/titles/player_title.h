#pragma once

#include <array>
#include <string>

#include "engine/core/enum.h"
#include "gamedata/libraries/asset_libraries.h"

namespace wf {

struct GameStateModel;

/// Stored and sent as its number; 0 is no title.
WF_ENUM(PlayerTitle, None, title1, title2, title3, title4, title5, title6, title7, title8, title9, title10, title11,
        title12, title13, title14, title15, title16, title17, title18, title19, title20, title21, title22, title23,
        title24, title25, title26, title27, title28, title29, title30, title31, title32, title33, title34, title35,
        title36, title37, title38, title39, title40, title41, title42, title43, title44, title45, title46);

WF_ENUM(PathVariable, CurrentLevel, MissionsCompleted, LongestDailyLoginStreak, CurrentLoginStreak, WallsPainted,
        StencilsUnlocked, StickersUnlocked, ColorsUnlocked, PagesWritten, TotalWordsWritten, WisdomsFound,
        ExercisesCompleted, TimePlayed, PixwellPosts, PixwellLiked, PixwellReacted, PixwellShares);

struct PlayerTitleHelper {
    static constexpr std::string_view PLAYER_TITLE_KEY_PREFIX = "player-title-";

    /// The key of the title's text.
    static std::string FormatKey(int title) { return std::string(PLAYER_TITLE_KEY_PREFIX) + std::to_string(title); }
    static std::string FormatKey(PlayerTitle title) { return FormatKey(static_cast<int>(title)); }
    /// A number of a title that there is. A damaged save or a portal may hold any number, which is worn as none.
    static bool IsTitle(int title) { return title > 0 && title <= static_cast<int>(PlayerTitle::title46); }
};

/// One counter of a path, with its three ascending targets.
struct PathVariableInfo {
    static constexpr int kTiers = 3;

    PathVariable Key;
    int Current = 0;  ///< As the last `PathHelper::GetInfo` filled it.
    std::array<int, kTiers> targets;

    PathVariableInfo(PathVariable key, std::array<int, kTiers> targets) : Key(key), targets(targets) {}

    /// The targets reached, 0 to 3.
    int Level() const;
    int NextLevel() const { return std::min(kTiers, Level() + 1); }
    /// Levels above the last read the last target.
    int GetTarget(int level) const { return targets[std::min(level, kTiers - 1)]; }
    std::string ToString() const;
};

/// A path's tier is the lowest tier that all of its counters have reached; tiers 0 to 3 each carry a title.
struct PathHelper {
    using Info = std::vector<PathVariableInfo>;

    /// The four titles of a path, by tier; none for a value outside the enumeration.
    static const std::array<PlayerTitle, 4>* GetRewards(PathCategory category);
    /// Titles of no path count as `Connecting`.
    static PathCategory GetCategory(PlayerTitle title);
    /// Refills the path's counters from the game state. The array is shared for the run.
    static Info* GetInfo(PathCategory category, const GameStateModel& gameState);
    static PlayerTitle CurrentReward(PathCategory category, const Info* info, int& currentLevel);
    static PlayerTitle NextReward(PathCategory category, const Info* info, int& nextLevel);
    /// Progress towards tier `level` + 1, from 0 to 1.
    static float CalculatePercentage(int level, const Info& info);
    /// Grants the title of each path's current tier, and marks it new when it was not had before. Titles are never
    /// taken back, and only the current tier's title is granted.
    static void GrantPathTitles(GameStateModel& gameState);
};

}  // namespace wf
