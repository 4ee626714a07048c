/*
 * Fills the visual of a question page and passes the player's input on as events, and also holds
 * the small view of the window's header. UpdatePage sets the texts at once but only starts the
 * loading of the polaroid. A single routine then waits over the frames and puts in the picture of
 * the latest page, while loads for earlier pages are kept aside until they end. The page key is
 * shared by the click on the polaroid and the log, so it is stored before loading begins.
 */
#include "journal/book/journal_page_visual_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/helpers/ui_helper.h"
#include "framework/ui/animated_button.h"
#include "gamedata/localization/hinglish.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "journal/writing/word_count.h"

namespace wf {
namespace {

// Clamping keeps the result within two hex digits, so the colour tag has a fixed length. The
// fraction is cut off: 0.5 gives 127, and 1.2 gives 255.
int Byte(float channel) {
    return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255.f);
}

}  // namespace

WF_COMPONENT(JournalPageVisualUI);
WF_COMPONENT(JournalHeaderUIView);

void JournalPageVisualUI::Describe(Fields& f) {
    f("polaroid", polaroid);
    f("polaroidButton", polaroidButton);
    f("collectStencilButton", collectStencilButton);
    f("questionTitleText", questionTitleText);
    f("questionDescriptionText", questionDescriptionText);
    f("answerText", answerText);
    f("wordCounter", wordCounter);
    f("pageNumberText", pageNumberText);
    f("descriptionFirstCharacterColor", descriptionFirstCharacterColor);
    f("descriptionFirstCharacterSize", descriptionFirstCharacterSize);
}

