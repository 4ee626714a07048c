#include "gamedata/build/build_parameters.h"

#include "engine/core/resources.h"
#include "gamedata/build/builder_configurations.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

using BuildParametersTest = EngineTest;

TEST_F(BuildParametersTest, AConfigurationOverridesTheShippedValues) {
    EXPECT_FALSE(BuildParameters::LogEnabled(BuildParameters::LogType::SyncService));
    EXPECT_FALSE(PemberBuilderConfigurations::ApplyConfiguration("Nightly"));
    EXPECT_TRUE(PemberBuilderConfigurations::ApplyConfiguration("Debug"));
    EXPECT_TRUE(BuildParameters::LogEnabled(BuildParameters::LogType::SyncService));

    Resources::Provide("BuildVersion.txt", "1.4.2\r\nnotes");
    PemberBuilderConfigurations::SetTemporaryParameter("buildNumber", "57");
    EXPECT_EQ(BuildVersion::Detailed(), "1.4.2#57");
}

TEST_F(BuildParametersTest, ABadParameterIsLoggedAndGivesTheDefault) {
    Resources::Provide("BuildConfigurations.xml", R"(<PemberBuilderConfigurations><parameters>
        <Parameter Key="buildNumber" Value="many"/></parameters></PemberBuilderConfigurations>)");
    EXPECT_EQ(BuildParameters::BuildNumber(), 0);
    EXPECT_FALSE(BuildParameters::SplitAPK());
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not convert build parameter with key: buildNumber",
                                          "Could not find build parameter with key: splitAPK"));
}

}  // namespace
}  // namespace wf
