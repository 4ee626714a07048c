/*
 * Shows the question about one mood and sends the player's rating on. The class sits in an unnamed
 * namespace, so other code reaches it through IPlayerMoodUI, which hands it the moment and the
 * mood. Update keeps the confirm button off until the slider has been pressed. Confirming then
 * packs rating, moment and mood into one value, and dispatches it when the closing animation ends.
 */
#include <cctype>

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_ui_group.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "guides/moods/mood_signals.h"
#include "guides/moods/mood_slider.h"
#include "guides/moods/player_mood_ui.h"

namespace wf {

/// The mood's word stands out in the question.
constexpr std::string_view kMoodWordColor = "<color=#FCBC1D>";

namespace {

class PlayerMoodUIView : public View, public IPlayerMoodUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void SetCheckInMoment(CheckInMoment value) override { moment = value; }
    void SetCheckInType(CheckInType value) override;
    /// It closes only by being confirmed.
    void PopoutAndDestroy() override {}

private:
    void Update() override;
    void OnConfirm();

    Inject<PlayerMoodCheckInDoneEvent> playerMoodCheckInDoneEvent{this, "playerMoodCheckInDoneEvent"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    Handle<AnimatedButton> confirmButton;
    Handle<AnimatedUIGroup> animatedUIGroup;
    Handle<MoodSlider> moodSlider;
    Handle<Text> questionText;
    Handle<Text> scaleLabel;

    CheckInMoment moment = CheckInMoment::BEFORE_EXERCISE;
    CheckInType type = CheckInType::ANXIOUS;
};

void PlayerMoodUIView::Describe(Fields& f) {
    f("confirmButton", confirmButton);
    f("animatedUIGroup", animatedUIGroup);
    f("moodSlider", moodSlider);
    f("questionText", questionText);
    f("scaleLabel", scaleLabel);
}

void PlayerMoodUIView::Initialize() {
    Listen(confirmButton->ClickSignal, this, &PlayerMoodUIView::OnConfirm);
}

void PlayerMoodUIView::SetCheckInType(CheckInType value) {
    type = value;
    const LocalizationModel& localization = *localizationModelRef->Get();
    // The colour tag opened before the word is closed right after it, so the rest of the question
    // keeps its own colour.
    const std::string word = std::string(kMoodWordColor) + localization.GetText(MoodWordKey(type)) + "</color>";
    questionText->SetText(FillPlaceholders(localization.GetText("player-mood-question"), {word}));
    // Only the flag is set here; the slider picks up the new colours in its next Update.
    moodSlider->HighIsNegative = PlayerMoodModel::HighIsNegative(type);
}

void PlayerMoodUIView::Update() {
    // Even the rating the slider starts at has to be chosen.
    if (moodSlider->IsSet != confirmButton->Enabled()) confirmButton->SetInteractable(moodSlider->IsSet);
}

void PlayerMoodUIView::OnConfirm() {
    // Taken by value now, so the callback needs neither the slider nor this view later.
    const PlayerMoodCheckIn checkIn{.Mood = moodSlider->Mood(), .Moment = moment, .Type = type};
    // This component is gone by the time the animation ends, so the callback holds the signal itself.
    const auto done =
        std::static_pointer_cast<PlayerMoodCheckInDoneEvent>(playerMoodCheckInDoneEvent->shared_from_this());
    // The button goes off first, so that one rating is sent once. Removing this component also
    // ends its Update, which would find the slider set and the button off, and turn the button on
    // again.
    confirmButton->Disable();
    ViewHelper::RemoveViewComponent(*this);
    animatedUIGroup->AnimateOut({animatedUIGroup.Get(), [done, checkIn] { done->Dispatch(checkIn); }}, true);
}

WF_COMPONENT(PlayerMoodUIView);

}  // namespace

// ANXIOUS, for example, becomes "player-mood-anxious".
std::string MoodWordKey(CheckInType type) {
    std::string key = "player-mood-" + ToText(type);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace wf
