/*
 * Drives the game's painting mode by scripted steps and measures the paint that results.
 * StopPainting fetches the stored texture, and a Silhouette finds the bounds of the ink in a
 * picture. Places are then fractions of those bounds, so shapes of different size and position can
 * be compared.
 */
#include "support/game/painter_test.h"

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/core/ref.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/session_info.h"

namespace wf {
namespace {

bool IsInk(Pixel pixel) {
    return pixel.A >= 128 && (pixel.R > 0 || pixel.G > 0 || pixel.B > 0);
}

Picture Mirrored(Picture picture) {
    // Reverses each row in place; the picture came by value, so the caller's stays as it was.
    for (int y = 0; y < picture.Height(); ++y) std::ranges::reverse(std::span(&picture.At(0, y), picture.Width()));
    return picture;
}

}  // namespace

void PainterTest::SetUp() {
    StartFrom("every-tool");
    Play("until state Idle");
}

Picture PainterTest::StopPainting() {
    Play("tap GraffitiToolUI/CloseButton \n until state Idle \n wait 1");
    for (const Path& file : UserFiles::ListTextures(SessionInfo::GUEST_USERNAME, false)) {
        const std::string identifier = file.stem().string();
        if (identifier.ends_with("-HighRes"))
            return Mirrored(PersistentTextureHelper::LoadTexture2D(identifier).value());
    }
    // No high-resolution texture was listed, so the picture is empty.
    return {};
}

void PainterTest::CoverWall() {
    Play("tap BrushesButton \n tap Brush2 \n wait 0.5");
    for (float y = 0.26f; y < 0.68f; y += 0.03f) Player().Drag({0.14f, y}, {0.86f, y}, 0.05f);
}

GameStateModel& PainterTest::GameState() {
    return *Resolve<Ref<GameStateModel>>().Get();
}

Silhouette::Silhouette(Picture source) : picture(std::move(source)) {
    Vec2 min(picture.Width(), picture.Height());
    Vec2 max(0);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!IsInk(picture.At(x, y))) continue;
            min = glm::min(min, Vec2(x, y));
            // One past the pixel: a lone one at (3, 5) gives an extent from (3, 5) to (4, 6), not
            // one without size.
            max = glm::max(max, Vec2(x + 1, y + 1));
        }
    }
    // Without ink, min is still the picture's size and max is 0; the smaller corner makes that an
    // empty extent at the origin.
    extent = Rect::FromCorners(glm::min(min, max), max);
}

Pixel Silhouette::ColorAt(Vec2 place) const {
    // With an extent from 10 to 20, 0.5 gives pixel 15, but 1 gives 20, just outside it; the clamp
    // is to the picture only.
    const Vec2i pixel(extent.Min() + extent.Size() * place);
    return picture.AtClamped(pixel.x, pixel.y);
}

bool Silhouette::Covers(Vec2 place) const {
    return IsInk(ColorAt(place));
}

float Silhouette::Likeness(const Silhouette& other) const {
    constexpr int kSteps = 64;
    int agreeing = 0;
    for (int i = 0; i < kSteps * kSteps; ++i) {
        // The middle of each grid cell, so places run from 0.5/64 to 63.5/64 and miss the far
        // edge.
        const Vec2 place = (Vec2(i % kSteps, i / kSteps) + 0.5f) / float{kSteps};
        // Places where neither has ink agree as well.
        agreeing += Covers(place) == other.Covers(place);
    }
    return static_cast<float>(agreeing) / (kSteps * kSteps);
}

Silhouette SilhouetteOf(const std::string& path) {
    return Silhouette(Picture::Decode(Resources::Read(path, Sprite::kExtensions).value().Bytes).value());
}

int CountPixels(const Picture& picture, const std::string& hex) {
    // Counts exact matches only, without the tolerance of LooksLike.
    return static_cast<int>(std::ranges::count(picture.Pixels(), Pixel::From(Color::FromHex(hex).value())));
}

}  // namespace wf
