#pragma once

#include <cstdlib>
#include <ostream>

#include "engine/host/window.h"
#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "support/engine_test.h"

namespace wf {

/// An engine with a small square screen that really draws.
class DrawingTest : public EngineTest {
public:
    static constexpr int kSide = 64;

    DrawingTest() { Screen::SetSize(kSide, kSide); }

private:
    Window window{WindowMode::Offscreen, kSide, kSide};
};

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << '#' << pixel.ToColor().ToHex(true);
}

/// Matches a pixel that is within rounding of "RRGGBB" or "RRGGBBAA".
MATCHER_P(LooksLike, hex, "") {
    constexpr int kTolerance = 3;
    const Pixel wanted = Pixel::From(Color::FromHex(hex).value());
    const auto isClose = [](int a, int b) { return std::abs(a - b) <= kTolerance; };
    return isClose(arg.R, wanted.R) && isClose(arg.G, wanted.G) && isClose(arg.B, wanted.B) && isClose(arg.A, wanted.A);
}

}  // namespace wf
