#include "framework/helpers/device_helper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wf {
namespace {

TEST(DeviceHelper, ATabletIsLargeAndSquarishAndAnUnknownDensityCountsAsLarge) {
    struct Case {
        int width, height;
        float density;
        DeviceType type;
    };
    const Case cases[] = {
        {1920, 1080, 160, DeviceType::Tablet},  // about 13.8 inches
        {1920, 1080, 440, DeviceType::Phone},   // about 5 inches
        {1080, 1920, 160, DeviceType::Tablet},  // upright, the same
        {1920, 1080, 0, DeviceType::Tablet},
        {2400, 1080, 160, DeviceType::Phone},  // twice as long as wide, however large
        {1920, 1080, 96, DeviceType::Tablet},  // a desktop's display, taken at its word
        {1920, 0, 96, DeviceType::Tablet},     // a side of nothing gives a ratio of 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceHelper::GetDeviceType(c.width, c.height, c.density), c.type)
            << c.width << "x" << c.height << " at " << c.density;
    EXPECT_NEAR(DeviceHelper::DeviceDiagonalSizeInInches(1920, 1080, 160), 13.77f, 0.01f);
    EXPECT_TRUE(std::isinf(DeviceHelper::DeviceDiagonalSizeInInches(1920, 1080, 0)));
}

}  // namespace
}  // namespace wf
