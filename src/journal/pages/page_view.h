#pragma once

#include "engine/core/enum.h"
#include "journal/pages/page.h"
#include "world/areas/area_view_reference.h"

namespace wf {

class PagePickupEffect;
struct GameStateModel;
struct Gesture;
struct LocalizationModel;
struct PageMetaLibraryModel;
struct PageModel;

/// Which paper shape a page shows; the name, after "Pages/Visuals/", is its resource.
WF_ENUM(PageVisualPrefab, Rolled, Straight);

/// A journal page lying in a logic scene: a small paper shape that shimmers until the page is collected and keeps a
/// mark once it has been picked up. It turns a tap on its shape into `PageTappedEvent` and flies the page's card.
class PageView : public View, public IPage {
public:
    using VisualPrefab = PageVisualPrefab;

    static constexpr std::string_view VISUAL_PREFAB_PATH = "Pages/Visuals/";
    static constexpr std::string_view IS_FOUND_EFFECT_PREFAB_PATH = "Effects/IsFoundEffect";
    static constexpr std::string_view PICKUP_EFFECT_PREFAB_PATH = "Pages/Other/PagePickupEffect";
    static constexpr std::string_view PAGE_INDICATOR_PREFAB_PATH = "Effects/PageIndicatorEffect";
    static constexpr int HIGHLIGHTED_WORD_SIZE = 35;
    static constexpr std::string_view HIGHLIGHTED_WORD_COLOR = "orange";

    void Describe(Fields& f) override;
    void Initialize() override;

    Ptr<IArea> ParentArea() const override;
    const std::string& PageKey() const override { return pageKey; }
    void Hide() override;
    /// Brings the page and its carrier back; no chain needs it.
    void Show();
    void Pickup() override;
    void Collect() override;
    void Return() override;
    void HidePickupEffectUIButtons() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSimpleTap(Gesture gesture);
    /// Under the shape, so that it comes and goes with it.
    Handle<SceneObject> CreateEffect(std::string_view path);
    /// Once the page has both its shape and its journal entry.
    void CreateEffects();
    void CreateFoundEffectIfNeeded();
    void OnReturned();
    void OnCollected();

    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<PageTappedEvent> pageTappedEvent{this, "pageTappedEvent"};
    Inject<PickedUpPageReturnTappedEvent> pickedUpPageReturnTappedEvent{this, "pickedUpPageReturnTappedEvent"};
    Inject<PickedUpPageWriteTappedEvent> pickedUpPageWriteTappedEvent{this, "pickedUpPageWriteTappedEvent"};
    Inject<PageCollectedEvent> pageCollectedEvent{this, "pageCollectedEvent"};
    Inject<Refs<IPage>> pageRefs{this, "pageRefs"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryModelRef{this, "pageMetaLibraryModelRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    AreaViewReference parentAreaReference;
    std::string pageKey;
    VisualPrefab shape = VisualPrefab::Rolled;
    std::string optionalVisualParentObjectId;

    std::shared_ptr<PageModel> pageModel;
    Handle<SceneObject> visual;
    Handle<SceneObject> visualParent;
    Handle<PagePickupEffect> pickupEffect;
    Handle<SceneObject> isFoundEffect;
    Handle<SceneObject> indicatorEffect;
    bool isMoving = false;
};

}  // namespace wf
