#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/utf8.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/helpers/find.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/records/condition_types.h"
#include "gamedata/xml/internal_xml_helper.h"
#include "graffiti/surface/wall_view.h"
#include "world/areas/area_view_reference.h"

// What each page of the journal needs in the world: its view, a wall with its key, a polaroid camera and a locator that
// leads to that wall, all in the logic scene of its block and phase, and a stencil of its name.
namespace wf {
namespace {

constexpr std::string_view kPages = "Pages/page-meta-library";
constexpr std::string_view kLocators = "Pages/page-locator-library";
constexpr std::string_view kStencils = "StencilShapes/LockedShapes";
constexpr std::string_view kPageView = "PageView";
constexpr std::string_view kPolaroidCamera = "PolaroidCameraView";
/// Its first pickup is the one that the session analytics time from the start of play.
constexpr std::string_view kTimedPageKey = "unique";

void Fault(std::string_view page, std::string_view fault) {
    Log::Error("{}: the page '{}' {}", kPages, page, fault);
}

std::string Capitalized(std::string_view key) {
    return Utf8::ToUpper(Utf8::Prefix(key, 1)).append(key.substr(Utf8::Prefix(key, 1).size()));
}

std::string NameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

/// The text of a component's setting; empty when it has none.
std::string Setting(Component& component, std::string_view name) {
    // The field points into the list, which must outlive it.
    Fields fields = Fields::Of(component);
    const auto field = fields.Find(name);
    const std::string* value = field ? field->As<std::string>() : nullptr;
    return value ? *value : std::string();
}

/// A scene built asleep, so that no game code runs; empty when it does not load.
class Scene {
public:
    explicit Scene(const std::string& path) {
        const auto source = Resources::Load<Template>(path);
        root = source ? source->InstantiateAsleep() : nullptr;
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() {
        if (root) root->Destroy();
    }

    bool Loads() const { return root != nullptr; }

    std::vector<WallView*> Walls() const {
        return root ? root->GetComponentsInChildren<WallView>(Inactive::Include) : std::vector<WallView*>();
    }

    /// The components of a class by its name, with the value of their `pageKey`.
    std::vector<std::pair<Component*, std::string>> Keyed(std::string_view className) const {
        std::vector<std::pair<Component*, std::string>> found;
        if (!root) return found;
        for (Component* component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
            if (ComponentType::Of(*component)->Name != className) continue;
            found.emplace_back(component, Setting(*component, "pageKey"));
        }
        return found;
    }

private:
    Ptr<SceneObject> root;
};

bool IsNumber(const std::string& key) {
    static const std::regex kNumber(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    return std::regex_match(key, kNumber);
}

/// Every text in every language, and the highlighted words of the short question kept in each of them.
void PageTextsAreTranslated() {
    const auto library = InternalXMLHelper::LoadInternalData<PageMetaLibraryModel>(std::string(kPages));
    if (!library) return;  // the library rules report it
    for (const PageMetaModel& page : library->PageMetaModels) {
        for (const std::string_view language : Languages::SUPPORTED_LANGUAGES) {
            for (const auto& [text, name] : {std::pair{&page.Title, "title"},
                                             {&page.ShortQuestion, "short question"},
                                             {&page.Question, "question"}}) {
                const Translation* translation = FindBy(text->Translations, &Translation::Language, language);
                if (!translation || translation->Value.empty()) {
                    Fault(page.PageKey, fmt::format("has no {} in {}", name, language));
                }
            }
            const Translation* shortQuestion =
                FindBy(page.ShortQuestion.Translations, &Translation::Language, language);
            const auto marks = shortQuestion ? std::ranges::count(shortQuestion->Value, '*') : 0;
            if (shortQuestion && (marks == 0 || marks % 2 != 0)) {
                Fault(page.PageKey, fmt::format("needs a highlighted word between two asterisks in {}", language));
            }
        }
    }
}
WF_CONTENT_RULE(PageTextsAreTranslated);

/// Finishing a page gives the stencil of its name; names are compared exactly, so a capitalised file is another one.
void CheckStencils(const PageMetaLibraryModel& library) {
    std::set<std::string> names;
    std::map<std::string, std::string> nameByLowerCase;
    for (const std::string& path : Resources::List<Sprite>(kStencils)) {
        names.insert(NameOf(path));
        nameByLowerCase.emplace(Utf8::ToLower(NameOf(path)), NameOf(path));
    }
    for (const PageMetaModel& page : library.PageMetaModels) {
        if (names.contains(page.PageKey)) continue;
        const auto similar = nameByLowerCase.find(Utf8::ToLower(page.PageKey));
        Fault(page.PageKey,
              similar == nameByLowerCase.end()
                  ? fmt::format("has no stencil under {}", kStencils)
                  : fmt::format("has no stencil under {} ('{}' is another name)", kStencils, similar->second));
    }
}

void PagesStandInTheWorld() {
    const auto pages = InternalXMLHelper::LoadInternalData<PageMetaLibraryModel>(std::string(kPages));
    const auto locators = InternalXMLHelper::LoadInternalData<PageLocatorLibraryModel>(std::string(kLocators));
    if (!pages || !locators) return;  // the library rules report them

    const bool hasViews = ComponentType::Find(kPageView) != nullptr;
    const bool hasCameras = ComponentType::Find(kPolaroidCamera) != nullptr;
    for (const auto& [has, name] : {std::pair{hasViews, kPageView}, {hasCameras, kPolaroidCamera}}) {
        if (!has) fmt::print(stderr, "note: the game has no {} yet, so no page is checked for one\n", name);
    }

    std::map<std::string, std::vector<const PageMetaModel*>> pagesByScene;
    for (const PageMetaModel& page : pages->PageMetaModels) {
        if (page.PageKey.find('_') != std::string::npos) continue;  // reported by the library rules
        if (IsNumber(page.PageKey)) Fault(page.PageKey, "is a number; a page key is a name");
        pagesByScene[fmt::format("Scenes/Logic {} {}", Capitalized(page.BlockKey), Capitalized(page.PhaseKey))]
            .push_back(&page);
    }

    bool hasCarrier = false;
    for (const auto& [path, scenePages] : pagesByScene) {
        const Scene scene(path);
        if (!scene.Loads()) {
            for (const PageMetaModel* page : scenePages)
                Fault(page->PageKey, "lies in " + path + ", which does not load");
            continue;
        }
        const std::vector<WallView*> walls = scene.Walls();
        const auto views = scene.Keyed(kPageView);
        auto cameras = scene.Keyed(kPolaroidCamera);
        // A camera without a key of its own takes that of the wall it is a child of.
        for (auto& [camera, key] : cameras) {
            const Ptr<SceneObject> parent = camera->Object().Parent();
            const Ptr<WallView> wall = parent ? parent->GetComponent<WallView>() : nullptr;
            if (key.empty() && wall) key = wall->PageKey();
        }
        for (const auto& [view, key] : views) hasCarrier |= !Setting(*view, "optionalVisualParentObjectId").empty();

        for (const PageMetaModel* page : scenePages) {
            const std::string& key = page->PageKey;
            const auto wall = std::ranges::find(walls, key, &WallView::PageKey);
            if (wall == walls.end()) {
                Fault(key, "has no wall with its key in " + path);
            } else if (const PageLocatorModel* locator =
                           FindBy(locators->PageLocatorData, &PageLocatorModel::PageKey, key);
                       locator && (locator->AreaId != (*wall)->ParentAreaId() ||
                                   locator->StraferPosition != (*wall)->StraferPosition())) {
                Fault(key, fmt::format("has a locator that does not lead to its wall {} in {}",
                                       (*wall)->Object().Name(), path));
            }
            const auto count = [&](const auto& keyed) {
                return std::ranges::count(keyed, key, &std::pair<Component*, std::string>::second);
            };
            if (hasViews && count(views) == 0) Fault(key, "has no page view in " + path);
            // The journal leads back to the page's wall, so the page has to be found in that wall's area.
            const auto liesBy = [&](const WallView& byWall) {
                return std::ranges::any_of(views, [&](const auto& keyed) {
                    Fields fields = Fields::Of(*keyed.first);
                    const auto area = fields.Find("parentAreaReference");
                    const auto* reference = area ? area->template As<AreaViewReference>() : nullptr;
                    return keyed.second == key && reference && reference->ObjectID == byWall.ParentAreaId();
                });
            };
            if (hasViews && count(views) > 0 && wall != walls.end() && !liesBy(**wall)) {
                Fault(key, "lies in no area of its wall " + (*wall)->Object().Name() + " in " + path);
            }
            if (hasCameras && count(cameras) == 0) Fault(key, "has no polaroid camera in " + path);
        }
        for (const WallView* wall : walls) {
            if (!wall->PageKey().empty() && !FindBy(pages->PageMetaModels, &PageMetaModel::PageKey, wall->PageKey())) {
                Log::Error("{}: the wall {} carries '{}', which is no page", path, wall->Object().Name(),
                           wall->PageKey());
            }
        }
    }

    if (!FindBy(pages->PageMetaModels, &PageMetaModel::PageKey, kTimedPageKey)) {
        Log::Error("{}: no page has the key '{}'", kPages, kTimedPageKey);
    }
    if (hasViews && !hasCarrier) Log::Error("No page view is carried by another object.");
    // Each phase's share of collected pages changes its city, so none may be without pages.
    using enum ConditionPhaseType;
    for (const ConditionPhaseType phase : {Normal, Disruption, Disillusionment, Discovery}) {
        const std::string key = Utf8::ToLower(ToText(phase));
        if (!FindBy(pages->PageMetaModels, &PageMetaModel::PhaseKey, key)) {
            Log::Error("{}: no page lies in the phase '{}'", kPages, key);
        }
    }
    CheckStencils(*pages);
}
WF_CONTENT_RULE(PagesStandInTheWorld);

}  // namespace
}  // namespace wf
