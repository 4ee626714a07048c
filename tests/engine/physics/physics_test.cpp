/*
 * Builds small scenes from XML and casts a ray into them, checking distance, normal, the object
 * hit and what must be missed. The tests share kAhead, which starts at z = -10 and looks along +z,
 * so a surface at z = d lies at distance 10 + d.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using PhysicsTest = EngineTest;

const Ray kAhead{{0, 0, -10}, kForward};

TEST_F(PhysicsTest, GivesTheDistanceAndNormalOfEachShapeAsItIsPosed) {
    // Box: the centre lands at z = 4 and the depth of -0.5 counts as 2 after scaling, so the near
    // face is at 3 and the distance 13. Sphere: the radius is 1 and the ray passes 0.6 beside the
    // centre, so it enters sqrt(1 - 0.36) = 0.8 early, at 9.2.
    const struct {
        const char* object;
        float distance;
        Vec3 normal;
    } cases[] = {
        {R"(<Object scale="1 1 4"><BoxCollider size="1 1 -0.5" center="0 0 1"/></Object>)", 13, -kForward},
        {R"(<Object rotation="0 30 0"><BoxCollider size="9 9 0"/></Object>)", 10, {-0.5f, 0, -0.866f}},
        {R"(<Object position="0.6 0 0" scale="2"><SphereCollider/></Object>)", 9.2f, {-0.6f, 0, -0.8f}},
        {R"(<Object position="0 0 2" rotation="0 180 0"><QuadCollider/></Object>)", 12, -kForward},
    };
    for (const auto& [xml, distance, normal] : cases) {
        SceneObject& object = Build(xml);
        const auto hit = Physics::Raycast(kAhead);
        ASSERT_TRUE(hit) << xml;
        EXPECT_EQ(hit->Object, &object);
        EXPECT_NEAR(hit->Distance, distance, 1e-3f) << xml;
        EXPECT_THAT(hit->Normal, IsNear(normal)) << xml;
        // Clears the way, or this object could block the ray of the next case.
        object.SetActive(false);
    }
}

TEST_F(PhysicsTest, MissesWhatIsBesideBehindAroundOrOff) {
    // In turn: 0.6 to the side of shapes reaching 0.5, behind the start, around the start so that
    // the ray begins inside, switched off, and scaled to nothing.
    Build(R"(<Object>
        <Object position="0.6 0 0"><BoxCollider/><SphereCollider/><QuadCollider/></Object>
        <Object position="0 0 -12"><BoxCollider/><SphereCollider/><QuadCollider/></Object>
        <Object><BoxCollider size="30"/><SphereCollider radius="30"/><BoxCollider enabled="false"/></Object>
        <Object scale="0"><BoxCollider/></Object>
    </Object>)");
    EXPECT_FALSE(Physics::Raycast(kAhead));
}

TEST_F(PhysicsTest, TakesTheNearestOnTheLayersAndForgetsTheDestroyed) {
    const SceneObject& street = Build(R"(<Object>
        <Object name="Wall" layer="Wall" position="0 0 5"><BoxCollider/></Object>
        <Object name="Cat"><SphereCollider/></Object>
    </Object>)");
    EXPECT_EQ(Physics::Raycast(kAhead).value().Object->Name(), "Cat");
    EXPECT_EQ(Physics::Raycast(kAhead, LayerMask::Named("Wall")).value().Object->Name(), "Wall");
    // The cat's surface is 10 - 0.5 = 9.5 away, just beyond the limit of 9.
    EXPECT_FALSE(Physics::Raycast(kAhead, LayerMask::All(), 9));
    street.Find("Cat")->Destroy();
    Step();
    EXPECT_EQ(Physics::Raycast(kAhead).value().Object->Name(), "Wall");
}

}  // namespace
}  // namespace wf
