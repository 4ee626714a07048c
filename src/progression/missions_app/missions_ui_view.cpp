/*
 * Shows the list of missions and turns taps on it into events. Build copies a template item for
 * each mission, fills it, leaves it inactive and sorts the list; LoadMissions then shows the
 * items, while AddNewMissions leaves the new ones waiting for Refresh. An item's active flag is
 * the record of whether it waits, and UpdateRefreshLabel reads it to choose the state of the
 * refresh button. A claim removes its item first and then dispatches the event, whose commands can
 * come back through AddNewMissions.
 */
#include <algorithm>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/localization/localization_model.h"
#include "progression/missions_app/missions_screen.h"

namespace wf {

// Each weight exceeds the sum of the smaller ones, so a lower criterion cannot overturn a higher
// one. A seen main quest with its last step open scores 100, while an unseen side quest with its
// last step done scores 0 + 50 + 10 = 60 and stays behind it.
int MissionSortValue(bool mainQuest, bool seen, bool lastSubMissionCompleted) {
    return (mainQuest ? 100 : 0) + (seen ? 0 : 50) + (lastSubMissionCompleted ? 10 : 0);
}

namespace {

/// Stars that drift and twinkle over a main quest while it is on screen.
class MainQuestStarsAnimation : public Component {
    void OnEnable() override {
        // The stars are gathered once, on the first enabling, and reused afterwards. An image on
        // this very object is left out, because StartStar would shrink, move and fade it like a
        // star.
        if (!collected) {
            for (Image* each : Object().GetComponentsInChildren<Image>())
                if (&each->Object() != &Object()) stars.emplace_back(each);
            collected = true;
        }
        for (const Handle<Image>& star : stars)
            if (star) StartStar(*star);
    }

    void OnDisable() override {
        // StartStar puts tweens on three targets, the image, its rect and its object, so all three
        // are cleared. The rotation tween matters most: its completion starts the next cycle,
        // which would keep the star running while hidden.
        for (const Handle<Image>& star : stars) {
            if (!star) continue;
            Tween::KillAll(&*star);
            Tween::KillAll(&*RectTransform::Of(star->Object()));
            Tween::KillAll(&star->Object());
        }
    }

    // Plays one cycle at a random place and ends by starting the next. With a delay of 3 seconds
    // the star fades in and grows from 3 to 5, fades out and shrinks from 5 to 7, and the
    // rotation, lasting 3 + 4 = 7 seconds, completes just then.
    void StartStar(Image& star) {
        SceneObject& object = star.Object();
        const auto rect = RectTransform::Of(object);
        const float angle = Random::Range(-45.f, 45.f);
        object.SetLocalEulerAngles({0, 0, angle});
        rect->SetSizeDelta({20, 20});
        const Vec2 anchor{Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)};
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition({0, 0});
        star.SetAlpha(0);

        const float delay = Random::Range(0.f, 6.f);
        const float size = Random::Range(70.f, 110.f);
        Tween::Alpha(&star, 1.f, 2.f).SetDelay(delay);
        Tween::Resize(&*rect, Vec2{size, size}, 2.f).SetDelay(delay);
        Tween::Alpha(&star, 0.f, 2.f).SetDelay(delay + 2.f);
        Tween::Resize(&*rect, Vec2{20, 20}, 2.f).SetDelay(delay + 2.f);
        // The callback runs seconds later, when the star may be gone, so it holds a handle and
        // tests it instead of keeping the reference.
        Handle<Image> again(&star);
        Tween::LocalRotateBy(&object, {0, 0, 30.f}, delay + 4.f).OnComplete({this, [this, again] {
                                                                                 if (again) StartStar(*again);
                                                                             }});
    }

    std::vector<Handle<Image>> stars;
    bool collected = false;
};

WF_COMPONENT(MainQuestStarsAnimation);

class SubMissionItemUI : public Component {
public:
    void Describe(Fields& f) override {
        f("description", description);
        f("checkmarkImage", checkmarkImage);
    }

