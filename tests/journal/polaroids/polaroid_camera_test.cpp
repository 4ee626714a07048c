#include "journal/polaroids/polaroid_camera_view.h"

#include <chrono>
#include <thread>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/login_model.h"
#include "graffiti/surface/wall_view.h"
#include "journal/journal_bindings.h"
#include "journal/pages/page.h"
#include "journal/polaroids/polaroid_commands.h"
#include "support/drawing_test.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255};

class ShootEvent : public Signal<Handle<IPage>> {};

/// A page of the world that is only ever looked up by its key.
class StillPage : public View, public IPage {
public:
    Ptr<IArea> ParentArea() const override { return nullptr; }
    const std::string& PageKey() const override { return key; }
    void Hide() override {}
    void Pickup() override {}
    void Collect() override {}
    void Return() override {}
    void HidePickupEffectUIButtons() override {}

    std::string key;
};

class Root : public Context {
    void SetBindings() override {
        Context::SetBindings();
        BindJournal(*this);
        Bind<Ref<LoginModel>>().Set(std::make_shared<LoginModel>(LoginModel{.Username = "ann"}));
        Bind<ShootEvent>();
        On<ShootEvent>().Do<TakePagePolaroidPictureCommand>();
    }
};

/// Walls of 4 by 4 seen by their polaroid cameras, each in a scene of its own, far apart.
class PolaroidCameraTest : public DrawingTest {
protected:
    PolaroidCameraTest() { root->Initialize(false); }

    /// Top half red and bottom half blue, unless `fill` is given.
    static Picture Paint(std::optional<Pixel> fill = {}) {
        Picture paint(64, 64, fill.value_or(kBlue));
        if (!fill) paint.Paste(Picture(64, 32, kRed), 0, 32);
        return paint;
    }

    WallView& AddWall(const std::string& id, const std::string& pageKey, const Picture& paint, float x = 0) {
        PersistentTextureHelper::StoreTexture2D(paint, "ann_" + id);
        PersistentTextureHelper::StoreTexture2D(paint, "ann_" + id + "-HighRes");
        // A square on another layer in front of the wall's lower half, as a page or a passer-by would be.
        SceneObject& scene = Build(fmt::format(R"(<Object position="{} 0 0">
            <Use template="Graffiti/Wall" id="{}" area="yard" pageKey="{}"/>
            <Object layer="Ghost" position="0 -1 -1"><Quad size="4 2 0" color="#00ff00"/></Object>
          </Object>)",
                                               x, id, pageKey));
        WallView& wall = *scene.GetComponentInChildren<WallView>();
        wall.LoadPaint("ann");
        wall.SetResolutionMode("ann", true);
        StepSeconds(1.1);
        if (const Ptr<PolaroidCameraView> camera = scene.GetComponentInChildren<PolaroidCameraView>())
            root->AddView(camera.Get(), false);
        return wall;
    }

    /// Until every picture taken so far is stored, and what went wrong is logged.
    void Develop() {
        Step(2);
        for (int frame = 0; frame < 2000 && PersistentTextureHelper::IsStoringInBackground(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        Step(2);
    }

    static std::optional<Picture> Polaroid(const std::string& pageKey) {
        return PersistentTextureHelper::LoadTexture2D(PolaroidCameraView::IdentifierOf("ann", pageKey));
    }

    void Shoot(const std::string& pageKey) {
        StillPage& page = Build("<Object/>").AddComponent<StillPage>();
        page.key = pageKey;
        root->Resolve<ShootEvent>()->Dispatch(&page);
    }

    std::shared_ptr<Root> root = std::make_shared<Root>();
};

TEST_F(PolaroidCameraTest, AWallComesOutUprightInAPlainPictureWithoutWhatIsOnOtherLayers) {
    AddWall("wall", "spring", Paint());
    Shoot("spring");
    Develop();

    const std::optional<std::string> bytes = UserFiles::Read("Textures/ann_polaroid-spring.png", 1 << 20);
    ASSERT_TRUE(bytes);
    // The header: 512 by 340, eight bits a channel, colour without alpha.
    EXPECT_EQ(bytes->substr(16, 10), std::string("\0\0\x02\0\0\0\x01\x54\x08\x02", 10));
    const Picture picture = *Picture::Decode(*bytes);
    // The wall fills the picture's height, and the rows of a PNG start at the top.
    for (const int x : {200, 256, 312}) {
        EXPECT_THAT(picture.At(x, 330), LooksLike("ff0000")) << x;
        EXPECT_THAT(picture.At(x, 180), LooksLike("ff0000")) << x;
        EXPECT_THAT(picture.At(x, 160), LooksLike("0000ff")) << x;
        EXPECT_THAT(picture.At(x, 10), LooksLike("0000ff")) << x;
    }
    EXPECT_THAT(picture.At(10, 170), LooksLike("000000")) << "beside the wall";
}

TEST_F(PolaroidCameraTest, OnlyTheTappedPagesCameraTakesItsPictureAndAPageWithoutOneHasNone) {
    AddWall("wall", "spring", Paint(kRed));
    AddWall("other", "autumn", Paint(kBlue), 100);
    AddWall("bare", "", Paint(kBlue), 200);
    Shoot("autumn");
    Shoot("winter");
    Develop();

    EXPECT_THAT(UserFiles::ListTextures("ann", false), testing::Contains(Path("Textures/ann_polaroid-autumn.png")));
    EXPECT_FALSE(UserFiles::Exists("Textures/ann_polaroid-spring.png"));
    EXPECT_FALSE(UserFiles::Exists("Textures/ann_polaroid-winter.png"));
    EXPECT_THAT(Polaroid("autumn")->At(256, 170), LooksLike("0000ff"));
}

// A picture taken while the last is stored waits for it, and the newer one replaces an older that waits too.
TEST_F(PolaroidCameraTest, TheNewestPictureLandsLast) {
    WallView& wall = AddWall("wall", "spring", Paint(kRed));
    Shoot("spring");
    Step();
    for (const Pixel color : {kBlue, kYellow}) {
        wall.OverwritePaint("ann", std::make_shared<Texture>(Paint(color)), std::make_shared<Texture>(Paint(color)));
        Shoot("spring");
    }
    Develop();
    EXPECT_THAT(Polaroid("spring")->At(256, 170), LooksLike("ffff00"));
}

TEST_F(PolaroidCameraTest, AFailedWriteIsReportedAndLeavesTheOldPicture) {
    AddWall("wall", "spring", Paint(kRed));
    Shoot("spring");
    Develop();
    Files::SetWriteObserver([](Files::WriteStep step, const Path&) {
        return step == Files::WriteStep::Write ? std::make_error_code(std::errc::no_space_on_device)
                                               : std::error_code();
    });
    Shoot("spring");
    Develop();
    Files::SetWriteObserver({});

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't write Textures/ann_polaroid-spring.png")));
    EXPECT_THAT(Polaroid("spring")->At(256, 170), LooksLike("ff0000"));
}

}  // namespace
}  // namespace wf
