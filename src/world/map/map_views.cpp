/*
 * Fills the city map's window when it opens. Each block and the hall decide from the game state,
 * in their own `Initialize`, whether they show and whether they can be tapped; nothing here
 * refreshes them later. Taps leave as signals, and the window and the inventory's map button enter
 * themselves in holders. The classes sit in an unnamed namespace, so other code reaches them
 * through those interfaces and signals.
 */
#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_ui_group.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "world/map/map_commands.h"
#include "world/map/map_signals.h"
#include "world/map/map_ui.h"

namespace wf {
namespace {

// Lower case, because it is compared directly with the lower-cased current block.
constexpr const char* HALL_BLOCK_NAME = "hall";

/// A place that cannot be tapped loses its button, so that neither a press nor the keyboard finds it.
void RemoveButton(AnimatedButton& button) {
    // The engine's button is looked up through the animated one, so it has to go first. The caller
    // must not use the button afterwards.
    if (const Ptr<Button> engineButton = button.Object().GetComponent<Button>()) engineButton->DestroyComponent();
    button.DestroyComponent();
}

void SetActive(const Handle<SceneObject>& object, bool active) {
    // A handle that is not set is skipped, so these parts of a layout are optional.
    if (object) object->SetActive(active);
}

class MapUIView : public View, public IMapUI {
public:
    void Describe(Fields& f) override {
        f("animatedPanel", animatedPanel);
        f("closeButton", closeButton);
    }

    void Initialize() override {
        mapUIRef->Set(this);
        Listen(closeButton->ClickSignal, this, [this] { mapCloseInputEvent->Dispatch(); });
    }

    void PopoutAndDestroy() override {
        // Start the animation before the view component is removed, since the panel is reached
        // through this view.
        animatedPanel->AnimateOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    Inject<Ref<IMapUI>> mapUIRef{this, "mapUIRef"};
    Inject<MapCloseInputEvent> mapCloseInputEvent{this, "mapCloseInputEvent"};

    Handle<AnimatedUIGroup> animatedPanel;
    Handle<AnimatedButton> closeButton;
};

/// One block of the map. It reads the game state once, when the map opens.
class MapBlockUIView : public View {
public:
    void Describe(Fields& f) override {
        f("blockName", blockName);
        f("button", button);
        f("titleText", titleText);
        f("currentLocator", currentLocator);
        f("pagesContainer", pagesContainer);
        f("pagesText", pagesText);
        f("surfaceImage", surfaceImage);
        f("newIndicator", newIndicator);
    }

    void Initialize() override {
        const GameStateModel& gameState = *gameStateModelRef->Get();
        if (!MapNews::IsAccessible(gameState, blockName)) {
            // An inaccessible block hides its whole object and returns before it listens to the
            // button or fills in any text.
            Object().SetActive(false);
            return;
        }
        SetActive(newIndicator, !MapNews::WasVisited(gameState, blockName));
        // Compared as spelt, unlike the lookups in `MapNews`, so `blockName` must match the game
        // state's capitals too. The tap signal carries the same spelling.
        const bool isCurrent = blockName == gameState.CurrentBlock;
        if (isCurrent) {
            RemoveButton(*button);
        } else {
            Listen(button->ClickSignal, this, [this] { mapBlockTappedEvent->Dispatch(blockName); });
        }
        // The text's key is the block's name in lower case: "Park" looks up "park".
        titleText->SetText(localizationModelRef->Get()->GetText(Utf8::ToLower(blockName)));
        SetActive(currentLocator, isCurrent);
        ShowPages(gameState);
        // Without a colour library the surface keeps the colour it has.
        if (const Ptr<const BlockColorLibrary> colors = BlockColorLibrary::Get())
            surfaceImage->SetColor(colors->GetColor(blockName));
    }

private:
    void ShowPages(const GameStateModel& gameState) {
        const std::string phase = Utf8::ToLower(gameState.CurrentPhase);
        const bool hasPages = gameState.Journal.DoesPhaseHaveAnyPage(phase);
        SetActive(pagesContainer, hasPages);
        // The counter's text is left alone when the phase has no pages, because its container was
        // just hidden.
        if (!hasPages) return;
        const JournalModel::Progress progress = gameState.Journal.GetProgressInBlock(phase, blockName);
        // Progress within this block, for example "2/5", although the test above asks about the
        // phase as a whole.
        pagesText->SetText(std::to_string(progress.Current) + "/" + std::to_string(progress.Max));
    }

