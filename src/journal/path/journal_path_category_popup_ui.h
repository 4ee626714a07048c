#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "progression/titles/player_title.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
struct LocalizationModel;

/// One counter of a path against its next target, with a description that its information button shows.
class JournalPathNextTierInfoItemUI : public Component {
public:
    /// Before this item's description shows; the popup hides every other one.
    Event<> onShowInfo;

    void Describe(Fields& f) override;

    void Setup(int level, const PathVariableInfo& info, const LocalizationModel& localizationModel);
    void ShowInfo();
    void HideInfo();
    bool InfoShown() const;
    bool TargetReached() const;
    std::string TargetText() const;

private:
    void Awake() override;
    void OnInfoButton();

    Handle<Text> nameLabel;
    Handle<Text> targetLabel;
    Handle<Text> infoLabel;
    Handle<CanvasGroup> infoCanvas;
    Handle<AnimatedButton> infoButton;
    Handle<RectTransform> dash;
};

/// A path's tier, its current and next title and each counter against its next target. It lives on the canvas's
/// Window layer, outside the journal, until its close button has popped it out.
class JournalPathCategoryPopupUI : public Component {
public:
    void Describe(Fields& f) override;

    void Setup(PathCategory category, int currLevel, PlayerTitle currTitle,
               const std::vector<PathVariableInfo>& variableInfos, const LocalizationModel& localizationModel);
    /// Pops out and is destroyed at the end; does nothing once closing.
    void Close();
    bool IsClosing() const { return closing; }

    const std::vector<Handle<JournalPathNextTierInfoItemUI>>& Items() const { return infoItems; }

private:
    void Awake() override;

    Handle<AnimatedPanel> panel;
    Handle<AnimatedButton> closeButton;
    Handle<Text> header;
    Handle<Text> description;
    Handle<Text> currentTitle;
    Handle<Slider> slider;
    Handle<Text> nextTitleHeader;
    Handle<Text> nextTitle;
    Handle<Image> categoryIcon;
    Handle<JournalPathNextTierInfoItemUI> nextTierItemPrefab;
    std::vector<Handle<JournalPathNextTierInfoItemUI>> infoItems;
    bool closing = false;
};

}  // namespace wf
