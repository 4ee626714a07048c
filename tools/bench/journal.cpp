#include <stdexcept>

#include "bench/bench.h"
#include "engine/platform/input.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/session/session_info.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "play/playthrough.h"
#include "play/sight.h"
#include "play/temporary_folder.h"

namespace wf {
namespace {

constexpr int kAnsweredPages = 12;
constexpr int kFramesPerPage = 20;
constexpr int kOpenings = 5;
/// The pages are shown in the first rounds only: their frames' p99 was the same over two rounds as over five.
constexpr int kRoundsShowingPages = 2;
constexpr int kMostFramesToOpen = 120;
constexpr int kFinger = 0;

GameStateModel& GameState() {
    return *Playthrough::Root().Resolve<Ref<GameStateModel>>()->Get();
}

bool IsOpen() {
    const Ptr<IContext> state = Playthrough::Root().State();
    if (!state || state->Name() != "JournalContext") return false;
    const auto active = static_cast<Context&>(*state).Resolve<Ref<IJournalPageUIView>>(PageLabel::Active)->Live();
    return active && active->CurrentMode() == JournalPageMode::TOC;
}

/// Twelve answered pages, each with a polaroid of the polaroid camera's size.
void AnswerPages() {
    JournalModel& journal = GameState().Journal;
    for (int index = 0; index < kAnsweredPages; ++index) {
        PageModel& page = *journal.Pages.at(index);
        page.IsCollected = page.IsFound = true;
        page.Answer = "Some mornings are slow, and that is fine. I make tea and watch the street wake up.";
        Picture picture(PolaroidCameraView::RESOLUTION_WIDTH, PolaroidCameraView::RESOLUTION_HEIGHT,
                        {static_cast<uint8_t>(40 + index * 15), 120, 200, 255});
        PersistentTextureHelper::StoreTexture2D(
            picture, PolaroidCameraView::IdentifierOf(std::string(SessionInfo::GUEST_USERNAME), page.PageKey));
    }
}

/// The journal opened on its contents from the backpack's journal button, with twelve answered pages and their
/// polaroids: the frame in which it opens and first draws its contents. Then a drawn frame while the pages are shown
/// one after another, twenty frames each.
void Journal() {
    const TemporaryFolder folder(Bench::kMemoryFolder);
    Playthrough game({.DataFolder = folder.Path()});
    game.StartFrom("journal-shelf");
    game.Play("until state Idle \n wait 2");
    AnswerPages();

    std::vector<double> opens;
    std::vector<double> frames;
    for (int round = 0; round < kOpenings; ++round) {
        game.Play("tap Backpack \n until object JournalButtonUI \n wait 1");
        const Vec2 button = Sight::FindObject("JournalButtonUI").Point.value();
        Input::PostTouchDown(kFinger, button);
        Bench::RunFrame(game);
        Input::PostTouchUp(kFinger, button);
        // The button's press plays out first; the figure is the frame in which the journal opens and draws.
        double opening = 0;
        for (int frame = 0; frame < kMostFramesToOpen && !IsOpen(); ++frame) {
            opening = Bench::TimeMs([&] { Bench::RunFrame(game); });
        }
        opens.push_back(opening);
        if (!IsOpen()) throw std::runtime_error("the journal did not open on its contents");
        game.Play("wait 1");
        auto& journal = static_cast<Context&>(*Playthrough::Root().State());
        for (int page = 0; round < kRoundsShowingPages && page < kAnsweredPages; ++page) {
            const std::string key = GameState().Journal.Pages.at(page)->PageKey;
            journal.Resolve<TOCPageTitleTappedEvent>()->Dispatch(key);
            std::ranges::copy(Bench::SampleMs(kFramesPerPage, [&] { Bench::RunFrame(game); }),
                              std::back_inserter(frames));
        }
        game.Play("key back \n until state Idle \n wait 1");
    }
    Bench::Report("journal_open_ms", Bench::Median(opens));
    Bench::Report("journal_frame_p99_ms", Bench::Percentile(frames, 0.99));
}
WF_BENCHMARK(Journal);

}  // namespace
}  // namespace wf