    Inject<MapBlockTappedEvent> mapBlockTappedEvent{this, "mapBlockTappedEvent"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    // Described as a field, so each block of the map can carry its own name; it serves as lookup
    // name, text key and signal payload.
    std::string blockName;
    Handle<AnimatedButton> button;
    Handle<Text> titleText;
    Handle<SceneObject> currentLocator;
    Handle<SceneObject> pagesContainer;
    Handle<Text> pagesText;
    Handle<Image> surfaceImage;
    Handle<SceneObject> newIndicator;
};

/// The way to the hall. It is shown once the hall is open, or while a mission of the player's leads there.
class HallButtonUIView : public View {
public:
    void Describe(Fields& f) override {
        f("button", button);
        f("newIndicator", newIndicator);
        f("currentLocator", currentLocator);
        f("image", image);
        f("topIconPart", topIconPart);
        f("unlockMissionId", unlockMissionId);
    }

    // There are three outcomes besides hidden. An accessible hall elsewhere is filled in and can
    // be tapped; an accessible hall where the player is shows the locator and loses its button; a
    // hall known only through the mission is shown unfilled, without its top parts or a button.
    void Initialize() override {
        const GameStateModel& gameState = *gameStateModelRef->Get();
        const bool accessible = MapNews::IsAccessible(gameState, HALL_BLOCK_NAME);
        if (!accessible && !HasUnlockMission(gameState)) {
            Object().SetActive(false);
            return;
        }
        const float progress = accessible ? 1.f : 0.f;
        if (image) image->SetFillAmount(progress);
        // `progress` is set to exactly 0 or 1 above, so comparing floats for equality works here.
        for (const Handle<SceneObject>& part : topIconPart) SetActive(part, progress == 1.f);
        // Access is tested as well, or a hall shown only for its mission would be marked as new.
        SetActive(newIndicator, accessible && !MapNews::WasVisited(gameState, HALL_BLOCK_NAME));
        // Lower-cased here, so the hall is recognised however the game state spells it.
        const bool isCurrent = Utf8::ToLower(gameState.CurrentBlock) == HALL_BLOCK_NAME;
        SetActive(currentLocator, isCurrent);
        if (accessible && !isCurrent) {
            Listen(button->ClickSignal, this, [this] { hallButtonClickedEvent->Dispatch(); });
        } else {
            RemoveButton(*button);
        }
    }

private:
    bool HasUnlockMission(const GameStateModel& gameState) const {
        // With no mission set, only access can show the hall.
        if (unlockMissionId.empty()) return false;
        for (const auto& mission : gameState.Missions) {
            // Entries of the mission list may be null and are passed over.
            if (mission && mission->Identifier() == unlockMissionId) return true;
        }
        return false;
    }

    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<HallButtonClickedEvent> hallButtonClickedEvent{this, "hallButtonClickedEvent"};

    Handle<AnimatedButton> button;
    Handle<SceneObject> newIndicator;
    Handle<SceneObject> currentLocator;
    Handle<Image> image;
    std::vector<Handle<SceneObject>> topIconPart;
    // Compared exactly with the mission's identifier, capitals included.
    std::string unlockMissionId;
};

class MapButtonUIView : public GeneralButtonUIView<MapButtonClickedEvent>, public IMapButtonUI {
public:
    void Initialize() override {
        // The base class would otherwise be skipped, as this override replaces its `Initialize`;
        // it runs before the holder hands the button to others.
        GeneralButtonUIView::Initialize();
        mapButtonUIRef->Set(this);
    }

private:
    Inject<Ref<IMapButtonUI>> mapButtonUIRef{this, "mapButtonUIRef"};
};

}  // namespace

WF_COMPONENT(MapUIView);
WF_COMPONENT(MapBlockUIView);
WF_COMPONENT(HallButtonUIView);
WF_COMPONENT(MapButtonUIView);

}  // namespace wf
