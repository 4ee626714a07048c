/*
 * Runs the scene helpers on small object trees built from XML: searching and clearing children,
 * measuring outer corners, and moving objects over time. The search and corner checks read their
 * results at once, while destruction and the effects are checked after the engine has stepped.
 */
#include "framework/helpers/game_object_helper.h"
#include "framework/helpers/mesh_helper.h"
#include "framework/helpers/renderer_visibility.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, SearchesBelowAnObject) {
    const SceneObject& root = Build(R"xml(<Object>
        <Object name="Row"><Object name="RedDot" active="false"><RendererVisibility/></Object></Object>
        <Object name="dot"><RendererVisibility/></Object>
    </Object>)xml");
    EXPECT_TRUE(GameObjectHelper::ContainsChild(&root, root.Find("RedDot")));
    EXPECT_FALSE(GameObjectHelper::ContainsChild(&root, &root));
    EXPECT_TRUE(GameObjectHelper::ContainsChild(&root, &root, true));
    EXPECT_FALSE(GameObjectHelper::ContainsChild(&root, nullptr, true));
    // Case is ignored but the whole name has to match, so RedDot, which comes earlier in the tree,
    // is passed over.
    EXPECT_EQ(GameObjectHelper::FindChildByName(root, "DOT")->Name(), "dot");
    EXPECT_EQ(GameObjectHelper::FindChildComponentsByName<RendererVisibility>(root, "Dot", false).size(), 1u);

    GameObjectHelper::DestroyAllChildren(root);
    Step();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneHelpersTest, OuterPositionsTurnWithTheObjectAndHoldItsOrigin) {
    const SceneObject& stencil = Build(R"(<Object position="10 0 0" rotation="0 0 90"/>)");
    const Vec3 vertices[] = {{9, 1, 0}, {8, 3, 5}};
    // In the object's own axes the vertices lie at (1, 1, 0) and (3, 2, 5) from its origin. The
    // origin counts as a corner and depth is dropped, so the box runs from (0, 0) to (3, 2), which
    // turns back into (10, 0, 0) and (8, 3, 0).
    const auto corners = MeshHelper::GetOuterPositions(stencil, vertices);
    EXPECT_THAT(corners.BottomLeft, IsNear(Vec3(10, 0, 0)));
    EXPECT_THAT(corners.TopRight, IsNear(Vec3(8, 3, 0)));
}

TEST_F(SceneHelpersTest, EffectsTurnAndMoveTheirObjects) {
    const SceneObject& root = Build(R"(<Object>
        <Object name="Vane"><RotateMe/></Object>
        <Object name="Sway"><RotateAroundPoint/></Object>
        <Object name="Train"><MoveObjectMe EndLoc="#Station" Seconds="1"/></Object>
        <Object name="Station" position="8 0 0"><DeactivateOnStart/></Object>
    </Object>)");
    StepSeconds(2);
    EXPECT_NEAR(root.Find("Vane")->EulerAngles().y, 50, 0.5f);
    EXPECT_NEAR(root.Find("Sway")->EulerAngles().y, 358, 0.1f);
    EXPECT_EQ(root.Find("Train")->Position(), Vec3(8, 0, 0));
    EXPECT_FALSE(root.Find("Station")->IsActiveSelf());
}

}  // namespace
}  // namespace wf
