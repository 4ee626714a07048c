#include <stdexcept>
#include <string>

#include "bench/bench.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "framework/core/context.h"
#include "journal/writing/write_session_signals.h"
#include "play/playthrough.h"

namespace wf {
namespace {

/// About the longest answer a player writes: some thousand words, in paragraphs.
constexpr int kWords = 1200;
constexpr int kWordsPerParagraph = 60;
constexpr int kKeystrokes = 200;

std::string LongAnswer() {
    std::string answer;
    for (int word = 0; word < kWords; ++word) {
        answer += word % kWordsPerParagraph == kWordsPerParagraph - 1 ? "street.\n" : "quiet ";
    }
    return answer;
}

const std::string& AnswerShown() {
    return Playthrough::Root().Resolve<Ref<IWriteSessionUI>>()->Get()->Text();
}

/// A letter typed at the end of a long answer, up to the frame that shows it, drawn.
void Writing() {
    Playthrough game;
    game.Play("include steps/open-the-first-page.steps");
    Input::PostText(LongAnswer());
    game.Player().Frame(Drawing::Drawn);
    const size_t length = AnswerShown().size();
    if (length < LongAnswer().size()) throw std::runtime_error("the long answer did not reach the field");

    int typed = 0;
    const std::vector<double> keystrokes = Bench::SampleMs(kKeystrokes, [&] {
        Input::PostText(++typed % 6 == 0 ? " " : "a");
        game.Player().Frame(Drawing::Drawn);
        Graphics::Finish();
    });
    if (AnswerShown().size() != length + kKeystrokes) throw std::runtime_error("not every keystroke was taken");
    Bench::Report("write_keystroke_ms", Bench::Median(keystrokes));
}
WF_BENCHMARK(Writing);

}  // namespace
}  // namespace wf
