#include <stdexcept>

#include "bench/bench.h"
#include "engine/platform/input.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/session/session_info.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "play/playthrough.h"
#include "play/sight.h"
#include "play/temporary_folder.h"

namespace wf {
namespace {

constexpr const char* kPage = "MorningLanternPage/Float";
constexpr std::string_view kPageKey = "lantern";
/// Here a sync costs nothing, so the figure leaves out the disk.
constexpr int kFinger = 0;
constexpr int kPickups = 10;
/// The card is fully shown a second after the tap.
constexpr int kRiseFrames = 60;

/// The frames from the tap on the first page of a new game until its card is fully shown, while the page's wall is
/// photographed for its polaroid; ten pickups, each sent back.
void PagePickup() {
    const TemporaryFolder folder(Bench::kMemoryFolder);
    Playthrough game({.DataFolder = folder.Path()});
    game.Play("include steps/to-the-first-page.steps \n wait 2");

    std::vector<double> frames;
    for (int pickup = 0; pickup < kPickups; ++pickup) {
        const Vec2 page = Sight::FindObject(kPage).Point.value();
        Input::PostTouchDown(kFinger, page);
        Bench::RunFrame(game);
        Input::PostTouchUp(kFinger, page);
        std::ranges::copy(Bench::SampleMs(kRiseFrames, [&] { Bench::RunFrame(game); }), std::back_inserter(frames));
        if (!Sight::Meets({.Kind = Expectation::Type::State, .Subject = "PagePickupContext"}))
            throw std::runtime_error("the page was not picked up");
        game.Play("tap Return \n until state Idle \n wait 2");
    }
    const std::string identifier =
        PolaroidCameraView::IdentifierOf(std::string(SessionInfo::GUEST_USERNAME), std::string(kPageKey));
    const std::optional<Picture> polaroid = PersistentTextureHelper::LoadTexture2D(identifier);
    if (!polaroid || polaroid->Width() != PolaroidCameraView::RESOLUTION_WIDTH) {
        throw std::runtime_error("no polaroid was stored");
    }
    Bench::Report("page_pickup_frame_p99_ms", Bench::Percentile(frames, 0.99));
}
WF_BENCHMARK(PagePickup);

}  // namespace
}  // namespace wf