    void Setup(bool completed, const std::string& text) {
        description->SetText(text);
        checkmarkImage->Object().SetActive(completed);
    }

private:
    Handle<Text> description;
    Handle<Image> checkmarkImage;
};

WF_COMPONENT(SubMissionItemUI);

/// One mission of the list: its steps with their ticks, a hint, the target's picture and the claim button.
class MissionItemUI : public Component {
public:
    void Describe(Fields& f) override {
        f("title", title);
        f("backgroundImage", backgroundImage);
        f("typeImage", typeImage);
        f("missionTargetImage", missionTargetImage);
        f("claimButton", claimButton);
        f("claimButtonLabel", claimButtonLabel);
        f("statusLabelContainer", statusLabelContainer);
        f("statusLabel", statusLabel);
        f("subMissionTemplate", subMissionTemplate);
        f("hintContainer", hintContainer);
        f("hintLabel", hintLabel);
        f("sideQuestBackgroundColor", sideQuestBackgroundColor);
        f("mainQuestBackgroundColor", mainQuestBackgroundColor);
        f("mainQuestStars", mainQuestStars);
    }

    void SetTitle(const std::string& text) { title->SetText(text); }
    // The text is set even when the label is hidden; only the container's active flag decides
    // whether it shows. The row is refitted after that flag has changed, because FitTopRow reads
    // it.
    void SetStatusLabel(bool visible, const std::string& text) {
        statusLabel->SetText(text);
        statusLabelContainer->SetActive(visible);
        FitTopRow();
    }
    // A null picture hides the badge and leaves the former sprite in place. The null test comes
    // before the move, which empties the pointer.
    void SetTypeImage(std::shared_ptr<Sprite> picture) {
        typeImage->Object().SetActive(picture != nullptr);
        if (picture) typeImage->SetSprite(std::move(picture));
        FitTopRow();
    }
    void SetMissionTargetImage(std::shared_ptr<Sprite> picture, Color color) {
        missionTargetImage->Object().SetActive(picture != nullptr);
        if (!picture) return;
        missionTargetImage->SetSprite(std::move(picture));
        missionTargetImage->SetColor(color);
    }
    void SetButtonInteractable(bool interactable) { claimButton->SetInteractable(interactable); }
    void SetMainQuest(bool mainQuest) {
        backgroundImage->SetColor(mainQuest ? mainQuestBackgroundColor : sideQuestBackgroundColor);
        // Switching the object on or off also starts or stops the twinkling, through OnEnable and
        // OnDisable of the stars component.
        if (mainQuestStars) mainQuestStars->Object().SetActive(mainQuest);
    }
    void SetButtonText(const std::string& text) { claimButtonLabel->SetText(text); }
    // Steps appear in the order of the calls, since each copy moves to the end of its parent. The
    // child count already includes the copy: with the template, one earlier step and the new one
    // there are 3 children, so the copy gets index 2.
    void AddSubMission(bool completed, const std::string& description) {
        SceneObject& original = subMissionTemplate->Object();
        SceneObject& copy = original.Copy(original.Parent());
        copy.GetComponent<SubMissionItemUI>()->Setup(completed, description);
        copy.SetActive(true);
        copy.SetSiblingIndex(static_cast<int>(original.Parent()->Children().size()) - 1);
    }
    void SetHintText(const std::string& text) {
        hintLabel->SetText(text);
        // A mission without a hint shows no empty hint box.
        hintContainer->SetActive(!text.empty());
    }

    Handle<IMission> Mission;
    Callback<MissionItemUI&> OnClaimMission;
    // Computed once in Build and kept, so a later Build can sort old and new items together
    // without asking the missions again.
    int SortValue = 0;

private:
    /// The row that holds the status label and the type badge leaves no empty band above the title without them.
    void FitTopRow() {
        // The row is touched only when label and badge share it as parent; otherwise hiding it on
        // their account could hide something else.
        SceneObject* row = statusLabelContainer->Parent();
        if (!row || row != typeImage->Object().Parent()) return;
        // The children's own flags are read, since their visibility on screen would also depend on
        // the row that is being decided here.
        row->SetActive(statusLabelContainer->IsActiveSelf() || typeImage->Object().IsActiveSelf());
    }

    void OnLoaded() override {
        subMissionTemplate->Object().SetActive(false);
        // The callback is looked up at click time, because Build assigns OnClaimMission only after
        // the copy exists.
        claimButton->ClickSignal.AddListener(this, [this] {
            if (OnClaimMission) OnClaimMission(*this);
        });
    }

