#include <stdexcept>

#include "bench/bench.h"
#include "engine/render/graphics.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "play/playthrough.h"
#include "play/temporary_folder.h"
#include "shell/screens/journal/journal_context.h"

namespace wf {
namespace {

constexpr std::string_view kMemoryFileSystem = "/dev/shm";
constexpr int kAnsweredPages = 12;
constexpr int kFramesPerPage = 20;

void RunFrame(Playthrough& game) {
    game.Player().Frame(Drawing::Drawn);
    Graphics::Finish();
}

Context& Root() {
    return *Context::Roots().at(0);
}

GameStateModel& GameState() {
    return *Root().Resolve<Ref<GameStateModel>>()->Get();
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
        PersistentTextureHelper::StoreTexture2D(picture, PolaroidCameraView::IdentifierOf("_guest_", page.PageKey));
    }
}

/// The journal opened on its contents with twelve answered pages and their polaroids: the work from entering the
/// state up to the end of its first drawn frame. Then a drawn frame while the pages are turned through, one page every
/// third of a second.
void Journal() {
    const TemporaryFolder folder(kMemoryFileSystem);
    Playthrough game({.DataFolder = folder.Path()});
    game.StartFrom("morning-pages");
    game.Play("until state Idle \n wait 2");
    AnswerPages();

    std::vector<double> opens;
    std::vector<double> frames;
    for (int round = 0; round < 5; ++round) {
        GameState().Journal.CurrentPageIndex = static_cast<int>(JournalModel::SpecialPage::toc);
        opens.push_back(Bench::TimeMs([&] {
            Root().SetContextState<JournalContext>();
            RunFrame(game);
        }));
        game.Play("until state Journal \n wait 1");
        auto& journal = static_cast<Context&>(*Root().State());
        if (journal.Resolve<Ref<IJournalPageUIView>>(PageLabel::Active)->Live()->CurrentMode() != JournalPageMode::TOC)
            throw std::runtime_error("The journal did not open on its contents.");
        for (int page = 0; page < kAnsweredPages; ++page) {
            const std::string key = GameState().Journal.Pages.at(page)->PageKey;
            journal.Resolve<TOCPageTitleTappedEvent>()->Dispatch(key);
            std::ranges::copy(Bench::SampleMs(kFramesPerPage, [&] { RunFrame(game); }), std::back_inserter(frames));
        }
        game.Play("key back \n until state Idle \n wait 1");
    }
    Bench::Report("journal_open_ms", Bench::Median(opens));
    Bench::Report("journal_frame_p99_ms", Bench::Percentile(frames, 0.99));
}
WF_BENCHMARK(Journal);

}  // namespace
}  // namespace wf
