/*
 * Turns meshes and batches into OpenGL ES draw calls. Each draw goes through Prepare, which
 * activates the pass, picks the shader variant and sets its values, textures and state; then the
 * buffers are bound, the triangles drawn and HandOverInParts decides whether to flush. The global
 * GpuDevice holds what passes share, above all ActivePass, which tells whose target and uniform
 * block are bound. A nested pass takes that place, and the outer one binds everything again at its
 * next draw. A pass that neither clears nor draws leaves the device untouched.
 */
#include "engine/render/render_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu_device.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/stock_materials.h"
#include "engine/render/texel_footprint.h"

namespace wf {
namespace {

/// Flat drawing ignores z, so long as it stays within this.
constexpr float kFlatDepth = 1e6f;
// Keeps the division in FogCurve finite when the fog ends where it starts, or before.
constexpr float kShortestFog = 1e-3f;
/// Small enough that the device is kept busy, large enough that the flushes themselves cost little: each part costs
/// the device a pass over its tiles. A part ends at whichever comes first: a few large meshes are as much work to hand
/// over as many small draws.
constexpr int kDrawsPerPart = 30;
constexpr int kTrianglesPerPart = 2500;
/// The device idles until the first flush of a frame, so the first part is short.
constexpr int kDrawsInFirstPart = 16;

Vec2 SizeOf(const RenderTexture* target) {
    return target ? target->Size() : Screen::Size();
}

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// Linear fog is `x * depth + y`; the exponential kinds are `1 - exp2(x * depth + y * depth * depth)`.
Vec4 FogCurve(const Lighting& lighting) {
    // A zero curve means no fog in both formulas: the linear one gives 0, and 1 - exp2(0) is 0
    // too.
    if (!lighting.HasFog) return Vec4(0);
    // exp(-d) equals exp2(-d * log2(e)), so a density of 0.1 becomes a factor of about -0.144.
    constexpr float kToBaseTwo = std::numbers::log2e_v<float>;
    const float density = lighting.FogDensity;
    if (lighting.FogFalloff == FogMode::Exponential) return {-density * kToBaseTwo, 0, 0, 0};
    if (lighting.FogFalloff == FogMode::ExponentialSquared) return {0, -density * density * kToBaseTwo, 0, 0};
    // A start of 10 and an end of 60 give a length of 50, so x is 0.02 and y is -0.2: the fog is 0
    // at depth 10 and 1 at depth 60.
    const float length = std::max(lighting.FogEnd - lighting.FogStart, kShortestFog);
    return {1 / length, -lighting.FogStart / length, 0, 0};
}

void ApplyBlend(BlendMode mode) {
    glBlendEquation(mode == BlendMode::Max ? GL_MAX : GL_FUNC_ADD);
    switch (mode) {
        case BlendMode::Alpha:
            // Alpha takes a source factor of one so that coverage adds up: 0.5 drawn over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75. The colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The alpha factors zero and one leave the target's alpha as it was, here and in Multiply.
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
        // GL_MAX ignores the blend factors, and ApplyState turns blending off for Replace, so
        // neither needs any.
        case BlendMode::Max:
        case BlendMode::Replace: break;
    }
}

void Switch(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

void ApplyScissor(const std::optional<Rect>& scissor) {
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    // Rounding both corners, not the size, makes neighbours meet without gap or overlap: 0 to 10.4
    // and 10.4 to 20 become 0 to 10 and 10 to 20. An inverted rectangle becomes an empty one,
    // since glScissor rejects negative sizes.
    const Vec2i low(glm::round(scissor->Min()));
    const Vec2i size = glm::max(Vec2i(glm::round(scissor->Max())) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

void ApplyValues(const ShaderProgram& program, const Material& material) {
    for (const ShaderProgram::Uniform& uniform : program.Values) {
        const Vec4 value = material.GetVector(uniform.Property);
        switch (uniform.Type) {
            case GL_FLOAT: glUniform1f(uniform.Location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, &value.x); break;
            // The value is held as a float and truncated towards zero, so 2.9 arrives as 2.
            case GL_INT:
            case GL_BOOL: glUniform1i(uniform.Location, static_cast<int>(value.x)); break;
        }
    }
    for (const ShaderProgram::Uniform& uniform : program.Tilings) {
        const MaterialTexture* slot = material.FindTexture(uniform.Property);
        // Scale goes in xy and offset in zw; a texture without a slot is shown once, unshifted.
        const Vec4 tiling = slot ? Vec4(slot->Scale, slot->Offset) : Vec4(1, 1, 0, 0);
        glUniform4fv(uniform.Location, 1, &tiling.x);
    }
}

/// Choosing among the smaller sizes of a picture at every pixel is a large share of what a software device spends on
/// a textured one. Where no pixel would take a smaller size, sampling the full size alone draws the same picture: with
/// the bias of `Sample` (content/Shaders/Common.glsl) the nearest size is the full one while a pixel spans fewer than
/// 2^(0.5 + 0.6) texels, and a little less leaves room for the device's rounding. A shader samples each picture at one
/// of the mesh's sets of coordinates times the tiling of its slot (docs/rendering.md).
constexpr float kMostTexelsAtFullSize = 2;

bool ShowsAtFullSize(const FlatDraw* flat, const Texture& texture, const MaterialTexture* slot) {
    if (!flat || !texture.IsMipmapped() || !Graphics::IsSoftwareDevice()) return false;
    // Tiling packs more texels into a unit of the mesh's coordinates: 256 texels at a scale of 3
    // count as 768. A negative scale only mirrors, so its sign is dropped.
    const Vec2 texelsPerUv = texture.Size() * (slot ? glm::abs(slot->Scale) : Vec2(1));
    return MostTexelsPerPixel(flat->Plane, flat->LocalBounds, flat->LocalToWorld, texelsPerUv, *flat->View) <
           kMostTexelsAtFullSize;
}

void ApplyTextures(const ShaderProgram& program, const Material& material, const Texture* mainTexture,
                   const FlatDraw* flat) {
    const GpuDevice& device = Global<GpuDevice>();
    int unit = 0;
    for (const ShaderProgram::Uniform& uniform : program.Textures) {
        const MaterialTexture* slot = material.FindTexture(uniform.Property);
        const Texture* texture = slot ? slot->Source.get() : nullptr;
        // The main texture comes from the caller, which has already tried the material's own; the
        // slot then only contributes its wrap and scale.
        if (uniform.Property == Material::kMainTexture) texture = mainTexture ? mainTexture : &device.White;
        if (!texture || texture->IsBlank()) texture = &device.Clear;
        // Missing textures take a unit as well, so a sampler's unit depends only on its place in
        // the program's list and never shows what an earlier draw bound there.
        texture->Bind(unit++, slot ? slot->Wrap : TextureWrap::Clamp, ShowsAtFullSize(flat, *texture, slot));
    }
}

// Bit i stands for the shader's switch i: if the first and third of three are nonzero, the result
// is 1 + 4 = 5. The mask has room for 32 switches.
std::uint32_t SwitchesOn(const Shader& shader, const Material& material) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < shader.Switches().size(); ++i) {
        if (material.GetInt(shader.Switches()[i]) != 0) bits |= 1u << i;
    }
    return bits;
}

void BindBatchBuffers(GpuDevice& device) {
    const bool isNew = !device.BatchVertexArray;
    if (isNew) {
        device.BatchVertexArray = GpuObject(GpuObjectKind::VertexArray);
        device.BatchVertexBuffer = GpuObject(GpuObjectKind::Buffer);
        device.BatchIndexBuffer = GpuObject(GpuObjectKind::Buffer);
    }
    glBindVertexArray(device.BatchVertexArray.Id());
    // The vertex array remembers its index buffer and attribute layout, so those are set up once.
    // It does not remember the GL_ARRAY_BUFFER binding, which the caller's upload needs each time.
    glBindBuffer(GL_ARRAY_BUFFER, device.BatchVertexBuffer.Id());
    if (!isNew) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.BatchIndexBuffer.Id());
    FeedFloats(VertexSlot::Position, 3, sizeof(BatchVertex), offsetof(BatchVertex, Position));
    FeedFloats(VertexSlot::Uv, 2, sizeof(BatchVertex), offsetof(BatchVertex, Uv));
    FeedPixel(VertexSlot::Tint, sizeof(BatchVertex), offsetof(BatchVertex, Tint));
    // Batches carry no normal and no glow: under a lit material they face -Z and stay dark at dusk.
    glVertexAttrib3f(static_cast<GLuint>(VertexSlot::Normal), 0, 0, -1);
    glVertexAttrib4f(static_cast<GLuint>(VertexSlot::Glow), 0, 0, 0, 0);
}

}  // namespace

// Leaves usesDepth false, so z is never tested, and PixelSlope zero, which spares batches the
// search for a plane. The lighting stays at the defaults of Uniforms: white ambient light, no sun
// and no fog.
RenderPass::RenderPass(RenderTexture* target) : target(target) {
    const Vec2 size = SizeOf(target);
    viewpoint.ViewProjection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -kFlatDepth, kFlatDepth);
    uniforms.ViewProjection = viewpoint.ViewProjection;
    uniforms.Time = static_cast<float>(Time::Now());
}

