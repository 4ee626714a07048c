#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/component.h"
#include "journal/book/journal_book_ui.h"

namespace wf {

class Image;
class Sprite;
class Text;

/// One numbered slot of the wisdoms page. An empty slot has no text.
class JournalWisdomItem : public Component {
public:
    void Describe(Fields& f) override;
    /// `index` counts from 0; the slot shows it from 1.
    void UpdateValues(int index, const std::string& wisdomText);
    void UpdateValues(int index, const std::string& wisdomText, std::shared_ptr<Sprite> sprite, Color color);

private:
    Handle<Text> text;
    Handle<Image> image;
    Handle<Text> indexText;
};

/// The wisdoms found, one slot each, in a column that runs left and right in turn, with a stencil picture on every
/// third filled slot, and a counter of those found. Every build replaces the slots of the last one.
class JournalWisdomsVisualUI : public Component, public IJournalWisdomsVisual {
public:
    static constexpr int MAX_WISDOMS = 23;
    static constexpr int IMAGE_PER_PAGE = 3;

    void Describe(Fields& f) override;
    /// The texts in the order found; only the first `MAX_WISDOMS` are laid out, and the counter shows them all.
    void Build(const std::vector<std::optional<std::string>>& wisdoms) override;
    void Cleanup();

    /// The slots and separators of the last build, in the order shown.
    const std::vector<Handle<SceneObject>>& SpawnedObjects() const { return spawnedObjects; }

private:
    Ptr<JournalWisdomItem> SlotTemplate(int index, bool filled) const;
    SceneObject& AddCopy(const SceneObject& original);

    Handle<Text> wisdomsFoundText;
    Handle<SceneObject> seperatorTemplate;
    Handle<JournalWisdomItem> rightClean;
    Handle<JournalWisdomItem> rightImage;
    Handle<JournalWisdomItem> rightEmpty;
    Handle<JournalWisdomItem> leftClean;
    Handle<JournalWisdomItem> leftImage;
    Handle<JournalWisdomItem> leftEmpty;
    std::vector<Asset<Sprite>> stencilSprites;
    std::vector<Color> stencilColors;
    std::optional<std::vector<std::optional<std::string>>> cachedWisdoms;
    std::vector<Handle<SceneObject>> spawnedObjects;
};

}  // namespace wf
