#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace wf {

class Text;

/// Reveals a text letter by letter. All of it is in the field from the start, the rest in a clear colour, so that no
/// word jumps to another line.
class TextWriter : public Component {
public:
    /// How long the reveal stands on one character, in place of the usual interval.
    struct ExceptionCharacters {
        std::string Character;
        float PauzeTime = 0;

        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;

    /// Replaces a running reveal without calling its action. An empty text only calls `onFinishedWriting`.
    void StartWritingText(Text& textField, std::string textToWrite,
                          std::vector<ExceptionCharacters> exceptionCharacters, float secondsToWait,
                          Callback<> onFinishedWriting = {});
    /// The field keeps what it shows.
    void StopWritingText() { writeTextCoroutine.Stop(); }
    /// Ten times as fast, until a text is finished.
    void FastForward() { isFastForwarding = true; }
    /// Shows the whole text and calls the action.
    void FinishWritingText();

private:
    Routine WriteText(std::vector<ExceptionCharacters> exceptionCharacters, float secondsToWait);
    float Advance(float charCounter, const std::vector<float>& intervals, float secondsToWait) const;
    std::string Reveal(float charCounter) const;

    Color textColor = Color::Black;
    bool fadeCharacters = false;
    /// The length of the fade, in characters.
    float charFadeOffset = 0;

    std::string textToWrite;
    Handle<Text> textField;
    Callback<> onFinishedWriting;
    bool isFastForwarding = false;
    RoutineHandle writeTextCoroutine;
};

/// A typewriter with its timing, which shrinks a text that is too long for its field. By default it uses the text and
/// the writer on its own object.
class WriteTextField : public Component {
public:
    void Describe(Fields& f) override;

    void StartWriting(const std::string& text, Callback<> onFinishedWriting = {});
    void StopWriting();
    /// Fast-forwards or completes at once, as the template says.
    void FinishWriting();

protected:
    void OnLoaded() override;
    void OnDisable() override { StopWriting(); }

private:
    float secondsToWait = 0.3f;
    bool finishIsFastForward = false;
    std::vector<TextWriter::ExceptionCharacters> exceptionCharacters;
    Handle<Text> textField;
    Handle<TextWriter> textWriter;
};

}  // namespace wf
