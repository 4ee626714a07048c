#include "engine/platform/device.h"

#include "support/engine_test.h"

namespace wf {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, LocalesHaveOneForm) {
    for (const auto& [text, locale] : {std::pair{"en-us", "en_US"},
                                       {"pt_BR.UTF-8", "pt_BR"},
                                       {"de_DE@euro", "de_DE"},
                                       {"NL", "nl"},
                                       {"C", ""},
                                       {"POSIX", ""},
                                       {"../x", ""}}) {
        EXPECT_EQ(Device::NormalizeLocale(text), locale) << text;
    }
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Device::OpenUrl("HTTPS://example.org/help"));
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://", "https://a\nb", ""}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
}

}  // namespace
}  // namespace wf
