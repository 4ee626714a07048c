/*
 * Checks object lifetimes, callback order, handles, copying, poses and scene loading by building
 * objects from XML and stepping frames. Each Witness callback appends an entry to one shared
 * string, which TakeCalls returns and empties, so an expectation covers what happened since the
 * previous take. Some effects are immediate and others wait for Step, and the tests place their
 * checks on either side of it to tell the two apart.
 */
#include "engine/core/global.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Calls {
    std::string text;
};
// The exchange leaves the log empty for the next check. Entries end in a space, so the expected
// strings do too.
std::string TakeCalls() {
    return std::exchange(Global<Calls>().text, {});
}

/// Notes each callback as "object.callback".
class Witness : public Component {
public:
    Handle<SceneObject> Other;
    // Returned by WakesFirst, which moves this component's Awake ahead of the others in the same
    // tree.
    bool IsFirst = false;

    void Describe(Fields& f) override {
        f("other", Other);
        f("first", IsFirst);
    }
    // The note is taken by value because the coroutine outlives the call that starts it; a
    // reference to the caller's temporary would dangle on resumption.
    Routine Later(Wait wait, std::string note) {
        co_await wait;
        Note(note);
    }

private:
    void Note(std::string_view call) { Global<Calls>().text += fmt::format("{}.{} ", Object().Name(), call); }

