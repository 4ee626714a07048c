/*
 * Builds the help page by copying a column template into a container for each listed entry and
 * filling the copy with localized texts. Whether an entry has an icon decides which of two
 * templates it gets. A repeated build first destroys the earlier columns, so it replaces them
 * rather than adding to them.
 */
#include "journal/book/journal_help_visual_ui.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gamedata/localization/localization_model.h"

namespace wf {

WF_COMPONENT(JournalHelpColumnUI);
WF_COMPONENT(JournalHelpVisualUI);

void JournalHelpColumnUI::Describe(Fields& f) {
    f("titleText", titleText);
    f("text", text);
    f("image", image);
}

void JournalHelpColumnUI::Initialize(const std::string& title, const std::string& body,
                                     std::shared_ptr<Sprite> sprite) {
    if (titleText) titleText->SetText(title);
    if (text) text->SetText(body);
    // Without a sprite the image keeps what its template gave it.
    if (image && sprite) image->SetSprite(std::move(sprite));
}

void JournalHelpVisualUI::HelpColumn::Describe(Fields& f) {
    f("TitleTextKey", TitleTextKey);
    f("TextKey", TextKey);
    f("Icon", Icon);
}

void JournalHelpVisualUI::Describe(Fields& f) {
    f("columns", columns);
    f("storyColumnPrefab", storyColumnPrefab);
    f("iconColumnPrefab", iconColumnPrefab);
    f("columnContainer", columnContainer);
}

void JournalHelpVisualUI::Initialize(const LocalizationModel& localizationModel) {
    if (!columnContainer) {
        Log::Warning("{} has no container for its help columns.", Object().HierarchyPath());
        return;
    }
    for (const Handle<JournalHelpColumnUI>& each : spawnedColumns) {
        if (each) each->Object().Destroy();
    }
    spawnedColumns.clear();

    SceneObject& container = columnContainer->Object();
    for (const HelpColumn& column : columns) {
        const Handle<JournalHelpColumnUI>& prefab = column.Icon ? iconColumnPrefab : storyColumnPrefab;
        // An entry whose template is not set is left out, so fewer columns may be built than are
        // listed.
        if (!prefab) continue;
        SceneObject& copy = prefab->Object().Copy(&container);
        // Placing each copy last keeps the columns in the order of the list.
        copy.SetAsLastSibling();
        copy.SetActive(true);
        // The template handle refers to this component on the copied object, so the copy has one
        // as well.
        JournalHelpColumnUI& built = *copy.GetComponent<JournalHelpColumnUI>();
        built.Initialize(localizationModel.GetText(column.TitleTextKey), localizationModel.GetText(column.TextKey),
                         column.Icon.Shared());
        spawnedColumns.emplace_back(&built);
    }
    // Off and on again, so that the layout takes the new columns in.
    container.SetActive(false);
    container.SetActive(true);
}

}  // namespace wf
