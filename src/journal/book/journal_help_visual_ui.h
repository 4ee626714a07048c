#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/component.h"
#include "journal/book/journal_book_ui.h"

namespace wf {

class Image;
class RectTransform;
class Sprite;
class Text;

/// One column of the help page: a title, a few lines and, in the icon form, a picture.
class JournalHelpColumnUI : public Component {
public:
    void Describe(Fields& f) override;
    /// The sprite is shown only where the column has an image.
    void Initialize(const std::string& title, const std::string& body, std::shared_ptr<Sprite> sprite);

private:
    Handle<Text> titleText;
    Handle<Text> text;
    Handle<Image> image;
};

/// The help page: its columns are listed in the template and built once, in the language of that moment.
class JournalHelpVisualUI : public Component, public IJournalHelpVisual {
public:
    struct HelpColumn {
        std::string TitleTextKey;
        std::string TextKey;
        Asset<Sprite> Icon;  ///< None makes a story column.

        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;
    void Initialize(const LocalizationModel& localizationModel) override;

    /// The columns built, in the order shown.
    const std::vector<Handle<JournalHelpColumnUI>>& Columns() const { return spawnedColumns; }

private:
    std::vector<HelpColumn> columns;
    Handle<JournalHelpColumnUI> storyColumnPrefab;
    Handle<JournalHelpColumnUI> iconColumnPrefab;
    Handle<RectTransform> columnContainer;
    std::vector<Handle<JournalHelpColumnUI>> spawnedColumns;
};

}  // namespace wf
