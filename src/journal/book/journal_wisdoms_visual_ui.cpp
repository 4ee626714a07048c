/*
 * Lays out a fixed column of numbered slots by copying templates, filled ones first and empty ones
 * after. Build picks a template for each slot by its position and by whether a wisdom exists for
 * it, then writes the number, text and any picture into the copy. The copies are remembered in
 * `spawnedObjects`, which Cleanup uses to remove them before the next layout.
 */
#include "journal/book/journal_wisdoms_visual_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wf {

WF_COMPONENT(JournalWisdomItem);
WF_COMPONENT(JournalWisdomsVisualUI);

void JournalWisdomItem::Describe(Fields& f) {
    f("text", text);
    f("image", image);
    f("indexText", indexText);
}

void JournalWisdomItem::UpdateValues(int index, const std::string& wisdomText) {
    if (indexText) indexText->SetText(std::to_string(index + 1));
    if (text) text->SetText(wisdomText);
}

void JournalWisdomItem::UpdateValues(int index, const std::string& wisdomText, std::shared_ptr<Sprite> sprite,
                                     Color color) {
    // The picture is optional: a slot without an image still gets its number and text.
    UpdateValues(index, wisdomText);
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
}

void JournalWisdomsVisualUI::Describe(Fields& f) {
    f("wisdomsFoundText", wisdomsFoundText);
    f("seperatorTemplate", seperatorTemplate);
    f("rightClean", rightClean);
    f("rightImage", rightImage);
    f("rightEmpty", rightEmpty);
    f("leftClean", leftClean);
    f("leftImage", leftImage);
    f("leftEmpty", leftEmpty);
    f("stencilSprites", stencilSprites);
    f("stencilColors", stencilColors);
}

Ptr<JournalWisdomItem> JournalWisdomsVisualUI::SlotTemplate(int index, bool filled) const {
    const bool left = index % 2 == 0;
    if (!filled) return (left ? leftEmpty : rightEmpty).Get();
    // The last of each three slots carries a picture: indexes 2, 5, 8 and so on. Index 2 is even
    // and takes the left template, index 5 the right one.
    if (index % IMAGE_PER_PAGE == IMAGE_PER_PAGE - 1) return (left ? leftImage : rightImage).Get();
    return (left ? leftClean : rightClean).Get();
}

SceneObject& JournalWisdomsVisualUI::AddCopy(const SceneObject& original) {
    // The copy goes beside its original, so the templates' parent decides where the column
    // appears.
    SceneObject& copy = original.Copy(original.Parent().Get());
    copy.SetAsLastSibling();
    copy.SetActive(true);
    spawnedObjects.emplace_back(&copy);
    return copy;
}

void JournalWisdomsVisualUI::Cleanup() {
    for (const Handle<SceneObject>& each : spawnedObjects) {
        if (!each) continue;
        // Out of the layout at once, though it goes only at the end of the frame.
        each->SetActive(false);
        each->Destroy();
    }
    spawnedObjects.clear();
}

void JournalWisdomsVisualUI::Build(const std::vector<std::optional<std::string>>& wisdoms) {
    const int count = static_cast<int>(wisdoms.size());
    if (wisdomsFoundText) wisdomsFoundText->SetText(fmt::format("{}/{}", count, MAX_WISDOMS));
    // The same list again needs no new slots. As the cache starts without a value, which differs
    // from an empty list, a first build with no wisdoms still lays out the empty slots.
    if (cachedWisdoms == wisdoms) return;

    Cleanup();
    cachedWisdoms = wisdoms;
    for (const Handle<JournalWisdomItem>& each :
         {rightClean, rightImage, rightEmpty, leftClean, leftImage, leftEmpty}) {
        if (each) each->Object().SetActive(false);
    }
    if (seperatorTemplate) seperatorTemplate->SetActive(false);

    bool warnedOfPictures = false;
    for (int i = 0; i < MAX_WISDOMS; ++i) {
        if (seperatorTemplate) AddCopy(*seperatorTemplate);
        const bool filled = i < count;
        Ptr<JournalWisdomItem> original = SlotTemplate(i, filled);
        // A found wisdom without a text still takes a filled slot, showing its number alone.
        const std::string text = filled ? wisdoms[i].value_or("") : std::string();
        // Slots 0 to 2 share picture 0, slots 3 to 5 picture 1. The last slot to want one is index
        // 20, so seven pictures serve a full page.
        const size_t picture = static_cast<size_t>(i / IMAGE_PER_PAGE);
        const bool wantsPicture = filled && i % IMAGE_PER_PAGE == IMAGE_PER_PAGE - 1;
        // Sprite and tint are separate lists that may differ in length, so both must reach this
        // far.
        const bool hasPicture =
            picture < stencilSprites.size() && stencilSprites[picture] && picture < stencilColors.size();
        if (wantsPicture && !hasPicture) {
            // Too few pictures in the content: the slot shows its text alone.
            if (!warnedOfPictures) {
                Log::Warning("{} has no stencil picture and tint for wisdom {}; its slot shows the text alone.",
                             Object().HierarchyPath(), i + 1);
                warnedOfPictures = true;
            }
            // Stays on the same side, so the column keeps its left and right rhythm.
            original = (i % 2 == 0 ? leftClean : rightClean).Get();
        }
        if (!original) continue;
        JournalWisdomItem& slot = *AddCopy(original->Object()).GetComponent<JournalWisdomItem>();
        if (wantsPicture && hasPicture) {
            slot.UpdateValues(i, text, stencilSprites[picture].Shared(), stencilColors[picture]);
        } else {
            slot.UpdateValues(i, text);
        }
    }
}

}  // namespace wf