void JournalPageVisualUI::Awake() {
    // Taken before any page has been shown, as ShowPolaroid replaces the sprite and needs this one
    // to return to.
    if (polaroid) placeholder = polaroid->GetSprite();
    if (answerText) {
        answerText->ValueChanged.AddListener(this, [this](const std::string& text) { OnInputTextChange.Invoke(text); });
        answerText->EditEnded.AddListener(this, [this] { OnInputTextDeselected.Invoke(); });
    }
    if (wordCounter) {
        wordCounter->OnWordsWritten.AddListener(this, [this](int words) { OnWordWritten.Invoke(words); });
    }
    if (polaroidButton) {
        // The key is read at the moment of the click, so it belongs to the page shown then and not
        // to the one from Awake.
        polaroidButton->ClickSignal.AddListener(this, [this] { OnPolaroidClicked.Invoke(pageKey); });
    }
    if (collectStencilButton) {
        collectStencilButton->Clicked.AddListener(this, &JournalPageVisualUI::OnStencilClicked);
        SceneObject& button = collectStencilButton->Object();
        button.SetLocalRotation(Quat(Vec3(0, 0, glm::radians(2.f))));
        // Grows to 1.04 in 0.4 seconds and shrinks back in another 0.4, without end. The handle is
        // kept so that OnDestroy can stop it.
        pulse = Tween::Scale(&button, Vec3(1.04f), 0.4f)
                    .SetEase(Ease::InOutCubic)
                    .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void JournalPageVisualUI::OnDestroy() {
    // The tween repeats for ever and works on the button, so it must not outlive the visual.
    pulse.Kill();
}

void JournalPageVisualUI::OnStencilClicked() {
    // With nobody listening the stencil could not be claimed, so the button stays. Otherwise it
    // disappears after one click, until UpdatePage shows a new page again.
    if (OnCollectStencilClicked.ListenerCount() == 0) return;
    OnCollectStencilClicked.Invoke();
    collectStencilButton->Object().SetActive(false);
}

// Positions are bytes, not characters. For "What" in white at size 40 the result is
// "<color=#FFFFFF><size=40>W</size></color>hat".
std::string JournalPageVisualUI::ColourInitial(const std::string& question, Color color, int size) {
    if (question.empty()) return question;
    // The first character with the marks that combine with it, so that a vowel sign is not parted from its letter.
    size_t end = 0;
    // In the layout that Hindi is drawn through, the short i comes before its letter, and the two go together.
    if (Utf8::Next(question, end) == kHinglishShortI && end < question.size()) Utf8::Next(question, end);
    // Next runs ahead and end follows only if the character read was a mark. With a letter, a mark
    // and a letter of three bytes each, end goes from 3 to 6; the next read reaches 9, finds no
    // mark, and the initial stays at 6 bytes.
    for (size_t next = end; next < question.size() && Utf8::IsMark(Utf8::Next(question, next));) end = next;
    return fmt::format("<color=#{:02X}{:02X}{:02X}><size={}>{}</size></color>{}", Byte(color.r), Byte(color.g),
                       Byte(color.b), size, question.substr(0, end), question.substr(end));
}

void JournalPageVisualUI::UpdatePage(const std::string& username, const std::string& key,
                                     const std::string& questionTitle, const std::string& questionDescription,
                                     const std::optional<std::string>& answer, const std::string& pageNumber,
                                     bool pageIsNew) {
    pageKey = key;
    LoadPolaroid(username, key);
    if (questionTitleText) questionTitleText->SetText(questionTitle);
    if (pageNumberText) pageNumberText->SetText(pageNumber);
    // Set both ways, since the same visual is used for page after page and a click may have hidden
    // the button.
    if (collectStencilButton) collectStencilButton->Object().SetActive(pageIsNew);
    if (!questionDescription.empty() && questionDescriptionText) {
        questionDescriptionText->SetText(
            ColourInitial(questionDescription, descriptionFirstCharacterColor, descriptionFirstCharacterSize));
    }
    // Raises no change, so that showing a page never reads as an edit.
    if (answerText) answerText->SetText(answer.value_or(""));
}

// Only the latest load can reach the screen. If pages A, B and C follow each other quickly, A and
// B wait among the overtaken loads and C is the one shown.
void JournalPageVisualUI::LoadPolaroid(const std::string& username, const std::string& key) {
    if (loading) overtaken.push_back(std::move(*loading));
    loading = PersistentTextureHelper::LoadTextureInBackground(PolaroidCameraView::IdentifierOf(username, key));
    // A running routine picks up the new load by itself in its next pass, so a second one is never
    // started beside it.
    if (!awaiting.IsRunning()) awaiting = StartRoutine(AwaitPolaroid());
}

Routine JournalPageVisualUI::AwaitPolaroid() {
    while (loading || !overtaken.empty()) {
        // Only finished loads are dropped, and their pictures go unused.
        std::erase_if(overtaken, [](const auto& load) { return load.IsReady(); });
        if (loading && loading->IsReady()) {
            std::optional<Picture> picture = PersistentTextureHelper::Settle(*loading);
            // Cleared before the picture is shown, so that the visual no longer counts as loading
            // at that point.
            loading.reset();
            ShowPolaroid(std::move(picture));
        }
        // Waits a frame only if something is still pending; otherwise the loop ends at once.
        if (loading || !overtaken.empty()) co_await NextFrame();
    }
}

void JournalPageVisualUI::ShowPolaroid(std::optional<Picture> picture) {
    if (!polaroid) return;
    // No picture is an ordinary case: the page goes back to the placeholder, so the polaroid of an
    // earlier page does not remain.
    if (!picture) {
        Log::Warning("Could not find polaroid texture for page with key '{}'.", pageKey);
        polaroid->SetSprite(placeholder);
        return;
    }
    auto texture = std::make_shared<Texture>(*std::move(picture));
    polaroid->SetSprite(std::make_shared<Sprite>(texture, SpriteSettings{.Pivot = {0, 0}, .PixelsPerUnit = 1}));
}

// Turning it on frees only the answer field and does not bring back buttons or touches switched
// off before. The page view therefore calls it according to its label.
void JournalPageVisualUI::SetInteractive(bool interactive) {
    if (answerText) answerText->SetInteractable(interactive);
    if (interactive) return;
    UIHelper::MakeUntouchable(Object());
    // Inactive buttons are included, because one that is hidden now may be shown by a later
    // UpdatePage and must be disabled by then.
    for (AnimatedButton* button : Object().GetComponentsInChildren<AnimatedButton>(Inactive::Include)) {
        button->Disable();
    }
}

// Null without an answer field, so callers have to check.
Ptr<RectTransform> JournalPageVisualUI::CaretTransform() const {
    return answerText ? answerText->CaretTransform() : nullptr;
}

void JournalHeaderUIView::Describe(Fields& f) {
    f("textComponent", textComponent);
}

// Makes the header reachable for others, who set its text through the interface.
void JournalHeaderUIView::Initialize() {
    journalHeaderUIRef->Set(this);
}

void JournalHeaderUIView::SetText(std::string text) {
    if (textComponent) textComponent->SetText(std::move(text));
}

}  // namespace wf
