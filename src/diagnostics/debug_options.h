#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/debug_panel.h"
#include "progression/titles/player_title.h"

namespace wf {

class DebugInputView;

/// The options of the debug panel: the one instance registers itself with the panel when the game starts. Other code
/// reads the switches here; the three stored ones survive restarts.
class DebugOptions : public DebugOptionContainer {
public:
    DebugOptions();

    static DebugOptions& Current();

    std::vector<DebugOption> Options() override;

    /// For options whose value changes behind the panel's back.
    void OnPropertyChanged(const std::string& name);
    void OnValueChanged(const std::string& name, const std::string& value);

    static bool DeleteGameSaveOnStart();
    static void SetDeleteGameSaveOnStart(bool value);
    static bool DeletePagesOnStart();
    static void SetDeletePagesOnStart(bool value);
    static bool SkipDialogs();
    static void SetSkipDialogs(bool value);

    /// What the study-code option was given.
    std::string tempStudyCode;
    /// The title that the title option hands on; kept for the run only.
    PlayerTitle playerTitle = PlayerTitle::None;

private:
    /// The view of the scene, looked up again whenever it is missing; null when there is none.
    Ptr<DebugInputView> HasDebugView();
    /// Runs `action` with the view when there is one.
    template <class Action>
    void WithView(Action action);

    std::vector<DebugOption> LanguageOptions();
    std::vector<DebugOption> JumpOptions();
    std::vector<DebugOption> PageOptions();
    std::vector<DebugOption> AccessOptions();
    std::vector<DebugOption> UserOptions();
    std::vector<DebugOption> TestOptions();
    std::vector<DebugOption> SwitchOptions();
    std::vector<DebugOption> BuildOptions();

    void UnlockAllColors();
    void UnlockAllShapes(const char* folder, bool stickers);
    void GetUserProfile();
    static void LogTextureStatistics();
    void ScheduleTestNotification(int seconds, const std::string& title, const std::string& body, int type);

    Handle<DebugInputView> debugView;
};

}  // namespace wf
