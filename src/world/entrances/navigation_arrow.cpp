/*
 * Draws a bent arrow that fades in and out, pulses while seen and can be tapped through a box
 * collider. The mesh, the collider and the visibility tracker are set up by the first
 * `SetVisible`; until then the arrow counts as out of view and its update does nothing. Changes of
 * visibility are passed on to the arrow's own listeners.
 */
#include "world/entrances/navigation_arrow.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/helpers/renderer_visibility.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

constexpr std::string_view MESH_PATH = "Other/Meshes/NavigationArrow";
constexpr std::string_view MATERIAL_PATH = "Other/Materials/NavigationArrow";
constexpr float FADE_DURATION = 0.4f;
constexpr std::string_view APPEAR_IN_BLOCK = "park";

constexpr Vec2 kMeshSize{0.8f, 2};
constexpr float kLeastDepth = 0.2f;
constexpr float kPulseLength = 0.1f;

}  // namespace

WF_COMPONENT(NavigationArrow);

void NavigationArrow::Describe(Fields& f) {
    f("color1", color1);
    f("color2", color2);
    f("bend", bend);
    f("bow", bow);
    f("twirl", twirl);
    f("width", width);
    f("length", length);
    f("thisCurve", thisCurve);
}

bool NavigationArrow::IsInView() const {
    return renderVisibility && renderVisibility->IsInView();
}

void NavigationArrow::SetVisible(bool visible, bool tween) {
    LoadMeshIfNeeded();
    opacity = visible ? 1 : 0;
    // An earlier fade would otherwise go on writing the same opacity and could set the collider to
    // its old target.
    Tween::KillAll(this);
    // The collider follows only when the fade completes, so an arrow that is fading out can still
    // be hit until then.
    const Tween fade = Tween::MaterialFloat(this, myRenderer->OwnMaterial(), "_Opacity", opacity, FADE_DURATION)
                           .SetEase(Ease::InSine)
                           .OnComplete({this, [this, visible] { boxCollider->SetEnabled(visible); }});
    if (!tween) fade.Complete();
}

void NavigationArrow::Update() {
    const Ptr<GameStateModel> gameState = gameStateModelRef ? gameStateModelRef->Get() : nullptr;
    // Once the park has been visited the pulse stops, and the arrow keeps the colour and length it
    // had last.
    if (!gameState || !IsInView() || gameState->HasVisitedBlock(APPEAR_IN_BLOCK)) return;

    // Runs from 0 to 1 and back, so a clock reading of 1.25 gives 0.75, which the curve then
    // shapes.
    const float pulse = thisCurve.Evaluate(PingPong(Time::Now(), 1));
    Material& material = *myRenderer->OwnMaterial();
    material.SetColor(Lerp(color1, color2, pulse));
    // Only the drawn length pulses; the collider keeps its size.
    material.SetFloat("_Length", length + kPulseLength * pulse);
}

void NavigationArrow::LoadMeshIfNeeded() {
    // The renderer stands for the whole set-up, so the listener below is added only once.
    if (myRenderer) return;
    myRenderer = &Object().GetOrAddComponent<MeshRenderer>();
    myRenderer->SetMesh(Resources::Load<Mesh>(MESH_PATH));
    myRenderer->SetMaterial(Resources::Load<Material>(MATERIAL_PATH));
    boxCollider = &Object().GetOrAddComponent<BoxCollider>();
    renderVisibility = &Object().GetOrAddComponent<RendererVisibility>();
    // The flag is dropped, so listeners have to ask `IsInView` themselves.
    renderVisibility->OnVisibilityChanged.AddListener(this, [this](bool) { OnVisibilityChanged.Invoke(); });
    // Comes last because it writes to both the material and the collider.
    UpdateMaterial();
}

void NavigationArrow::UpdateMaterial() {
    Material& material = *myRenderer->OwnMaterial();
    material.SetColor(color1);
    material.SetFloat("_Bend", bend);
    material.SetFloat("_Bow", bow);
    material.SetFloat("_Twirl", twirl);
    material.SetFloat("_Width", width);
    material.SetFloat("_Length", length);
    material.SetFloat("_Opacity", opacity);
    Object().SetLocalScale({width, length, 1});

    // The box follows the tip as far as the shader bends and bows it.
    const float sideways = bend * length / width;
    const float depth = 2 * bow * length;
    // With bend 0.5, length 2 and width 1, `sideways` is 1 and the box is 1.8 wide. Depth keeps
    // the sign of the bow and a magnitude of at least 0.2; a bow of 0 gives -0.2. The width must
    // not be 0, since `sideways` is divided by it.
    boxCollider->SetSize({std::abs(sideways) + kMeshSize.x, kMeshSize.y,
                          depth > 0 ? std::max(depth, kLeastDepth) : std::min(depth, -kLeastDepth)});
    // Half the offset centres the box between foot and tip: in that example x runs from -1.4 to
    // 0.4, which leaves half a mesh width beyond each end.
    boxCollider->SetCenter(Vec3(-sideways, kMeshSize.y, depth) / 2.f);
}

}  // namespace wf
