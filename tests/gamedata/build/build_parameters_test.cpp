/*
 * Checks which source gives a build parameter its value: the shipped configuration, a named one
 * applied over it, a temporary parameter, or the default when the value is missing or cannot be
 * converted. The version text and the terms page are checked as users of these parameters.
 */
#include "gamedata/build/build_parameters.h"

#include "engine/core/resources.h"
#include "gamedata/build/builder_configurations.h"
#include "gamedata/localization/language_status.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

using BuildParametersTest = EngineTest;

TEST_F(BuildParametersTest, AConfigurationOverridesTheShippedValues) {
    EXPECT_FALSE(BuildParameters::LogEnabled(BuildParameters::LogType::SyncService));
    // An unknown name is reported by the result and leaves the next configuration free to apply.
    EXPECT_FALSE(PemberBuilderConfigurations::ApplyConfiguration("Nightly"));
    EXPECT_TRUE(PemberBuilderConfigurations::ApplyConfiguration("Debug"));
    EXPECT_TRUE(BuildParameters::LogEnabled(BuildParameters::LogType::SyncService));

    // Only the first line counts as the version, without its "\r". The build number follows after
    // "#".
    Resources::Provide("BuildVersion.txt", "1.4.2\r\nnotes");
    PemberBuilderConfigurations::SetTemporaryParameter("buildNumber", "57");
    EXPECT_EQ(BuildVersion::Detailed(), "1.4.2#57");
}

TEST_F(BuildParametersTest, ABadParameterIsLoggedAndGivesTheDefault) {
    Resources::Provide("BuildConfigurations.xml", R"(<PemberBuilderConfigurations><parameters>
        <Parameter Key="buildNumber" Value="many"/></parameters></PemberBuilderConfigurations>)");
    // "many" is no number, so the default 0 comes back. The errors below are compared in order and
    // follow these two calls.
    EXPECT_EQ(BuildParameters::BuildNumber(), 0);
    EXPECT_FALSE(BuildParameters::SplitAPK());
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not convert build parameter with key: buildNumber",
                                          "Could not find build parameter with key: splitAPK"));
}

TEST_F(BuildParametersTest, TheShippedTermsAreInTheLanguageOfTheRun) {
    // The names and the codes are parallel lists, so one index must mean the same language in
    // both.
    for (size_t i = 0; i < Languages::SUPPORTED_LANGUAGES.size(); ++i) {
        Languages::SetSelectedLanguage(Languages::SUPPORTED_LANGUAGES[i]);
        const std::string code(Languages::SUPPORTED_LANGUAGES_CODE[i]);
        const auto page = Files::Read(BuildParameters::TermsFile());
        ASSERT_TRUE(page) << code;
        EXPECT_THAT(*page, testing::HasSubstr(fmt::format(R"(<html lang="{}">)", code)));
    }
    Languages::SetSelectedLanguage("");
    EXPECT_EQ(BuildParameters::TermsFile().filename(), "en.html");
}

TEST_F(BuildParametersTest, ASetTermsPageReplacesTheShippedOne) {
    EXPECT_TRUE(BuildParameters::OpenTerms());
    // Only the start is compared, as the rest of the path depends on where the files lie.
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre(testing::StartsWith("Opening file://")));
    PemberBuilderConfigurations::SetTemporaryParameter("termsUrl", "https://example.org/terms");
    EXPECT_TRUE(BuildParameters::OpenTerms());
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("Opening https://example.org/terms"));
}

}  // namespace
}  // namespace wf
