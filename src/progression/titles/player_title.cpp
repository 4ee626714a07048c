/*
 * Works out how far the player is on each of four paths and which title that earns. `GetInfo`
 * copies the game state's counters into shared tables, `CurrentReward` and `NextReward` take the
 * lowest level among a path's counters and look the title up, and `GrantPathTitles` does this for
 * all four paths and stores the result. `GetInfo` has to run before a level is read, since the
 * counters keep their last values until then.
 */
#include "progression/titles/player_title.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

using enum PathVariable;

// Targets and live counts sit in the same entries, so the one instance in `Global` is both rule
// table and working memory.
struct PathTables {
    PathHelper::Info DrawingLevels{{WallsPainted, {5, 20, 50}},
                                   {StencilsUnlocked, {5, 20, 30}},
                                   {StickersUnlocked, {5, 20, 30}},
                                   {ColorsUnlocked, {5, 50, 100}}};
    PathHelper::Info WritingLevels{{PagesWritten, {10, 30, 57}}, {TotalWordsWritten, {50, 500, 2000}}};
    PathHelper::Info SelfcareLevels{
        {WisdomsFound, {3, 10, 23}}, {ExercisesCompleted, {2, 5, 10}}, {TimePlayed, {10, 20, 30}}};
    PathHelper::Info ConnectingLevels{{PixwellPosts, {2, 10, 20}},
                                      {PixwellLiked, {2, 10, 20}},
                                      {PixwellReacted, {2, 10, 20}},
                                      {PixwellShares, {2, 10, 20}}};
};

PlayerTitle Title(int number) {
    return static_cast<PlayerTitle>(number);
}

// One row for each path, picked by the number of its `PathCategory`, and one column for each tier
// 0 to 3: row 0 at tier 2 gives title 38.
constexpr std::array<std::array<int, 4>, 4> kRewards{
    {{46, 37, 38, 39}, {43, 28, 29, 30}, {44, 31, 32, 33}, {45, 34, 35, 36}}};

// Built once on first use and kept for the run, so pointers from `GetRewards` stay valid.
const std::array<std::array<PlayerTitle, 4>, 4>& Rewards() {
    static const auto rewards = [] {
        std::array<std::array<PlayerTitle, 4>, 4> titles;
        for (size_t path = 0; path < 4; ++path) {
            for (size_t tier = 0; tier < 4; ++tier) titles[path][tier] = Title(kRewards[path][tier]);
        }
        return titles;
    }();
    return rewards;
}

bool IsCategory(PathCategory category) {
    // The cast to unsigned turns a negative number into a huge one, so a single comparison rejects
    // both ends.
    return static_cast<unsigned>(category) <= static_cast<unsigned>(PathCategory::Connecting);
}

int Count(const auto& list) {
    return static_cast<int>(list.size());
}

/// False for a counter that its path has no rule for.
bool Fill(PathCategory category, PathVariableInfo& counter, const GameStateModel& state) {
    using enum PathCategory;
    switch (counter.Key) {
        case WallsPainted: counter.Current = Count(state.WallsPaintedIds); return category == Drawing;
        case StencilsUnlocked: counter.Current = Count(state.UnlockedStencils); return category == Drawing;
        case StickersUnlocked: counter.Current = Count(state.UnlockedStickers); return category == Drawing;
        // Each pack counts as three, so 2 packs give 6 and pass the first target of 5.
        case ColorsUnlocked: counter.Current = 3 * Count(state.UnlockedColorPacks); return category == Drawing;
        case PagesWritten: counter.Current = state.Journal.PageWrittenCount(); return category == Writing;
        case TotalWordsWritten: counter.Current = state.WordsWritten; return category == Writing;
        case WisdomsFound: counter.Current = Count(state.DiscoveredWisdomKeys); return category == Selfcare;
        case ExercisesCompleted: counter.Current = Count(state.ExerciseLogs); return category == Selfcare;
        // Whole minutes, rounded down: 599 seconds count as 9 and miss the first target of 10.
        case TimePlayed: counter.Current = state.secondsPlayed / 60; return category == Selfcare;
        case PixwellPosts: counter.Current = state.PixwellPostsMade; return category == Connecting;
        case PixwellLiked: counter.Current = Count(state.PersonalPhotoLikes); return category == Connecting;
        case PixwellReacted: counter.Current = state.PixwellReactsGiven; return category == Connecting;
        case PixwellShares: counter.Current = state.PixwellShares; return category == Connecting;
        default: return false;
    }
}

