#pragma once

#include <string>

#include "progression/missions/base_mission.h"

namespace wf {

class IPage;
struct PageMetaLibraryModel;
struct PageModel;

/// A mission about one journal page, named by its id. A page that has left the journal gives empty texts.
class PageMission : public BaseMission {
protected:
    const PageModel* Page() const;
    /// In the current language; empty when the page has none.
    std::string PageTitle() const;
    /// The player stands in the page's block and phase.
    bool IsNearPage() const;
    /// The name of the place that holds the page in the world; empty when it is not in the loaded scenes.
    std::string PagePlaceName() const;

private:
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryRef{this, "pageMetaLibraryRef"};
    Inject<Refs<IPage>> pages{this, "pages"};
};

}  // namespace wf