    Handle<Text> title;
    Handle<Graphic> backgroundImage;
    Handle<Image> typeImage;
    Handle<Image> missionTargetImage;
    Handle<AnimatedButton> claimButton;
    Handle<Text> claimButtonLabel;
    Handle<SceneObject> statusLabelContainer;
    Handle<Text> statusLabel;
    Handle<SubMissionItemUI> subMissionTemplate;
    Handle<SceneObject> hintContainer;
    Handle<Text> hintLabel;
    Color sideQuestBackgroundColor = Color::White;
    Color mainQuestBackgroundColor = Color::White;
    Handle<MainQuestStarsAnimation> mainQuestStars;
};

WF_COMPONENT(MissionItemUI);

class MissionsUIView : public View, public IMissionsUI {
public:
    void Describe(Fields& f) override {
        f("newMissionsAvailableIndicator", newMissionsAvailableIndicator);
        f("refreshButtonPanel", refreshButtonPanel);
        f("refreshButton", refreshButton);
        f("refreshButtonLabel", refreshButtonLabel);
        f("animatedPanel", animatedPanel);
        f("closeButton", closeButton);
        f("missionItemTemplate", missionItemTemplate);
        f("phaseMissionTypeSprite", phaseMissionTypeSprite);
        f("useMissionTypeSprite", useMissionTypeSprite);
    }

    void Initialize() override {
        // Registers the view in the Ref through which the listing commands find the screen.
        missionsUIRef->Set(this);
        Listen(closeButton->ClickSignal, this, [this] { missionsCloseButtonClickEvent->Dispatch(); });
        Listen(refreshButton->ClickSignal, this, &MissionsUIView::Refresh);
        missionItemTemplate->Object().SetActive(false);
        refreshButtonPanel->PopOut({}, false, true);
    }

    // Build appends, so a second call adds to the list instead of replacing it. The loop covers
    // the whole list and therefore also shows items that were still waiting.
    void LoadMissions(const std::vector<Handle<IMission>>& activeMissions) override {
        Build(activeMissions);
        for (const Handle<MissionItemUI>& item : missionItems)
            if (item) item->Object().SetActive(true);
        UpdateRefreshLabel();
    }

    void AddNewMissions(const std::vector<Handle<IMission>>& newMissions) override {
        Build(newMissions);
        UpdateRefreshLabel();
    }