/// The smallest of `level` over the counters.
template <class Level>
PlayerTitle RewardAt(PathCategory category, const PathHelper::Info* info, int& level, Level levelOf,
                     std::string_view caller) {
    // Set first, so that the caller has 0 on every early return.
    level = 0;
    if (!info) {
        Log::Warning("PathHelper.{} info is null.", caller);
        return PlayerTitle::None;
    }
    const auto* rewards = PathHelper::GetRewards(category);
    if (!rewards || info->empty()) return PlayerTitle::None;
    level = levelOf(info->front());
    // The weakest counter decides: levels 3, 1, 2 and 3 give 1. `levelOf` yields at most 3, so the
    // index below stays inside the four titles.
    for (const PathVariableInfo& counter : *info) level = std::min(level, levelOf(counter));
    return (*rewards)[level];
}

}  // namespace

int PathVariableInfo::Level() const {
    // Equal counts as reached. As the targets ascend, the number reached is the level: 20 against
    // 5, 20 and 50 gives 2.
    return static_cast<int>(std::ranges::count_if(targets, [this](int target) { return Current >= target; }));
}

std::string PathVariableInfo::ToString() const {
    return "PathVarInfo " + ToText(Key) + " " + std::to_string(Current);
}

const std::array<PlayerTitle, 4>* PathHelper::GetRewards(PathCategory category) {
    if (!IsCategory(category)) {
        Log::Warning("PathHelper.GetRewards no rewards for {}", static_cast<int>(category));
        return nullptr;
    }
    return &Rewards()[static_cast<size_t>(category)];
}

PathCategory PathHelper::GetCategory(PlayerTitle title) {
    for (const PathCategory category : {PathCategory::Drawing, PathCategory::Writing, PathCategory::Selfcare}) {
        if (std::ranges::count(*GetRewards(category), title) > 0) return category;
    }
    return PathCategory::Connecting;
}

PathHelper::Info* PathHelper::GetInfo(PathCategory category, const GameStateModel& gameState) {
    PathTables& tables = Global<PathTables>();
    Info* info = nullptr;
    switch (category) {
        case PathCategory::Drawing: info = &tables.DrawingLevels; break;
        case PathCategory::Writing: info = &tables.WritingLevels; break;
        case PathCategory::Selfcare: info = &tables.SelfcareLevels; break;
        case PathCategory::Connecting: info = &tables.ConnectingLevels; break;
        default: Log::Warning("Path {} is not implemented.", static_cast<int>(category)); return nullptr;
    }
    // Overwrites the shared entries, so an earlier pointer to the same path shows the new counts
    // too.
    for (PathVariableInfo& counter : *info) {
        if (!Fill(category, counter, gameState))
            Log::Warning("Path {} {} is not implemented.", ToText(category), counter.ToString());
    }
    return info;
}

PlayerTitle PathHelper::CurrentReward(PathCategory category, const Info* info, int& currentLevel) {
    return RewardAt(
        category, info, currentLevel, [](const PathVariableInfo& c) { return c.Level(); }, "CurrentReward");
}

// `NextLevel` stops at 3, so a finished path gives its last title again instead of running past
// the table.
PlayerTitle PathHelper::NextReward(PathCategory category, const Info* info, int& nextLevel) {
    return RewardAt(
        category, info, nextLevel, [](const PathVariableInfo& c) { return c.NextLevel(); }, "NextReward");
}

float PathHelper::CalculatePercentage(int level, const Info& info) {
    int reached = 0;
    int needed = 0;
    for (const PathVariableInfo& counter : info) {
        // Capped at its target, so that a surplus in one counter can't make up for another. With
        // four targets of 5, counts of 10, 2, 0 and 3 add up to 5 + 2 + 0 + 3 = 10 of 20, or 0.5.
        reached += std::min(counter.Current, counter.GetTarget(level));
        needed += counter.GetTarget(level);
    }
    // An empty path has nothing to divide by and gives 0.
    return needed > 0 ? std::clamp(static_cast<float>(reached) / static_cast<float>(needed), 0.f, 1.f) : 0.f;
}

void PathHelper::GrantPathTitles(GameStateModel& gameState) {
    for (const PathCategory category :
         {PathCategory::Drawing, PathCategory::Writing, PathCategory::Selfcare, PathCategory::Connecting}) {
        int tier = 0;
        const int title = static_cast<int>(CurrentReward(category, GetInfo(category, gameState), tier));
        // A title had already is skipped whole, so it isn't marked new a second time.
        if (std::ranges::count(gameState.UnlockedPlayerTitles, title) > 0) continue;
        gameState.UnlockedPlayerTitles.push_back(title);
        if (title != 0 && std::ranges::count(gameState.NewPlayerTitles, title) == 0)
            gameState.NewPlayerTitles.push_back(title);
    }
}

}  // namespace wf
