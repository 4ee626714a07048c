#include "engine/ui/image.h"
#include "framework/helpers/ui_helper.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using UIEffectsTest = UiTest;

TEST_F(UIEffectsTest, ContentRectSpansTheActiveGraphics) {
    const SceneObject& canvas = Show(R"(<Rect anchor="bottom-left" size="10"><Image/></Rect>
        <Rect anchor="bottom-left" position="90 40" size="10"><Image/></Rect><Rect active="false"><Image/></Rect>)");
    EXPECT_THAT(*UIHelper::GetScreenSpaceRectByContent<Image>(&canvas), IsRect(0, 0, 100, 50));
    EXPECT_FALSE(UIHelper::GetScreenSpaceRectByContent<RawImage>(&canvas));
}

}  // namespace
}  // namespace wf
