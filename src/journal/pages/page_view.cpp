/*
 * Puts a page's paper shape into the scene, reports taps on it and runs the card through pickup,
 * return and collection. The shape comes from `Awake` and the journal entry from `Initialize`;
 * whichever runs second creates the effects, which need both. `Pickup` hides the shape and sends
 * out a card, and `Return` or `Collect` then flies that card away, with `isMoving` keeping a
 * second flight from starting until the first has reported back.
 */
#include "journal/pages/page_view.h"

#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/helpers/object_id.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/font_library.h"
#include "gamedata/localization/hinglish.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_views.h"
#include "gamedata/save/game_state_model.h"
#include "journal/pages/page_pickup_effect.h"

namespace wf {

WF_COMPONENT(PageView);

void PageView::Describe(Fields& f) {
    f("parentAreaReference", parentAreaReference);
    f("pageKey", pageKey);
    f("shape", shape);
    f("optionalVisualParentObjectId", optionalVisualParentObjectId);
}

void PageView::Awake() {
    const std::string shapePath = std::string(VISUAL_PREFAB_PATH) + ToText(shape);
    visual = Instantiate(shapePath, &Object());
    if (!visual) {
        Log::Error("{} has no shape, as '{}' cannot be found.", Object().HierarchyPath(), shapePath);
    } else {
        visual->SetLocalRotation(Quat(1, 0, 0, 0));
    }

    if (!optionalVisualParentObjectId.empty()) {
        visualParent = ObjectId::Find(optionalVisualParentObjectId);
        if (visualParent && visual) {
            // Under a carrier the shape follows the carrier and no longer the page, which is why
            // `Hide`, `Show`, `Pickup` and `OnDestroy` treat the carrier separately.
            visual->SetParent(visualParent.Get(), KeepPose::Local);
            visual->SetLocalPosition(Vec3(0));
            visual->SetRotation(visualParent->Rotation());
        }
    }

    if (!ParentArea()) Log::Warning("{} Area Reference is null", Object().Name());
    // A page that starts inactive is initialised before it wakes, and gets its effects now.
    if (pageModel) CreateEffects();
}

void PageView::Initialize() {
    // Joining and listening come before the key check, so a page with an unknown key is still
    // listed and still reports taps; it only gets no effects here.
    Join(pageRefs, this);
    Listen(Gestures::Events().SimpleTap, this, &PageView::OnSimpleTap);

    pageModel = gameStateModelRef->Get()->Journal.GetPage(pageKey);
    if (!pageModel) {
        Log::Warning("Can't store page as its page-key '{}' cannot be found in the journal.", pageKey);
        return;
    }
    CreateEffects();
}

// Callers make sure that `pageModel` is set. A page that is found but not yet collected gets both
// effects, a collected one no indicator. Effects that already exist are kept, so a repeated call
// adds nothing.
void PageView::CreateEffects() {
    if (!visual) return;
    if (pageModel->IsFound) CreateFoundEffectIfNeeded();
    if (!indicatorEffect && !pageModel->IsCollected) indicatorEffect = CreateEffect(PAGE_INDICATOR_PREFAB_PATH);
}

void PageView::OnDestroy() {
    // A shape under a carrier does not go with the page by itself.
    if (visualParent && visual) visual->Destroy();
}

Ptr<IArea> PageView::ParentArea() const {
    return parentAreaReference.Find(Object(), false);
}

void PageView::OnSimpleTap(Gesture gesture) {
    // The effects are children of the shape, so a tap that picks one of them counts as well.
    if (!visual || !gesture.PickedObject || !gesture.PickedObject->IsWithin(*visual)) return;
    pageTappedEvent->Dispatch(Handle<IPage>(this));
}

Handle<SceneObject> PageView::CreateEffect(std::string_view path) {
    if (!visual) return {};
    const Ptr<SceneObject> effect = Instantiate(path, visual.Get());
    if (!effect) {
        Log::Error("{} has no effect, as '{}' cannot be found.", Object().HierarchyPath(), path);
        return {};
    }
    effect->SetLocalPosition(Vec3(0));
    return effect.Get();
}

void PageView::CreateFoundEffectIfNeeded() {
    if (!isFoundEffect) isFoundEffect = CreateEffect(IS_FOUND_EFFECT_PREFAB_PATH);
}

void PageView::Hide() {
    Object().SetActive(false);
    if (visualParent) visualParent->SetActive(false);
}

void PageView::Show() {
    Object().SetActive(true);
    if (visualParent) visualParent->SetActive(true);
}

void PageView::Pickup() {
    // The shape is hidden before the card is known to exist. If the card cannot be made, the shape
    // stays hidden until `Return` brings it back.
    if (visual) visual->SetActive(false);
    if (isFoundEffect) isFoundEffect->SetActive(false);

    SceneObject& holder = visualParent ? *visualParent : Object();
    const Ptr<SceneObject> card = Instantiate(PICKUP_EFFECT_PREFAB_PATH, &holder);
    pickupEffect = card ? card->GetComponent<PagePickupEffect>() : nullptr;
    if (!pickupEffect) {
        Log::Error("Can't show the card of page '{}', as '{}' has no PagePickupEffect.", pageKey,
                   PICKUP_EFFECT_PREFAB_PATH);
        if (card) card->Destroy();
        return;
    }
    LocalizationTextComponentHelper::ReplaceFontOnAllChildTextComponents(*card);

    const PageMetaLibraryModel& library = *pageMetaLibraryModelRef->Get();
    // A missing text becomes an empty string, and for Hinglish the text is converted for its font.
    const auto drawable = [](std::optional<std::string> text) {
        if (!text) return std::string();
        return Languages::SelectedLanguage() == Languages::HINGLISH_LANGUAGE ? ToHinglishFontText(*text) : *text;
    };
    pickupEffect->SetText(
        drawable(library.GetTitle(pageKey)),
        drawable(library.GetShortQuestion(pageKey, true, HIGHLIGHTED_WORD_SIZE, HIGHLIGHTED_WORD_COLOR)),
        localizationModelRef->Get()->GetText("page-pickup-action"));
    for (TextLocalization* label : card->GetComponentsInChildren<TextLocalization>()) {
        label->UpdateText(*localizationModelRef->Get());
    }

    // The card is placed at its holder's origin first and only then released with its world pose
    // kept. It thus starts where the page lies but flies free of the holder.
    card->SetLocalRotation(Quat(1, 0, 0, 0));
    card->SetLocalPosition(Vec3(0));
    card->SetParent(nullptr, KeepPose::World);
    pickupEffect->MoveToCenter();

    pickupEffect->OnWriteClicked() = {this, [this] { pickedUpPageWriteTappedEvent->Dispatch(); }};
    pickupEffect->OnReturnClicked() = {this, [this] { pickedUpPageReturnTappedEvent->Dispatch(); }};
}

void PageView::Return() {
    if (isMoving) return;
    // Without a card there is nothing to fly, and the shape simply comes back.
    if (!pickupEffect) {
        OnReturned();
        return;
    }
    isMoving = true;
    // With the callbacks cleared, a button tapped during the flight sends no event.
    pickupEffect->OnWriteClicked() = nullptr;
    pickupEffect->OnReturnClicked() = nullptr;
    // The hidden shape still marks the place to return to. Its pose is read once, so the card does
    // not follow a shape that moves during the flight.
    const Vec3 position = visual ? visual->Position() : Object().Position();
    const Quat rotation = visual ? visual->Rotation() : Object().Rotation();
    pickupEffect->MoveToReturn(position, rotation, {this, &PageView::OnReturned});
}

void PageView::OnReturned() {
    isMoving = false;
    if (visual) visual->SetActive(true);
    // On the first return the mark may not exist yet, since `CreateEffects` makes it only for
    // pages already found. One that does exist was switched off by `Pickup` and is switched on
    // again below.
    CreateFoundEffectIfNeeded();
    if (isFoundEffect) isFoundEffect->SetActive(true);
}

void PageView::Collect() {
    // Without a card nothing happens and no collected event is sent, unlike `Return`, which
    // finishes at once.
    if (isMoving || !pickupEffect) return;
    isMoving = true;
    pickupEffect->OnWriteClicked() = nullptr;
    pickupEffect->OnReturnClicked() = nullptr;
    pickupEffect->MoveToCollect({this, &PageView::OnCollected});
}

// Called by the card at the end of its flight, just before it is destroyed. The shape is left
// hidden, as the page is gone from the scene for the player.
void PageView::OnCollected() {
    isMoving = false;
    pageCollectedEvent->Dispatch(Handle<IPage>(this));
}

void PageView::HidePickupEffectUIButtons() {
    if (pickupEffect) pickupEffect->HideUIButtons();
}

}  // namespace wf
