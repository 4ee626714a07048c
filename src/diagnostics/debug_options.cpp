/*
 * Builds the list of options that the debug panel offers: buttons, properties and one choice, each
 * with a name and mostly a group and a priority. Options() joins the lists of eight methods, and
 * the functions stored in them run later, when the panel uses them. Those that need the game
 * state, the login or the view's services reach them through the scene's DebugInputView, found by
 * HasDebugView, and do without when there is none. Other options work on Preferences, static
 * switches or build values and need no view. Many of the stored functions hold `this`, so the
 * object has to outlive the options it hands out.
 */
#include "diagnostics/debug_options.h"

#include <array>

#include "analytics/analytics_service_sender.h"
#include "diagnostics/debug_commands.h"
#include "diagnostics/debug_input_view.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/net/json.h"
#include "engine/platform/phone_services.h"
#include "engine/platform/preferences.h"
#include "engine/platform/share_sheet.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_graph.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/login_model.h"
#include "graffiti/palette/palette_libraries.h"
#include "guides/dialog/dialog_commands.h"
#include "online/backend/backend_info.h"
#include "online/sync/game_save_sync_service.h"
#include "online/user/user_records.h"
#include "online/user/user_service.h"
#include "social/notifications/notification_service.h"
#include "world/audio/audio_view.h"

