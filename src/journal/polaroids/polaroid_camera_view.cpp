#include "journal/polaroids/polaroid_camera_view.h"

#include <chrono>
#include <future>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/session/login_model.h"
#include "graffiti/surface/paint_layers.h"

namespace wf {
namespace {

constexpr std::string_view kIdentifierInfix = "_polaroid-";
constexpr std::string_view kWisdomLayer = "Wisdom";

bool HasLanded(const std::future<PersistentTextureHelper::StoreOutcome>& store) {
    return store.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

WF_COMPONENT(PolaroidCameraView);

std::string PolaroidCameraView::IdentifierOf(const std::string& username, const std::string& pageKey) {
    return username + std::string(kIdentifierInfix) + pageKey;
}

void PolaroidCameraView::Describe(Fields& f) {
    f("parentAreaReference", parentAreaReference);
    f("pageKey", pageKey);
}

void PolaroidCameraView::Awake() {
    myCamera = GetComponent<Camera>().Get();
    if (!myCamera) return Log::Error("{} has no camera to take its polaroid with.", Object().HierarchyPath());
    myCamera->SetEnabled(false);
    polaroidMask = LayerMask::Named("Default")
                       .With(LayerMask::Named(PaintLayers::kWall))
                       .With(LayerMask::Named(PaintLayers::kPaintableWall))
                       .With(LayerMask::Named(kWisdomLayer));
    myCamera->SetCullingMask(polaroidMask);
}

void PolaroidCameraView::Initialize() {
    if (!pageKey.empty()) Join(polaroidCameraRefs, this);
}

Ptr<IArea> PolaroidCameraView::ParentArea() const {
    return parentAreaReference.Find(Object(), true);
}

void PolaroidCameraView::TakePicture() {
    if (!myCamera || pageKey.empty() || !Graphics::IsAvailable()) return;
    const Ptr<LoginModel> login = loginModelRef->Get();
    if (!login) return Log::Error("Can't take the polaroid of page {} as nobody is logged in.", pageKey);

    // The sky, or the colour behind everything, is the street's own.
    if (const Ptr<Camera> main = Camera::Main()) {
        myCamera->SetClearMode(main->ClearMode());
        myCamera->SetBackgroundColor(main->BackgroundColor());
    }
    auto target = std::make_shared<RenderTexture>(
        RESOLUTION_WIDTH, RESOLUTION_HEIGHT,
        RenderTextureSettings{.HasDepth = true, .IsAntiAliased = !Graphics::IsSoftwareDevice()});
    myCamera->Render(*target);
    exposure = {std::move(target), IdentifierOf(login->Username, pageKey)};
    if (!developing.IsRunning()) developing = StartRoutine(Develop());
}

// The picture is read back a frame after it was drawn, when the device has long finished it, so that reading waits
// for nothing. One store at a time: two of the same file must not overlap.
Routine PolaroidCameraView::Develop() {
    while (exposure.Target) {
        co_await NextFrame();
        Exposure developed = std::exchange(exposure, {});
        std::future<PersistentTextureHelper::StoreOutcome> store = PersistentTextureHelper::StoreTexturesInBackground(
            {{developed.Target->ReadBack(), std::move(developed.Identifier)}});
        developed.Target.reset();
        while (!HasLanded(store)) co_await NextFrame();
        // A failure is logged there, and the next picture of the page tries again.
        PersistentTextureHelper::Report(store.get());
    }
}

}  // namespace wf