    void PopoutAndDestroy() override {
        animatedPanel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    std::string Localized(const std::string& key) const { return localization->Get()->GetText(key); }

    // Adds an inactive item for each live handle, then sorts the whole list, earlier items
    // included. Callers decide what to show and must update the refresh label themselves.
    void Build(const std::vector<Handle<IMission>>& list) {
        SceneObject& original = missionItemTemplate->Object();
        for (const Handle<IMission>& handle : list) {
            if (!handle) continue;
            IMission& mission = *handle;
            original.SetActive(true);
            auto& item = *original.Copy(original.Parent()).GetComponent<MissionItemUI>();
            original.SetActive(false);
            item.Mission = handle;
            item.OnClaimMission = {this, &MissionsUIView::OnClaim};
            item.SetTitle(mission.GetLocalizedMissionTitle());
            const bool completed = mission.AllSubMissionsCompleted();
            const int count = mission.SubMissionCount();
            for (int i = 0; i < count; ++i)
                item.AddSubMission(mission.SubMissionCompleted(i), mission.GetLocalizedSubMissionDescription(i));
            item.SetHintText(mission.GetLocalizedHint());
            // Only the PHASE and USE types have a badge; for the others the null sprite makes
            // SetTypeImage hide it.
            item.SetTypeImage(mission.Type() == MissionType::PHASE ? phaseMissionTypeSprite.Shared()
                              : mission.Type() == MissionType::USE ? useMissionTypeSprite.Shared()
                                                                   : nullptr);
            item.SetMissionTargetImage(mission.TargetImage(), mission.TargetImageColor());
            item.SetButtonText(mission.GetLocalizedButtonLabel(completed));
            item.SetButtonInteractable(completed);
            // The label shows for a mission that is new or completed, and completed wins when both
            // hold. For a seen, unfinished mission the "new" text is still set but stays hidden.
            item.SetStatusLabel(!mission.IsSeen() || completed,
                                Localized(completed ? "completed-mission-label" : "new-mission-label"));
            item.SetMainQuest(mission.IsMainQuest());
            // The count test keeps a mission without steps from asking for step -1; it simply
            // counts as not done.
            const bool lastDone = count > 0 && mission.SubMissionCompleted(count - 1);
            item.SortValue = MissionSortValue(mission.IsMainQuest(), mission.IsSeen(), lastDone);
            item.Object().SetActive(false);
            missionItems.emplace_back(&item);
        }
        // Dead handles must go first, since the sort and the loop after it dereference each item
        // without a test.
        std::erase_if(missionItems, [](const Handle<MissionItemUI>& item) { return !item; });
        // Highest value first. The stable sort keeps items of equal value in their present order,
        // so older ones stay ahead of newly added ones.
        std::ranges::stable_sort(missionItems, std::greater{}, [](const auto& item) { return item->SortValue; });
        // After the template, which keeps its own place.
        const int first = original.SiblingIndex() + 1;
        // With the template at index 2 the items take 3, 4, 5 and so on. Going upwards, each move
        // leaves the items already placed where they are.
        for (size_t i = 0; i < missionItems.size(); ++i)
            missionItems[i]->Object().SetSiblingIndex(first + static_cast<int>(i));
    }

    // Chooses between three states: with an item waiting, the button is live and the indicator
    // shows; with all items visible, the button's panel is put away; with an empty list, the panel
    // shows a message on a disabled button.
    void UpdateRefreshLabel() {
        const bool someHidden = std::ranges::any_of(
            missionItems, [](const Handle<MissionItemUI>& item) { return item && !item->Object().IsActiveSelf(); });
        if (someHidden) {
            newMissionsAvailableIndicator->PopIn({}, true);
            refreshButtonLabel->SetText(Localized("mission-refresh-missions"));
            refreshButton->SetInteractable(true);
            refreshButtonPanel->PopIn();
            return;
        }
        newMissionsAvailableIndicator->PopOut(false);
        if (!missionItems.empty()) {
            refreshButtonPanel->PopOut(false);
            return;
        }
        refreshButtonLabel->SetText(Localized("mission-no-new-missions"));
        // Nothing waits behind it, so it only tells so.
        refreshButton->SetInteractable(false);
        refreshButtonPanel->PopIn();
    }

    // Showing the items is all it takes to release them: none is inactive afterwards, so
    // UpdateRefreshLabel puts the button away.
    void Refresh() {
        for (const Handle<MissionItemUI>& item : missionItems)
            if (item) item->Object().SetActive(true);
        UpdateRefreshLabel();
    }

    // The item goes before the claim runs, so a claim that destroys or reloads the list finds it gone already.
    void OnClaim(MissionItemUI& item) {
        // Copied out first, because the item that owns this handle is destroyed before the
        // dispatch needs it.
        const Handle<IMission> mission = item.Mission;
        // Removes the claimed item and, in passing, handles whose item is already gone, which
        // could not be compared by address. The refresh label is not updated here; that happens
        // when InstantiateNewMissionsCommand calls AddNewMissions, which it does even with an
        // empty list.
        std::erase_if(missionItems, [&item](const Handle<MissionItemUI>& each) { return !each || &*each == &item; });
        item.Object().Destroy();
        missionClaimButtonClickEvent->Dispatch(mission);
    }

    Inject<Ref<IMissionsUI>> missionsUIRef{this, "missionsUIRef"};
    Inject<MissionClaimButtonClickEvent> missionClaimButtonClickEvent{this, "missionClaimButtonClickEvent"};
    Inject<MissionsCloseButtonClickEvent> missionsCloseButtonClickEvent{this, "missionsCloseButtonClickEvent"};
    Inject<Ref<LocalizationModel>> localization{this, "localization"};

    Handle<AnimatedPanel> newMissionsAvailableIndicator;
    Handle<AnimatedPanel> refreshButtonPanel;
    Handle<AnimatedButton> refreshButton;
    Handle<Text> refreshButtonLabel;
    Handle<AnimatedPanel> animatedPanel;
    Handle<AnimatedButton> closeButton;
    Handle<MissionItemUI> missionItemTemplate;
    Asset<Sprite> phaseMissionTypeSprite;
    Asset<Sprite> useMissionTypeSprite;

    // Holds visible and waiting items together, in display order after each Build. A handle can go
    // dead in between, so loops outside Build test it before use.
    std::vector<Handle<MissionItemUI>> missionItems;
};

WF_COMPONENT(MissionsUIView);

}  // namespace
}  // namespace wf
