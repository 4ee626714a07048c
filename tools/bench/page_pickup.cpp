#include <stdexcept>

#include "bench/bench.h"
#include "engine/core/expression.h"
#include "engine/core/resources.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/local_game_state_service.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "graffiti/surface/wall.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "play/playthrough.h"
#include "play/temporary_folder.h"

namespace wf {
namespace {

constexpr std::string_view kGuest = "_guest_";
/// The busiest view, with the bookshop's wall in it.
constexpr std::string_view kAreaId = "{guid('Central', 'BookNook')}";
constexpr std::string_view kWallId = "{guid('Central', 'BookWall')}";
constexpr std::string_view kPageKey = "bench";
/// Here a sync costs nothing, so the figure leaves out the disk.
constexpr std::string_view kMemoryFileSystem = "/dev/shm";
constexpr int kPickups = 10;
/// The card is fully shown a second after the tap.
constexpr int kRiseFrames = 60;

void StartInTheStreet(Playthrough& game) {
    GameStateModel state;
    state.SetCurrentPhase("Disruption");
    state.CurrentAreaId = ExpandExpressions(kAreaId, {});
    state.PositionInArea = 0.5f;
    Files::SetDataFolder(game.DataFolder());
    if (!LocalGameStateService().Save(state, kGuest)) throw std::runtime_error("The save could not be written.");
    game.Play("until state IdleContext \n wait 3");
}

/// The camera that a page's wall carries, put on the bookshop's wall as the walls' template puts it.
IPolaroidCamera& CameraOnTheWall() {
    Context& root = *Context::Roots().front();
    const std::string wallId = ExpandExpressions(kWallId, {});
    const Ptr<IWall> wall = root.Resolve<Refs<IWall>>()->Find([&](const IWall& each) { return each.Id() == wallId; });
    const Asset<Template> camera = Resources::Load<Template>("Pages/PolaroidCamera");
    if (!wall || !camera) throw std::runtime_error("The bookshop's wall or the polaroid camera is missing.");
    const Ptr<SceneObject> object = camera->Instantiate(
        &wall->GetGameObject(), {{"pageKey", std::string(kPageKey)}, {"area", ExpandExpressions(kAreaId, {})}});
    PolaroidCameraView& view = *object->GetComponent<PolaroidCameraView>();
    root.AddView(&view, false);
    return view;
}

void RunFrame(Playthrough& game) {
    game.Player().Frame(Drawing::Drawn);
    Graphics::Finish();
}

// The frames of a pickup while its card rises, the first with the tap that takes the polaroid. Until the card is in
// the game, the street stands in for it.
void PagePickup() {
    const TemporaryFolder folder(kMemoryFileSystem);
    Playthrough game({.DataFolder = folder.Path()});
    StartInTheStreet(game);
    IPolaroidCamera& camera = CameraOnTheWall();

    std::vector<double> frames;
    for (int pickup = 0; pickup < kPickups; ++pickup) {
        int frame = 0;
        std::ranges::copy(Bench::SampleMs(kRiseFrames,
                                          [&] {
                                              if (frame++ == 0) camera.TakePicture();
                                              RunFrame(game);
                                          }),
                          std::back_inserter(frames));
    }
    game.Play("wait 1");
    const std::string identifier = PolaroidCameraView::IdentifierOf(std::string(kGuest), std::string(kPageKey));
    const std::optional<Picture> polaroid = PersistentTextureHelper::LoadTexture2D(identifier);
    if (!polaroid || polaroid->Width() != PolaroidCameraView::RESOLUTION_WIDTH) {
        throw std::runtime_error("No polaroid was stored.");
    }
    Bench::Report("page_pickup_frame_p99_ms", Bench::Percentile(frames, 0.99));
}
WF_BENCHMARK(PagePickup);

}  // namespace
}  // namespace wf
