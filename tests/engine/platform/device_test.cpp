/*
 * Checks how Device normalises locale names and which web addresses and local files it agrees to
 * open.
 */
#include "engine/platform/device.h"

#include "support/engine_test.h"

namespace wf {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, LocalesHaveOneForm) {
    // The language becomes lower case and the region upper case, joined by an underscore; an
    // encoding or modifier is dropped. Names that give no language, and text that is no locale,
    // become empty.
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

TEST_F(DeviceTest, OnlyFilesAreOpenedAsLocalPages) {
    const Path page = Files::DataFolder() / "a page?.html";
    ASSERT_FALSE(Files::WriteAtomically(page, "<p>hello</p>"));
    EXPECT_TRUE(Device::OpenFile(page));
    // The question mark must be escaped as %3F, or the rest of the file name would be read as a
    // query.
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains(testing::EndsWith("/a%20page%3F.html")));
    EXPECT_FALSE(Device::OpenFile(Files::DataFolder()));
    EXPECT_FALSE(Device::OpenFile(Files::DataFolder() / "missing.html"));
}

}  // namespace
}  // namespace wf