// Packs viewpoint and lighting into the uniform block once, so later changes to either do not
// reach this pass. SunDirection is negated because the block wants the direction towards the sun.
// Only the kind of fog is kept apart, as it selects a shader variant. The target is borrowed and
// must outlive the pass.
RenderPass::RenderPass(RenderTexture* target, const Viewpoint& viewpoint, const Lighting& lighting)
    : target(target),
      viewpoint(viewpoint),
      uniforms{.ViewProjection = viewpoint.ViewProjection,
               .CameraPosition = Vec4(viewpoint.Position, 1),
               .CameraForward = Vec4(viewpoint.Forward, 0),
               .ToSun = Vec4(-Normalized(lighting.SunDirection), 0),
               .SunColor = ToVector(lighting.SunColor),
               .AmbientSky = ToVector(lighting.AmbientSky),
               .AmbientEquator = ToVector(lighting.AmbientEquator),
               .AmbientGround = ToVector(lighting.AmbientGround),
               .FogColor = ToVector(lighting.FogColor),
               .FogCurve = FogCurve(lighting),
               .Saturation = lighting.Saturation,
               .Glow = lighting.Glow,
               .Time = static_cast<float>(Time::Now())},
      usesDepth(true),
      hasExponentialFog(lighting.HasFog && lighting.FogFalloff != FogMode::Linear) {}

