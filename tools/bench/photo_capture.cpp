#include <stdexcept>
#include <string>

#include "bench/bench.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "phone/camera/photo_camera.h"
#include "play/playthrough.h"

namespace wf {
namespace {

constexpr int kPhotos = 20;
constexpr int kJpegQuality = 75;

/// The phone's camera in the street, as its page places it, with a filter on: from the shutter to the 512 by 512
/// JPEG in memory that a post sends, the median of twenty photos, each after a drawn frame.
void PhotoCapture() {
    Playthrough game;
    game.StartFrom("phone");
    game.Play("until state Idle \n wait 2");
    const Ptr<SceneObject> object = Instantiate("Views/PhotoCamera");
    PhotoCamera* camera = object ? object->GetComponent<PhotoCamera>().Get() : nullptr;
    const Ptr<Camera> main = Camera::Main();
    if (!camera || !main) throw std::runtime_error("no camera to take a photo with");
    camera->Initialize(main->Object().Position(), main->Object().Forward());
    camera->CycleToNextPostProcessProfile();

    std::vector<double> captures;
    for (int photo = 0; photo < kPhotos; ++photo) {
        Bench::RunFrame(game);
        std::string jpeg;
        captures.push_back(Bench::TimeMs([&] { jpeg = camera->TakePhoto()->GetPicture().EncodeJpeg(kJpegQuality); }));
        if (jpeg.empty()) throw std::runtime_error("the photo made no JPEG");
    }
    object->Destroy();
    Bench::RunFrame(game);
    Bench::Report("photo_capture_ms", Bench::Median(captures));
}
WF_BENCHMARK(PhotoCapture);

}  // namespace
}  // namespace wf
