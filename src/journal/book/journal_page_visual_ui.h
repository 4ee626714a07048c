#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/core/view.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "journal/book/journal_book_ui.h"

namespace wf {

class AnimatedButton;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class TextField;
class WordCount;

/// The visual of one collected page: its polaroid, number, title, the question with a coloured initial, and the
/// player's answer. Callbacks are called only when someone listens.
class JournalPageVisualUI : public Component {
public:
    Event<std::string> OnInputTextChange;
    Event<int> OnWordWritten;
    Event<> OnInputTextDeselected;
    Event<> OnCollectStencilClicked;
    /// With the key of the page shown.
    Event<std::string> OnPolaroidClicked;

    void Describe(Fields& f) override;

    /// The polaroid is decoded away from the frame and shows a little later; without one the placeholder shows.
    void UpdatePage(const std::string& username, const std::string& pageKey, const std::string& questionTitle,
                    const std::string& questionDescription, const std::optional<std::string>& answer,
                    const std::string& pageNumberText, bool pageIsNew);
    /// Off also stops every touch on the visual, its buttons included.
    void SetInteractive(bool interactive);
    Ptr<RectTransform> CaretTransform() const;
    void LoadPolaroid(const std::string& username, const std::string& pageKey);

    const std::string& PageKey() const { return pageKey; }
    /// Whether a polaroid is still being decoded.
    bool IsLoadingPolaroid() const { return loading.has_value(); }

    /// The question's first character in the colour and size given, as tags around it.
    static std::string ColourInitial(const std::string& question, Color color, int size);

private:
    void Awake() override;
    void OnDestroy() override;
    Routine AwaitPolaroid();
    void ShowPolaroid(std::optional<Picture> picture);
    void OnStencilClicked();

    Handle<Image> polaroid;
    Handle<AnimatedButton> polaroidButton;
    Handle<Button> collectStencilButton;
    Handle<Text> questionTitleText;
    Handle<Text> questionDescriptionText;
    Handle<TextField> answerText;
    Handle<WordCount> wordCounter;
    Handle<Text> pageNumberText;
    Color descriptionFirstCharacterColor{1, 1, 1, 1};
    int descriptionFirstCharacterSize = 0;

    std::string pageKey;
    std::shared_ptr<Sprite> placeholder;
    std::optional<PersistentTextureHelper::LoadInBackground> loading;
    /// Loads overtaken by a later page, kept until their thread ends so that dropping them never waits.
    std::vector<PersistentTextureHelper::LoadInBackground> overtaken;
    RoutineHandle awaiting;
    Tween pulse;
};

/// The journal window's header.
class JournalHeaderUIView : public View, public IJournalHeaderUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void SetText(std::string text) override;

private:
    Inject<Ref<IJournalHeaderUI>> journalHeaderUIRef{this, "journalHeaderUIRef"};
    Handle<Text> textComponent;
};

}  // namespace wf
