#include <stdexcept>

#include "bench/bench.h"
#include "engine/core/expression.h"
#include "engine/core/resources.h"
#include "framework/core/context.h"
#include "framework/core/context_commands.h"
#include "framework/helpers/label.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/local_game_state_service.h"
#include "gamedata/session/session_info.h"
#include "guides/dialog/guardian.h"
#include "play/playthrough.h"

namespace wf {
namespace {

/// The busiest view of the street benchmark, where Tyler comes to stand for this one.
constexpr std::string_view kAreaId = "{guid('Central', 'BookNook')}";
constexpr int kRisingFrames = 150;
constexpr int kFramesPerSentence = 150;
constexpr int kSentences = 3;
constexpr const char* kTyler = R"(<Object name='Tyler' position='62.5 0 -2' rotation='0 180 0'>
    <ObjectId id='4b1d2c1e-0a6f-4f3e-9a55-2f3c1b0d7e61'/>
    <GuardianTemplateView parentAreaReference='{}' guardianType='Disruption' initialDialogKey='h01'/>
    <Object name='PromptLocation' position='0 2.9 0' rotation='0 180 0'/></Object>)";

/// A guardian rising out of the pavement in the busiest street, then framed by the camera and talking, each of its
/// sentences typed out and tapped past: a drawn frame of all that.
void Dialog() {
    Playthrough game;
    GameStateModel state;
    state.SetCurrentPhase("Disruption");
    state.CurrentAreaId = ExpandExpressions(kAreaId, {});
    state.PositionInArea = 0.5f;
    Files::SetDataFolder(game.DataFolder());
    if (!LocalGameStateService().Save(state, SessionInfo::GUEST_USERNAME))
        throw std::runtime_error("the save could not be written");
    game.Play("until state IdleContext \n wait 3");

    Resources::Provide("Bench/Tyler.xml", fmt::format(kTyler, state.CurrentAreaId));
    const Ptr<View> view = InstantiateViewPrefab(Playthrough::Root(), "Bench/Tyler");
    IGuardian* tyler = view ? view->GetComponent<IGuardian>().Get() : nullptr;
    if (!tyler) throw std::runtime_error("Tyler could not be made");
    Playthrough::Root().Resolve<Ref<IGuardian>>(Label::OfCurrentArea)->Set(tyler);
    Bench::RunFrame(game);

    tyler->Show();
    std::vector<double> frames = Bench::SampleMs(kRisingFrames, [&] { Bench::RunFrame(game); });

    Playthrough::Root().Resolve<GuardianTappedEvent>()->Dispatch(tyler);
    for (int sentence = 0; sentence < kSentences; ++sentence) {
        std::ranges::copy(Bench::SampleMs(kFramesPerSentence, [&] { Bench::RunFrame(game); }),
                          std::back_inserter(frames));
        game.Play("until object GuardianDialogUI/Next \n tap GuardianDialogUI/TapArea");
    }
    game.Play("until state IdleContext");
    Bench::Report("dialog_frame_p99_ms", Bench::Percentile(frames, 0.99));
}
WF_BENCHMARK(Dialog);

}  // namespace
}  // namespace wf