namespace wf {
namespace {

constexpr int kSomeXP = 45;
constexpr int kMuchXP = 200;

// A switch is an integer in Preferences: any value but 0 reads as on, and WriteSwitch stores 1 or
// 0.
bool ReadSwitch(std::string_view key) {
    return Preferences::GetInt(key) != 0;
}

void WriteSwitch(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

DebugOption Action(std::string name, std::string group, std::function<void()> run, int sortPriority = 0) {
    return {.Name = std::move(name), .Value = std::move(run), .Group = std::move(group), .SortPriority = sortPriority};
}

// T has to be named wherever the property is written in braces, because it can't be deduced from
// those; `sync` and `mute` return a finished DebugProperty<bool> and need no such help. A property
// may come with a getter alone.
template <class T>
DebugOption Property(std::string name, std::string group, DebugProperty<T> property, int sortPriority = 0) {
    return {
        .Name = std::move(name), .Value = std::move(property), .Group = std::move(group), .SortPriority = sortPriority};
}

}  // namespace

// Constructing the object is what makes its options known to the panel.
DebugOptions::DebugOptions() {
    DebugPanel::AddOptionContainer(*this);
}

DebugOptions& DebugOptions::Current() {
    return Global<DebugOptions>();
}

void DebugOptions::OnPropertyChanged(const std::string& name) {
    PropertyChanged.Invoke(name);
}

// The new value goes only to the log. Listeners of PropertyChanged get the name and have to read
// the value themselves.
void DebugOptions::OnValueChanged(const std::string& name, const std::string& value) {
    Log::Info("{} changed to {}", name, value);
    OnPropertyChanged(name);
}

// These three switches are static and live in Preferences, so they can be read without a
// DebugOptions object or a loaded scene, and they are passed to the panel as plain functions in
// SwitchOptions.
bool DebugOptions::DeleteGameSaveOnStart() {
    return ReadSwitch(kDeleteGameSaveOnStartKey);
}
void DebugOptions::SetDeleteGameSaveOnStart(bool value) {
    WriteSwitch(kDeleteGameSaveOnStartKey, value);
}
bool DebugOptions::DeletePagesOnStart() {
    return ReadSwitch(kDeletePagesOnStartKey);
}
void DebugOptions::SetDeletePagesOnStart(bool value) {
    WriteSwitch(kDeletePagesOnStartKey, value);
}
bool DebugOptions::SkipDialogs() {
    return ReadSwitch(kSkipDialogsKey);
}
void DebugOptions::SetSkipDialogs(bool value) {
    WriteSwitch(kSkipDialogsKey, value);
}

// Returns the view itself, or null. The first one found is kept in debugView and reused; a search
// that finds nothing is repeated at the next call, so a view that appears later with its scene is
// still picked up.
Ptr<DebugInputView> DebugOptions::HasDebugView() {
    if (!debugView) {
        const auto views = SceneGraph::Get().FindAll<DebugInputView>();
        debugView = views.empty() ? nullptr : views.front();
    }
    return debugView.Get();
}

// Runs `action` before returning, or not at all when there is no view. Because nothing is stored,
// the callers' lambdas may capture locals by reference; the outer functions that the panel keeps
// must capture by value.
template <class Action>
void DebugOptions::WithView(Action action) {
    if (const Ptr<DebugInputView> view = HasDebugView()) action(*view);
}

std::vector<DebugOption> DebugOptions::Options() {
    std::vector<DebugOption> options;
    // A new group of options shows up only once its method is in this list. The methods have to
    // share one signature, as the loop calls them through a pointer to member.
    for (auto part : {&DebugOptions::LanguageOptions, &DebugOptions::JumpOptions, &DebugOptions::PageOptions,
                      &DebugOptions::AccessOptions, &DebugOptions::UserOptions, &DebugOptions::TestOptions,
                      &DebugOptions::SwitchOptions, &DebugOptions::BuildOptions}) {
        std::ranges::move((this->*part)(), std::back_inserter(options));
    }
    return options;
}

std::vector<DebugOption> DebugOptions::LanguageOptions() {
    std::vector<DebugOption> options;
    for (const std::string_view language : Languages::SUPPORTED_LANGUAGES) {
        // Each button holds only a view of the language's name, so the text in SUPPORTED_LANGUAGES
        // has to stay alive as long as the options do.
        options.push_back(
            Action(std::string(language), "Language", [language] { Languages::SetOverrideLanguage(language); }));
    }
    options.push_back(Action("ClearOverride", "Language", [] { Languages::SetOverrideLanguage(""); }));
    return options;
}

/// The XP and the jumps hide the panel, so that the tester sees what they do.
std::vector<DebugOption> DebugOptions::JumpOptions() {
    std::vector<DebugOption> options;
    // Makes the function behind a button. The amount is copied into it, because this call is long
    // over when the button is pressed. Hiding happens inside WithView, so without a view the panel
    // stays open.
    const auto giveXP = [this](int amount) {
        return [this, amount] {
            WithView([amount](DebugInputView& view) {
                view.GiveXP(amount);
                DebugPanel::Hide();
            });
        };
    };
    options.push_back(Action("GiveXP", "Experience", giveXP(kSomeXP)));
    options.push_back(Action("GiveMuchXP", "Experience", giveXP(kMuchXP)));

    constexpr std::array kPhases{"Normal", "Disruption", "Disillusionment", "Discovery"};
    // The priorities start one below the index: Normal gets -1, Disruption 0, Disillusionment 1
    // and Discovery 2.
    for (int index = 0; index < static_cast<int>(kPhases.size()); ++index) {
        const std::string phase = kPhases[index];
        options.push_back(Action(
            phase, "Set Phase",
            [this, phase] {
                // `phase` may be captured by reference here, since WithView finishes before the
                // outer function, which owns its copy, returns.
                WithView([&](DebugInputView& view) {
                    view.GoToPhase(phase);
                    DebugPanel::Hide();
                });
            },
            index - 1));
    }
    constexpr std::string_view kHangar = "Hangar";
    constexpr const char* kHall = "Hall";
    constexpr std::array kBlocks{"Central", "Downtown", "Park", "Commercial", "Hangar"};
    // Here the priority is the index itself, from 0 for Central to 4 for Hangar.
    for (int index = 0; index < static_cast<int>(kBlocks.size()); ++index) {
        const std::string block = kBlocks[index];
        options.push_back(Action(
            block, "Set Block",
            [this, block] {
                WithView([&](DebugInputView& view) {
                    // The hangar is the city's Hall, which lies in a phase of its own.
                    if (block == kHangar) {
                        // The same name serves as the block and as the phase. The other blocks are
                        // entered without naming a phase.
                        view.GoToBlockInPhase(kHall, kHall);
                    } else {
                        view.GoToBlock(block);
                    }
                    DebugPanel::Hide();
                });
            },
            index));
    }
    return options;
}

std::vector<DebugOption> DebugOptions::PageOptions() {
    // The position is read at the press and only logged; without a view or a game state nothing is
    // written.
    const auto logPosition = [this] {
        WithView([](DebugInputView& view) {
            if (const Ptr<GameStateModel> gameState = view.GameState()) Log::Info("{}", gameState->PositionInArea);
        });
    };
    // The three page buttons make the view dispatch a signal and change nothing themselves.
    // CollectRandomPage asks for the next page, so its choice is not random. Unlike the jumps,
    // none of these hides the panel.
    return {
        Action("CollectRandomPage", "Pages", [this] { WithView([](DebugInputView& view) { view.FindNextPage(); }); }),
        Action("CollectAllPages", "Pages", [this] { WithView([](DebugInputView& view) { view.CollectAllPages(); }); }),
        Action("LoseAllPages", "Pages", [this] { WithView([](DebugInputView& view) { view.LoseAllPages(); }); }),
        Action("LogStraferPosition", "Pages", logPosition),
    };
}

// The unlocks edit the game state in place, without a signal, and leave the panel open.
std::vector<DebugOption> DebugOptions::AccessOptions() {
    const auto unlockBlocks = [this] {
        WithView([](DebugInputView& view) {
            const Ptr<GameStateModel> gameState = view.GameState();
            if (!gameState) return;
            for (const char* block : {"central", "downtown", "park", "commercial", "hall"}) {
                // Blocks that are already open are passed over, so a second press adds nothing.
                // The names differ from the jump buttons: they are in lower case, and the hangar
                // is "hall". From "central" and "park" the list grows by "downtown", "commercial"
                // and "hall", in that order.
                if (std::ranges::find(gameState->AccessibleBlocks, block) == gameState->AccessibleBlocks.end())
                    gameState->AccessibleBlocks.emplace_back(block);
            }
        });
    };
    const auto unlockItems = [this] {
        WithView([](DebugInputView& view) {
            if (const Ptr<GameStateModel> gameState = view.GameState()) gameState->Inventory.UnlockAllItems();
        });
    };
    // The last two buttons share one method; its second argument picks the list that receives the
    // names, so it has to match the folder.
    return {
        Action("UnlockAllBlocks", "Access", unlockBlocks),
        Action("UnlockAllItems", "Access", unlockItems),
        Action("UnlockAllColors", "Access", [this] { UnlockAllColors(); }),
        Action("UnlockAllStencils", "Access", [this] { UnlockAllShapes("StencilShapes/LockedShapes", false); }),
        Action("UnlockAllStickers", "Access", [this] { UnlockAllShapes("Stickers/LockedStickers", true); }),
    };
}

void DebugOptions::UnlockAllColors() {
    WithView([](DebugInputView& view) {
        const Ptr<GameStateModel> gameState = view.GameState();
        const auto library = GraffitiColorLibrary::Get();
        if (!gameState || !library) return;
        auto& packs = gameState->UnlockedColorPacks;
        // The library lists colors, but packs are what gets unlocked. The search covers packs
        // added earlier in this same loop, so colors from packs A, A and B add A and B once each.
        // Colors of the base pack are left out.
        for (const ColorData& entry : library->Colors) {
            if (library->IsBasePackColor(entry) ||
                std::ranges::find(packs, entry.Pack, &UnlockableColorPackModel::Pack) != packs.end())
                continue;
            // Entered as seen already.
            packs.push_back({.Pack = entry.Pack, .IsSeen = true});
        }
    });
}

void DebugOptions::UnlockAllShapes(const char* folder, bool stickers) {
    WithView([&](DebugInputView& view) {
        const Ptr<GameStateModel> gameState = view.GameState();
        if (!gameState) return;
        // Stickers are kept in the same kind of record as stencils, down to the field StencilName.
        // Binding one reference to either list depends on that: with two types the choice would
        // not compile.
        auto& unlocked = stickers ? gameState->UnlockedStickers : gameState->UnlockedStencils;
        const std::vector<std::string> pictures = Resources::List<Sprite>(folder);
        // Logged before anything is added, so the second number is the count from before the
        // unlock.
        if (!stickers) Log::Info("UnlockAllStencils?? {} - {}", pictures.size(), unlocked.size());
        for (const std::string& path : pictures) {
            // Keeps what follows the last slash: "Stickers/LockedStickers/Star" would give "Star".
            // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
            const std::string name = path.substr(path.rfind('/') + 1);
            // Known names keep their entry and its date, and pressing the button again adds no
            // duplicates.
            if (std::ranges::find(unlocked, name, &UnlockableStencilModel::StencilName) != unlocked.end()) continue;
            unlocked.push_back({.StencilName = name, .UnlockedDate = TimestampHelper::GetTimeStamp()});
        }
    });
}

std::vector<DebugOption> DebugOptions::UserOptions() {
    const auto deleteSharedWall = [this] {
        WithView([](DebugInputView& view) {
            if (const Ptr<GameStateModel> gameState = view.GameState())
                gameState->SharedWallModel.SharedWallIds.clear();
        });
    };
    // This getter and the two below look up the view and the login on each call, so the panel
    // follows a login or logout. When either is missing they answer with an empty text or false.
    const auto studyCode = [this] {
        const Ptr<DebugInputView> view = HasDebugView();
        const Ptr<LoginModel> login = view ? view->Login() : nullptr;
        return login ? login->Profile.StudyCode.value_or("") : "";
    };
    const auto isLoggedIn = [this] {
        const Ptr<DebugInputView> view = HasDebugView();
        const Ptr<LoginModel> login = view ? view->Login() : nullptr;
        // Having a login model is not enough; it must also belong to a registered user.
        return login && login->RegisteredUser();
    };
    const auto name = [this] {
        const Ptr<DebugInputView> view = HasDebugView();
        const Ptr<LoginModel> login = view ? view->Login() : nullptr;
        return login ? login->Username : "";
    };
    return {
        Action("GetUserProfile", "User Info", [this] { GetUserProfile(); }),
        Action("DeleteSharedWall", "User Info", deleteSharedWall),
        Property<std::string>("StudyCode", "User Info",
                              {studyCode, [this](std::string code) { tempStudyCode = std::move(code); }}),
        Property<bool>("IsLoggedIn", "User", {isLoggedIn}, 0),
        Property<std::string>("Name", "User", {name}, 1),
    };
}

void DebugOptions::GetUserProfile() {
    WithView([](DebugInputView& view) {
        // Without a login no request is sent. The answer is only written to the log, as JSON, and
        // nothing is stored from it.
        if (!view.Login()) return;
        view.UserService().GetUserProfile({&view, [](bool success, UserProfileModel profile) {
                                               Log::Info("GetUserProfile succes={} \n{}", success ? "True" : "False",
                                                         Json::Write(profile));
                                           }});
    });
}

std::vector<DebugOption> DebugOptions::TestOptions() {
    const auto share = [] {
        Global<PhoneServices>().ShareSheet->Show(
            {.Text = "TestSharesheet"}, Callback<ShareResult>([](ShareResult result) {
                Log::Info("Share Sheet was closed. Result code: {}", ToText(result));
            }));
    };
    std::vector<std::string> titles;
    // Makes a title's place in the list equal to its enum value, which the casts in the
    // PlayerTitle choice rely on. That holds as long as the enumerators run from 0 without gaps. A
    // title placed after title46 is offered only when this limit moves with it.
    for (int i = 0; i <= static_cast<int>(PlayerTitle::title46); ++i)
        titles.push_back(ToText(static_cast<PlayerTitle>(i)));
    // Choosing a PlayerTitle only sets the field playerTitle; the UpdatePlayerTitle button then
    // sends it, so the choice has to come first. The two notification buttons differ in their
    // delay, 20 and 10 seconds, their texts and their type.
    return {
        Action("LogTextureStatistics", "Texture Statistics:", &DebugOptions::LogTextureStatistics),
        Action("TestDailyNotification", "",
               [this] { ScheduleTestNotification(20, "Test Daily Title", "Test Daily Body Text", 1); }),
        Action("TestPhotoNotification", "",
               [this] { ScheduleTestNotification(10, "Test Photohunt Title", "Test Photohunt Body Text", 2); }),
        Action("TestBillboards", "", [this] { WithView([](DebugInputView& view) { view.TestBillboards(); }); }),
        Action("TestSharesheet", "", share),
        Action("TestSharedWallNotification", "",
               [this] { WithView([](DebugInputView& view) { view.TestSharedWallNotification(); }); }),
        {.Name = "PlayerTitle",
         .Value = DebugChoice{.Names = titles,
                              .Get = [this] { return static_cast<int>(playerTitle); },
                              .Set = [this](int value) { playerTitle = static_cast<PlayerTitle>(value); }}},
        Action("UpdatePlayerTitle", "",
               [this] { WithView([this](DebugInputView& view) { view.UpdatePlayerTitle(playerTitle); }); }),
    };
}

void DebugOptions::LogTextureStatistics() {
    const std::vector<const RenderTexture*> targets = RenderTexture::Live();
    // LiveCount includes the render textures, so they are taken off to leave the ordinary ones:
    // 120 alive with 5 render textures logs 115.
    Log::Info("Texture2D alive: {}", Texture::LiveCount() - static_cast<int>(targets.size()));
    Log::Info("RenderTextures alive: {}", targets.size());
    for (const RenderTexture* target : targets) {
        Log::Info("RenderTexture dimension: ({}, {})", target->Width(), target->Height());
    }
}

// `type` is the number of a NotificationScheduleType and is cast without a check, so callers must
// pass one that exists; here they pass 1 and 2. The delay counts from the local time of the press.
void DebugOptions::ScheduleTestNotification(int seconds, const std::string& title, const std::string& body, int type) {
    WithView([&](DebugInputView& view) {
        view.NotificationService().ScheduleNotification(Clock::LocalNow() + std::chrono::seconds(seconds), title, body,
                                                        static_cast<NotificationScheduleType>(type));
    });
}

std::vector<DebugOption> DebugOptions::SwitchOptions() {
    // One helper serves both failure switches: the pointer to member says which flag is meant.
    // Getter and setter each go through FailureSwitches(), so they work on the shared switches and
    // not on a copy.
    const auto sync = [](bool SyncFailureSwitches::*flag) {
        return DebugProperty<bool>{[flag] { return GameSaveSyncService::FailureSwitches().*flag; },
                                   [flag](bool value) { GameSaveSyncService::FailureSwitches().*flag = value; }};
    };
    // Writing toggles, whatever is written: the panel shows the audio view's state, and a write means "the other one".
    const auto mute = [](bool music) {
        return DebugProperty<bool>{[music] {
                                       // The audio view is looked up at each use. While there is
                                       // none, the switch reads as not muted and a write is
                                       // ignored.
                                       const Ptr<AudioView> audio = AudioView::Instance();
                                       return audio && (music ? audio->IsMusicMuted() : audio->IsSFXMuted());
                                   },
                                   [music](bool) {
                                       const Ptr<AudioView> audio = AudioView::Instance();
                                       if (!audio) return;
                                       music ? audio->ToggleMusic() : audio->ToggleSFX();
                                   }};
    };
    // The switches differ in where they live: the syncing ones in GameSaveSyncService, the mutes
    // in the audio view, and the start-up and dialog ones in Preferences. SendCustomAnalytics has
    // a getter alone, because it comes from the build parameters.
    return {
        Property("FailCheckSync", "Syncing", sync(&SyncFailureSwitches::FailCheckSync)),
        Property("FailSync", "Syncing", sync(&SyncFailureSwitches::FailSync)),
        Property("MuteMusic", "Audio", mute(true)),
        Property("MuteSFX", "Audio", mute(false)),
        Property<bool>("DeleteGameSaveOnStart", "Delete on startup:",
                       {&DebugOptions::DeleteGameSaveOnStart, &DebugOptions::SetDeleteGameSaveOnStart}),
        Property<bool>("DeletePagesOnStart",
                       "Delete on startup:", {&DebugOptions::DeletePagesOnStart, &DebugOptions::SetDeletePagesOnStart}),
        Property<bool>("SkipDialogs", "Skip Dialogs:", {&DebugOptions::SkipDialogs, &DebugOptions::SetSkipDialogs}),
        Property<bool>("SendAnalyticsSdkEvents", "Analytics",
                       {&AnalyticsServiceSender::SendAnalytics, &AnalyticsServiceSender::SetEnabledEventSubmission}),
        Property<bool>("SendCustomAnalytics", "Analytics", {&BuildParameters::SendCustomAnalytics}),
    };
}

// These describe the running build, so each has a getter and no setter. The panel gets functions
// rather than values, and asks for the current value when it calls them.
std::vector<DebugOption> DebugOptions::BuildOptions() {
    return {
        Property<int>("BuildNumber", "Build Info", {&BuildParameters::BuildNumber}),
        Property<std::string>("Branch", "Build Info", {&BuildParameters::Branch}),
        Property<std::string>("Version", "Build Info", {[] { return BuildVersion::Simple(); }}),
        Property<bool>("DebugBuild", "Build Info", {&BuildParameters::DebugBuild}),
        Property<bool>("DevelopmentBackend", "Build Info", {&BuildParameters::DevelopmentBackend}),
        Property<std::string>("BackendUrl", "Build Info", {&BackendInfo::GameServer}),
    };
}

}  // namespace wf