RenderPass::~RenderPass() {
    if (!hasDrawn) return;
    if (target) target->Resolve();
    // The outer pass must bind its target again at its next draw. A later pass could also be built
    // at this same address, and would take itself for active if the pointer stayed.
    Global<GpuDevice>().ActivePass = nullptr;
}

void RenderPass::Clear(const Color& color) {
    if (!Activate()) return;
    // glClear obeys the scissor and the depth mask that the last draw left behind. Without these
    // two lines it could clear just a part of the picture, or leave the depth as it was.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderPass::ClearDepth() {
    if (!Activate()) return;
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void RenderPass::Draw(const Mesh& mesh, const Material& material, const Mat4& localToWorld) {
    DrawMesh(mesh, material, localToWorld, std::nullopt);
}

void RenderPass::Draw(const Mesh& mesh, const Material& material, const Mat4& localToWorld,
                      std::span<const std::uint32_t> selection) {
    DrawMesh(mesh, material, localToWorld, selection);
}

// No selection means the whole mesh, whereas an empty selection draws no triangles.
void RenderPass::DrawMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld,
                          std::optional<std::span<const std::uint32_t>> selection) {
    std::optional<FlatDraw> flat;
    if (mesh.Plane()) flat = FlatDraw{*mesh.Plane(), mesh.LocalBounds(), localToWorld, &viewpoint};
    if (!Prepare(material, material.State(), nullptr, localToWorld, flat ? &*flat : nullptr)) return;
    // A batch drawn earlier may have left its scissor on, which would cut the mesh.
    ApplyScissor(std::nullopt);
    if (selection) {
        mesh.Bind(*selection);
    } else {
        mesh.Bind();
    }
    const auto indexCount = static_cast<GLsizei>(selection ? selection->size() : mesh.Indices().size());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    HandOverInParts(indexCount / 3);
}

void RenderPass::Draw(std::span<const BatchVertex> vertices, std::span<const std::uint32_t> indices,
                      const BatchStyle& style) {
    const Material& material = style.CustomMaterial ? *style.CustomMaterial : *StockMaterials::Unlit();
    // A copy, so that the batch's changes do not reach the material. A custom material keeps its
    // own blend mode, but is drawn two-sided all the same.
    RenderState state = material.State();
    if (!style.CustomMaterial) state.Blend = style.Blend;
    state.IsTwoSided = true;
    // Only a picture drawn in perspective, as a sprite in the world, can be spared its smaller sizes; the others are
    // not worth looking for a plane in.
    const Texture* picture = style.MainTexture ? style.MainTexture : material.GetTexture().get();
    std::optional<FlatDraw> flat;
    if (picture && picture->IsMipmapped() && viewpoint.PixelSlope != Vec2(0) && !vertices.empty()) {
        // Starting from the first vertex keeps the origin out of the bounds; the check above
        // guarantees that there is one.
        Bounds bounds{vertices.front().Position, vertices.front().Position};
        for (const BatchVertex& vertex : vertices) bounds.Encapsulate(vertex.Position);
        // Batch vertices are drawn with an identity model matrix, so the plane and bounds found
        // here already lie in the space of the viewpoint.
        if (auto plane = FindFlatPlane(vertices, indices, bounds)) flat = FlatDraw{*plane, bounds, Mat4(1), &viewpoint};
    }
    if (!Prepare(material, state, style.MainTexture, Mat4(1), flat ? &*flat : nullptr)) return;
    ApplyScissor(style.Scissor);
    // This has to come before the uploads: the index upload goes to whichever buffer the bound
    // vertex array remembers, and would otherwise overwrite that of the last mesh.
    BindBatchBuffers(Global<GpuDevice>());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    HandOverInParts(static_cast<int>(indices.size() / 3));
}

