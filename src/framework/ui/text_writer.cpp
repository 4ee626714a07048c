/*
 * Reveals a text over time by rewriting the whole field each frame. WriteTextField settles the
 * text's size and hands it to TextWriter, whose routine alternates between Advance, which turns
 * frame time into a fractional count of characters, and Reveal, which turns that count into colour
 * tags. A reveal that runs out and one that is cut short both end in FinishWritingText.
 */
#include "framework/ui/text_writer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/ui/text.h"
#include "framework/helpers/color_helper.h"

namespace wf {
namespace {

constexpr float kFastForwardShare = 0.1f;

std::vector<float> IntervalsOf(std::string_view text, const std::vector<TextWriter::ExceptionCharacters>& exceptions,
                               float secondsToWait) {
    std::vector<float> intervals;
    for (const char32_t code : Utf8::Decode(text)) {
        // Each code point is compared as a UTF-8 string, so an entry of several code points
        // matches nothing. Of duplicate entries the first one counts.
        const auto exception =
            std::ranges::find(exceptions, Utf8::Encode({&code, 1}), &TextWriter::ExceptionCharacters::Character);
        intervals.push_back(exception != exceptions.end() ? exception->PauzeTime : secondsToWait);
    }
    return intervals;
}

std::string ColorTag(const Color& color) {
    return "<color='" + ColorHelper::ColorToHexWithAlpha(color) + "'>";
}

}  // namespace

WF_COMPONENT(TextWriter);
WF_COMPONENT(WriteTextField);

void TextWriter::ExceptionCharacters::Describe(Fields& f) {
    f("character", Character);
    f("pauzeTime", PauzeTime);
}

void TextWriter::Describe(Fields& f) {
    f("textColor", textColor);
    f("fadeCharacters", fadeCharacters);
    f("charFadeOffset", charFadeOffset);
}

void TextWriter::StartWritingText(Text& textField, std::string textToWrite,
                                  std::vector<ExceptionCharacters> exceptionCharacters, float secondsToWait,
                                  Callback<> onFinishedWriting) {
    if (textToWrite.empty()) return onFinishedWriting();
    this->textField = &textField;
    this->textToWrite = std::move(textToWrite);
    this->onFinishedWriting = std::move(onFinishedWriting);
    // A running routine reads the members set above, so it has to stop before it could go on with
    // the new text.
    StopWritingText();

    textField.SetColor(textColor);
    // Without a usual interval the exceptions' own pauses are skipped too, and the action is
    // called before this returns.
    if (secondsToWait <= 0) return FinishWritingText();
    writeTextCoroutine = StartRoutine(WriteText(std::move(exceptionCharacters), secondsToWait));
}

void TextWriter::FinishWritingText() {
    StopWritingText();
    isFastForwarding = false;
    if (textField) textField->SetText(textToWrite);
    onFinishedWriting();
}

Routine TextWriter::WriteText(std::vector<ExceptionCharacters> exceptionCharacters, float secondsToWait) {
    const std::vector<float> intervals = IntervalsOf(textToWrite, exceptionCharacters, secondsToWait);
    // The count runs on past the last character by the length of the fade, so that this one turns
    // opaque too: 20 characters with a fade of 5 end at 25.
    const float end = charFadeOffset + static_cast<float>(intervals.size());
    for (float charCounter = 0; charCounter < end;) {
        charCounter = Advance(charCounter, intervals, secondsToWait);
        textField->SetText(Reveal(charCounter));
        co_await WaitForEndOfFrame();
    }
    FinishWritingText();
}

// Spends the frame's time on characters, each at its own interval, so a long frame can reveal
// several. At 0.1 seconds each, a frame of 0.25 takes the count from 0 to 2.5; completing the
// third then costs 0.05.
float TextWriter::Advance(float charCounter, const std::vector<float>& intervals, float secondsToWait) const {
    const float end = charFadeOffset + static_cast<float>(intervals.size());
    for (float budget = Time::DeltaTime(); charCounter < end;) {
        const auto index = static_cast<size_t>(charCounter);
        const float interval =
            (index < intervals.size() ? intervals[index] : secondsToWait) * (isFastForwarding ? kFastForwardShare : 1);
        const float next = std::floor(charCounter) + 1;
        const float cost = interval * (next - charCounter);
        // A cost above the budget implies an interval above 0, so the division is defined. A pause
        // of 0 costs nothing and is passed in the same frame.
        if (cost > budget) return charCounter + budget / interval;
        budget -= cost;
        charCounter = next;
    }
    return charCounter;
}

std::string TextWriter::Reveal(float charCounter) const {
    Color open = textField->GetColor();
    std::string shown = ColorTag(open);
    size_t offset = 0;
    for (float index = 0; offset < textToWrite.size() && open.a > 0; ++index) {
        const float lead = charCounter - index;
        const bool fades = fadeCharacters && charFadeOffset > 0;
        // With a fade of 4 and a count of 2, the first character has an alpha of 0.5, the second
        // 0.25 and the third 0. That ends the loop, and the rest follows under the same clear tag.
        const Color color = textColor.WithAlpha(fades ? Clamp01(lead / charFadeOffset) : static_cast<float>(lead > 0));
        if (std::exchange(open, color) != color) shown += "</color>" + ColorTag(color);
        Utf8::Append(shown, Utf8::Next(textToWrite, offset));
    }
    return shown + textToWrite.substr(offset) + "</color>";
}

void WriteTextField::Describe(Fields& f) {
    f("secondsToWait", secondsToWait);
    f("finishIsFastForward", finishIsFastForward);
    f("exceptionCharacters", exceptionCharacters);
    f("textField", textField);
    f("textWriter", textWriter);
}

void WriteTextField::OnLoaded() {
    if (!textField) textField = GetComponent<Text>();
    if (!textWriter) textWriter = GetComponent<TextWriter>();
}

void WriteTextField::StartWriting(const std::string& text, Callback<> onFinishedWriting) {
    // The text is measured without best fit, after a layout update, so that it shrinks only if it
    // doesn't fit at its own size.
    textField->SetBestFit(false);
    textField->SetText(text);
    Layout::Update();
    textField->SetBestFit(!text.empty() && !textField->GetLayout().Fits());
    textField->SetText("");
    textWriter->StartWritingText(*textField, text, exceptionCharacters, secondsToWait, std::move(onFinishedWriting));
}

void WriteTextField::StopWriting() {
    if (textWriter) textWriter->StopWritingText();
}

void WriteTextField::FinishWriting() {
    // Fast-forwarding leaves the routine running, so the action comes later; finishing calls it
    // before this returns.
    finishIsFastForward ? textWriter->FastForward() : textWriter->FinishWritingText();
}

}  // namespace wf
