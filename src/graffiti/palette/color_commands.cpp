/*
 * Fills the colour drawer and carries a picked colour through the status into the save. The
 * selected and recent colours are saved from the status, so UpdateGraffitiStatusColorCommand has
 * to run before the commands that save them. Changes to the recent colours are announced by a
 * signal, and UpdateRecentColorsCommand hands the list to the tool panel.
 */
#include "graffiti/palette/color_commands.h"

#include "analytics/analytics_service_sender.h"
#include "framework/helpers/find.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/palette/palette_signals.h"

namespace wf {
namespace {

constexpr size_t kButtonsPerFrame = 30;
constexpr size_t kMaxRecentColors = 6;

struct ColorLockData {
    wf::Color Color;
    int Pack;
    bool Seen;
};

// Keeps the library's order and leaves out colours whose pack is not unlocked, so the result is
// never longer than the library. Base colours count as seen from the start.
std::vector<ColorLockData> AvailableColors(const GraffitiColorLibrary& library, const GameStateModel& gameState) {
    std::vector<ColorLockData> available;
    for (const ColorData& entry : library.Colors) {
        if (library.IsBasePackColor(entry)) {
            available.push_back({entry.Color, entry.Pack, true});
        } else if (const auto* pack =
                       FindBy(gameState.UnlockedColorPacks, &UnlockableColorPackModel::Pack, entry.Pack)) {
            available.push_back({entry.Color, entry.Pack, pack->IsSeen});
        }
    }
    return available;
}

}  // namespace

Routine InstantiateColorsCommand::BuildPalette() {
    const auto library = GraffitiColorLibrary::Get();
    const std::vector<ColorLockData> available = AvailableColors(*library, *gameStateRef->Get());
    for (size_t i = 0; i < library->Colors.size(); ++i) {
        const auto swatch = InstantiateUIView(*context, "Views/UI/ColorButtonUI")->GetComponent<ColorButtonUIView>();
        // With 40 colours in the library and 25 available, swatches 0 to 24 get a colour and 25 to
        // 39 stay as Initialize left them.
        if (i < available.size()) swatch->SetColor(available[i].Pack, available[i].Color, available[i].Seen);
        colorsContainerUIRef->Live()->AddChild(swatch->Object());
        // Spreads the work over frames. The test also holds for 0, so the first wait comes after a
        // single swatch and the next after 30 more.
        if (i % kButtonsPerFrame == 0) co_await NextFrame();
    }
    Release();
}

void SelectGameStateSelectedColorCommand::Execute() {
    // Sends the signal of a tapped swatch, so the saved colour is handled as if the player had
    // picked it.
    colorTappedEvent->Dispatch(gameStateRef->Get()->SelectedColor);
}

void SetColorModelAsUsedCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    const int pack = GraffitiColorLibrary::Get()->PackOf(*color);
    if (!IsSameColor(*color, gameState.SelectedColor)) AnalyticsServiceSender::SendColorPackSelected(pack);
    // A pack that is not in the unlocked list changes nothing here.
    for (UnlockableColorPackModel& unlocked : gameState.UnlockedColorPacks) {
        if (unlocked.Pack == pack) unlocked.IsUsed = true;
    }
}

void UpdateGameStateSelectedColorCommand::Execute() {
    gameStateRef->Get()->SelectedColor = graffitiStatus->Color;
}

void UpdateGameStateRecentColorsCommand::Execute() {
    std::vector<Color>& recent = gameStateRef->Get()->RecentColors;
    if (std::ranges::count(recent, graffitiStatus->Color) == 0) recent.push_back(graffitiStatus->Color);
    // At most one colour was added above, so one removal is enough to bring seven back to six. New
    // colours go to the back, which makes the front the oldest.
    if (recent.size() > kMaxRecentColors) recent.erase(recent.begin());
    recentColorsUpdatedEvent->Dispatch();
}

void ClearGameStateRecentColorsCommand::Execute() {
    gameStateRef->Get()->RecentColors.clear();
    recentColorsUpdatedEvent->Dispatch();
}

void UpdateRecentColorsCommand::Apply(IGraffitiToolUI& panel) {
    panel.UpdateRecentColors(gameStateRef->Get()->RecentColors);
}

}  // namespace wf