    bool WakesFirst() const override { return IsFirst; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
WF_COMPONENT(Witness);

class SceneTest : public EngineTest {
public:
    // Replaces the same resource on every call, while objects built earlier live on. The result is
    // dereferenced unchecked, so the XML must be valid.
    SceneObject& Build(std::string xml) {
        Resources::Provide("Subject.xml", std::move(xml));
        return *Instantiate("Subject");
    }
};

TEST_F(SceneTest, OneFrameRunsInOrderAndDestroysLast) {
    SceneObject& object = Build("<Object name='a'><Witness/></Object>");
    Witness& witness = *object.GetComponent<Witness>();
    // Awake and OnEnable have already run inside Instantiate; Start waits for the first frame.
    EXPECT_EQ(TakeCalls(), "a.awake a.enable ");

    // Started before the "wait" routine but noted after it: what a routine waits for decides its
    // place in the frame, not the order of starting.
    witness.StartRoutine(witness.Later(WaitForEndOfFrame(), "end"));
    witness.StartRoutine(witness.Later(NextFrame(), "wait"));
    // Destruction is put off to the end of the frame, so the object still gets a whole frame, and
    // asking twice yields a single destroy.
    object.Destroy();
    object.Destroy();
    Step();
    EXPECT_EQ(TakeCalls(), "a.start a.update a.wait a.late a.end a.disable a.destroy ");
}

TEST_F(SceneTest, IdsWakeFirstAndAnInactiveObjectWakesWhenActivated) {
    SceneObject& root = Build(R"(<Object name='a'><Witness/>
        <Object name='b' active='false'><Witness/></Object>
        <Object name='id'><Witness first='true' enabled='false'/></Object>
        <Object name='never' active='false'><Witness/></Object></Object>)");
    // The component that wakes first precedes its parent's. Being disabled, it gets Awake without
    // OnEnable, and the inactive objects get neither.
    EXPECT_EQ(TakeCalls(), "id.awake a.awake a.enable ");
    root.Find("b")->SetActive(true);
    EXPECT_EQ(TakeCalls(), "b.awake b.enable ");

    // An object that never woke gets OnDestroy without OnDisable. With the root inactive before
    // the first Step, nothing starts or updates either.
    root.Find("never")->Destroy();
    root.SetActive(false);
    Step();
    EXPECT_EQ(TakeCalls(), "a.disable b.disable never.destroy ");
}

TEST_F(SceneTest, DeactivationStopsRoutinesForGood) {
    // The disabled component still wakes but logs no enable, disable or update, so a resumed
    // routine would be the one extra entry.
    SceneObject& object = Build("<Object name='a'><Witness enabled='false'/></Object>");
    Witness& witness = *object.GetComponent<Witness>();
    witness.StartRoutine(witness.Later(NextFrame(), "resumed"));
    object.SetActive(false);
    object.SetActive(true);
    Step();
    EXPECT_EQ(TakeCalls(), "a.awake ");
}

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrameAndStayEmpty) {
    SceneObject& root = Build("<Object><Witness/><Object name='child'><Witness/></Object></Object>");
    const Handle<Witness> own = root.GetComponent<Witness>();
    const Handle<SceneObject> child = root.Find("child");
    const Handle<Component> below = child->GetComponent<Witness>();
    own->DestroyComponent();
    child->Destroy();
    // Both requests are still pending, so the handles hold until the frame ends.
    EXPECT_TRUE(own && child && below);

    Step();
    // Gives the allocator the chance to hand out the freed memory again; the old handles must not
    // come alive for the newcomers.
    for (int i = 0; i < 100; ++i) SceneObject::Create("reuses the memory").AddComponent<Witness>();
    EXPECT_FALSE(own || child || below);
    EXPECT_FALSE(root.GetComponent<Witness>());
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(SceneTest, ACopyLinksToItsOwnObjectsAndKeepsLinksThatLeadOutside) {
    SceneObject& root = Build(R"(<Object><Object name='outside'/>
        <Object name='row' active='false'><Witness other='#label'/>
            <Object name='label'><Witness other='#outside'/></Object></Object></Object>)");
    SceneObject& copy = root.Find("row")->Copy(&root);
    EXPECT_EQ(TakeCalls(), "");
    // '#label' lies inside the copied row, so the copy points at its own label. '#outside' lies
    // beyond it, so the copy shares the original's target.
    EXPECT_EQ(copy.GetComponent<Witness>()->Other, &copy.Child(0));
    EXPECT_EQ(copy.Child(0).GetComponent<Witness>()->Other, &root.Child(0));
    copy.SetActive(true);
    EXPECT_EQ(TakeCalls(), "row.awake row.enable label.awake label.enable ");
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsThePoseAskedFor) {
    const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
    SceneObject& parent = Build("<Object position='10 0 0' rotation='0 90 0' scale='2'/>");
    EXPECT_TRUE(isNear(parent.Forward(), kRight));
    EXPECT_TRUE(isNear(FromEuler({90, 0, 0}) * kForward, -kUp));
    // A roll of 250 must come back as 250, not as the equal turn of -110.
    EXPECT_TRUE(isNear(ToEuler(FromEuler({20, 130, 250})), {20, 130, 250}));

    SceneObject& child = Build("<Object position='0 0 1'/>");
    child.SetParent(&parent, KeepPose::Local);
    // The local (0, 0, 1) is doubled by the parent's scale, turned by 90 degrees to (2, 0, 0) and
    // moved by 10 to x = 12.
    EXPECT_TRUE(isNear(child.Position(), {12, 0, 0}));
    child.SetParent(nullptr, KeepPose::World);
    EXPECT_TRUE(isNear(child.LocalPosition(), {12, 0, 0}));
    // With no parent left, the child must carry the inherited scale of 2 itself to keep its pose.
    EXPECT_TRUE(isNear(child.LocalScale(), Vec3(2)));

    child.SetParent(&parent);
    // A cycle is refused with one reported error, not an exception.
    parent.SetParent(&child);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("below itself")));
}

TEST_F(SceneTest, ScenesLoadAndUnloadInRequestOrderAndReportFailure) {
    Resources::Provide("Scenes/Yard.xml", "<Scene><Object name='a'><Witness enabled='false'/></Object></Scene>");
    const SceneOperation first = Scenes::Load("Yard");
    // Load returns a pending operation; the scene arrives in a later Step.
    EXPECT_FALSE(first.IsDone());
    Step();
    EXPECT_TRUE(first.Succeeded() && Scenes::IsLoaded("Yard"));

    Scenes::Unload("Yard");
    // The scene counts as unloaded at once, although its objects are destroyed later.
    EXPECT_FALSE(Scenes::IsLoaded("Yard"));
    const SceneOperation again = Scenes::Load("Yard");
    const SceneOperation missing = Scenes::Load("Nowhere");
    Step(3);
    // The first awake is from the first load, as the log was not taken since. The destroy before
    // the second awake shows that the unload finished before the reload.
    EXPECT_EQ(TakeCalls(), "a.awake a.destroy a.awake ");
    EXPECT_TRUE(again.Succeeded());
    // A failed load also counts as done, so callers have to ask Succeeded as well.
    EXPECT_TRUE(missing.IsDone() && !missing.Succeeded());
}

}  // namespace
}  // namespace wf