// Makes this pass the one the device draws for, at almost no cost if it already is. False means
// there is no graphics context and the caller must skip its OpenGL calls.
bool RenderPass::Activate() {
    GpuDevice& device = Global<GpuDevice>();
    if (device.ActivePass == this) return true;
    if (!Graphics::IsAvailable()) return false;

    if (target) {
        target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Vec2i size(SizeOf(target));
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DITHER);
    // Accepting equal depth lets a surface be drawn again over itself.
    glDepthFunc(GL_LEQUAL);

    if (!device.PassUniformBuffer) device.PassUniformBuffer = GpuObject(GpuObjectKind::Buffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, device.PassUniformBuffer.Id());
    // One buffer serves all passes, so each activation replaces its content with this pass's
    // block.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(uniforms), &uniforms, GL_STREAM_DRAW);
    device.ActivePass = this;
    hasDrawn = true;
    return true;
}

// Sets up everything but the buffers and the scissor. On false the caller must not draw: the
// material has no shader, there is no graphics context, or the shader offers no program for this
// variant.
bool RenderPass::Prepare(const Material& material, const RenderState& state, const Texture* mainTexture,
                         const Mat4& model, const FlatDraw* flat) {
    if (!material.GetShader() || !Activate()) return false;
    if (!mainTexture) mainTexture = material.GetTexture().get();
    const Shader& shader = *material.GetShader();
    const ShaderProgram* program = shader.Program({.IsTextured = mainTexture != nullptr,
                                                   .IsCutout = state.Kind == Surface::Cutout,
                                                   .HasExponentialFog = hasExponentialFog,
                                                   .Switches = SwitchesOn(shader, material)});
    if (!program) return false;

    // glUniform calls write to the program in use, so this precedes the model matrix, the values
    // and the tilings.
    glUseProgram(program->Object.Id());
    glUniformMatrix4fv(program->ModelLocation, 1, GL_FALSE, &model[0].x);
    ApplyValues(*program, material);
    ApplyTextures(*program, material, mainTexture, flat);
    ApplyState(state);
    // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, reverses the winding
    // of the triangles. Without the switch, culling would remove the sides that should be seen.
    const bool isMirrored = glm::determinant(glm::mat3(model)) < 0;
    glFrontFace(isMirrored ? GL_CW : GL_CCW);
    return true;
}

// Counts work across passes and flushes when a part is full. After BeginPicture the 16th small
// draw flushes, then every 30th; two meshes of 1300 triangles reach 2600 and flush at the second.
// Devices that are not software return early, and the answer is looked up once and kept.
void RenderPass::HandOverInParts(int triangles) {
    GpuDevice& device = Global<GpuDevice>();
    if (!device.FillsInParts) device.FillsInParts = Graphics::IsSoftwareDevice();
    if (!*device.FillsInParts) return;
    device.TrianglesSinceFlush += triangles;
    const int draws = device.IsInFirstPart ? kDrawsInFirstPart : kDrawsPerPart;
    // The draw count stands first because && would skip its increment whenever the triangles alone
    // fill the part.
    if (++device.DrawsSinceFlush < draws && device.TrianglesSinceFlush < kTrianglesPerPart) return;
    glFlush();
    device.DrawsSinceFlush = 0;
    device.TrianglesSinceFlush = 0;
    device.IsInFirstPart = false;
}

void RenderPass::BeginPicture() {
    GpuDevice& device = Global<GpuDevice>();
    device.DrawsSinceFlush = 0;
    device.TrianglesSinceFlush = 0;
    device.IsInFirstPart = true;
}

// Sets each switch on or off outright, so nothing carries over from the material drawn before.
void RenderPass::ApplyState(const RenderState& state) const {
    const bool isBlended = state.Kind == Surface::Blended;
    Switch(GL_BLEND, isBlended && state.Blend != BlendMode::Replace);
    if (isBlended) ApplyBlend(state.Blend);
    // Turns alpha into the share of samples covered, which smooths cutout edges on multisampled
    // targets.
    Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, state.Kind == Surface::Cutout);
    Switch(GL_CULL_FACE, !state.IsTwoSided);
    Switch(GL_DEPTH_TEST, usesDepth && state.TestsDepth);
    // Blended surfaces are still tested against depth but do not write it, or they would hide
    // things drawn later behind them.
    glDepthMask(!isBlended);
}

}  // namespace wf
