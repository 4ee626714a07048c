/*
 * Fills a popup with a path category's icon, colour, texts and progress, and adds one line for
 * each counter by copying a template item. Each line shows its counter against the target for the
 * current level and can unfold a description. The popup listens to all its lines, so that opening
 * one description closes the others. `Setup` receives all the data, and `Close` starts the way out
 * once.
 */
#include "journal/path/journal_path_category_popup_ui.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"

namespace wf {
namespace {

// Graphics with this anywhere in their object's name take on the category's colour.
constexpr std::string_view kColored = "color_";

}  // namespace

WF_COMPONENT(JournalPathNextTierInfoItemUI);
WF_COMPONENT(JournalPathCategoryPopupUI);

void JournalPathNextTierInfoItemUI::Describe(Fields& f) {
    f("nameLabel", nameLabel);
    f("targetLabel", targetLabel);
    f("infoLabel", infoLabel);
    f("infoCanvas", infoCanvas);
    f("infoButton", infoButton);
    f("dash", dash);
}

void JournalPathNextTierInfoItemUI::Awake() {
    if (infoButton) infoButton->ClickSignal.AddListener(this, &JournalPathNextTierInfoItemUI::OnInfoButton);
}

void JournalPathNextTierInfoItemUI::Setup(int level, const PathVariableInfo& info,
                                          const LocalizationModel& localizationModel) {
    // Whatever state the template was saved in, a line starts with its description folded.
    HideInfo();
    const std::string name = Utf8::ToLower(ToText(info.Key));
    if (infoLabel) infoLabel->SetText(localizationModel.GetText("path-var-description-" + name));
    if (nameLabel) nameLabel->SetText(localizationModel.GetText("path-var-name-" + name));
    const int target = info.GetTarget(level);
    // The count shown stops at the target: 7 of 5 reads "5/5" and switches the dash on, while 3 of
    // 5 reads "3/5" and leaves it off.
    if (targetLabel)
        targetLabel->SetText(
            FillPlaceholders("{0}/{1}", {std::to_string(std::min(target, info.Current)), std::to_string(target)}));
    if (dash) dash->Object().SetActive(info.Current >= target);
}

void JournalPathNextTierInfoItemUI::OnInfoButton() {
    if (InfoShown()) return HideInfo();
    // The popup answers this by hiding every description, this one included, so the event has to
    // come before `ShowInfo`.
    onShowInfo.Invoke();
    ShowInfo();
}

void JournalPathNextTierInfoItemUI::ShowInfo() {
    if (!infoCanvas) return;
    infoCanvas->Object().SetActive(true);
    infoCanvas->SetAlpha(1);
    infoCanvas->SetBlocksRaycasts(true);
    infoCanvas->SetInteractable(true);
}

void JournalPathNextTierInfoItemUI::HideInfo() {
    if (!infoCanvas) return;
    infoCanvas->SetAlpha(0);
    infoCanvas->SetBlocksRaycasts(false);
    infoCanvas->SetInteractable(false);
    // A hidden description leaves no gap between the lines.
    infoCanvas->Object().SetActive(false);
}

bool JournalPathNextTierInfoItemUI::InfoShown() const {
    // The exact comparison works because `ShowInfo` and `HideInfo` set the alpha to exactly 1 and
    // 0.
    return infoCanvas && infoCanvas->Alpha() == 1.f;
}

bool JournalPathNextTierInfoItemUI::TargetReached() const {
    // The dash itself holds the result of `Setup`, so a line without a dash reports false even
    // when its target is met.
    return dash && dash->Object().IsActiveSelf();
}

std::string JournalPathNextTierInfoItemUI::TargetText() const {
    return targetLabel ? targetLabel->GetText() : std::string();
}

void JournalPathCategoryPopupUI::Describe(Fields& f) {
    f("panel", panel);
    f("closeButton", closeButton);
    f("header", header);
    f("description", description);
    f("currentTitle", currentTitle);
    f("slider", slider);
    f("nextTitleHeader", nextTitleHeader);
    f("nextTitle", nextTitle);
    f("categoryIcon", categoryIcon);
    f("nextTierItemPrefab", nextTierItemPrefab);
}

void JournalPathCategoryPopupUI::Awake() {
    if (closeButton) closeButton->ClickSignal.AddListener(this, &JournalPathCategoryPopupUI::Close);
}

void JournalPathCategoryPopupUI::Setup(PathCategory category, int currLevel, PlayerTitle currTitle,
                                       const std::vector<PathVariableInfo>& variableInfos,
                                       const LocalizationModel& localizationModel) {
    const std::string name = ToText(category);
    AnalyticsServiceSender::SendCustomDesignEvent("Screen:Journal:PathPage:" + name);

    const auto library = InterfaceLibrary::Get();
    if (categoryIcon) categoryIcon->SetSprite(library ? library->GetPathCategoryIcon(category) : nullptr);
    const Color color = library ? library->GetPathCategoryColor(category) : Color::White;
    // Inactive graphics are included, and this runs before the copying below, so a template inside
    // the popup hands the colour on to its copies.
    for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>(Inactive::Include)) {
        if (graphic->Object().Name().find(kColored) != std::string::npos) graphic->SetColor(color);
    }

    // Text keys use the lower-case name, while the analytics event above keeps it as written. A
    // category named Drawing at level 2 looks up "path-category-description-drawing-2".
    const std::string lower = Utf8::ToLower(name);
    if (header) header->SetText(localizationModel.GetText("path-category-name-" + lower));
    if (description) {
        description->SetText(localizationModel.GetText(
            FillPlaceholders("path-category-description-{0}-{1}", {lower, std::to_string(currLevel)})));
    }
    if (nextTitleHeader) nextTitleHeader->SetText(localizationModel.GetText("path-next-title-header"));
    // Set without notifying, so filling the popup does not look like the player moving the slider.
    if (slider) slider->SetValueWithoutNotify(PathHelper::CalculatePercentage(currLevel, variableInfos));
    int nextLevel = 0;
    const PlayerTitle next = PathHelper::NextReward(category, &variableInfos, nextLevel);

    if (nextTierItemPrefab) {
        SceneObject& original = nextTierItemPrefab->Object();
        // The template only serves for copying and stays off. Each copy goes to the end of its
        // siblings, which keeps the order of `variableInfos`, and is switched on after it has been
        // filled.
        original.SetActive(false);
        for (const PathVariableInfo& info : variableInfos) {
            SceneObject& copy = original.Copy(original.Parent().Get());
            copy.SetAsLastSibling();
            const auto item = copy.GetComponent<JournalPathNextTierInfoItemUI>();
            if (!item) continue;
            item->Setup(currLevel, info, localizationModel);
            // The list is read when the event fires, not now, so lines added later in this loop
            // are hidden as well.
            item->onShowInfo.AddListener(this, [this] {
                for (const auto& each : infoItems) {
                    if (each) each->HideInfo();
                }
            });
            copy.SetActive(true);
            infoItems.push_back(item.Get());
        }
    }
    if (currentTitle) currentTitle->SetText(localizationModel.GetText(PlayerTitleHelper::FormatKey(currTitle)));
    if (nextTitle) nextTitle->SetText(localizationModel.GetText(PlayerTitleHelper::FormatKey(next)));
}

void JournalPathCategoryPopupUI::Close() {
    // The flag is set before the panel starts to pop out, so a second tap has no effect.
    // `IsClosing` also lets others treat the popup as gone while it is still on screen.
    if (closing) return;
    closing = true;
    if (panel) {
        panel->PopOut(true);
    } else {
        Object().Destroy();
    }
}

}  // namespace wf
