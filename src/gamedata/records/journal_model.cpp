/*
 * Lines the journal's pages up with the page library and answers questions about their position,
 * neighbours and progress. Populate copies the order, phases and blocks that the queries rely on,
 * so a changed library shows only after another call. Pages are shared pointers: a page handed out
 * is the same object that the journal holds. Progress runs through CountCollected, whose result
 * the counts and completeness checks of a phase or block read.
 */
#include "gamedata/records/journal_model.h"

#include "engine/core/fields.h"
#include "engine/core/utf8.h"
#include "framework/helpers/find.h"
#include "gamedata/records/page_meta_model.h"

namespace wf {
namespace {

// Max counts the pages that the predicate accepts, Current the collected ones among them. No match
// leaves 0 of 0, which IsComplete takes as complete.
template <class Predicate>
JournalModel::Progress CountCollected(const std::vector<JournalModel::Page>& pages, Predicate counts) {
    JournalModel::Progress progress;
    for (const auto& page : pages) {
        if (!counts(*page)) continue;
        ++progress.Max;
        if (page->IsCollected) ++progress.Current;
    }
    return progress;
}

}  // namespace

void PageModel::Describe(Fields& f) {
    f("PageKey", PageKey);
    f("IsCollected", IsCollected);
    f("IsFound", IsFound);
    f("IsStencilCollected", IsStencilCollected);
    f("IsAnswerUpdated", IsAnswerUpdated);
    f("Answer", Answer);
    f("PageNumber", PageNumber);
    f("BlockKey", BlockKey);
    f("PhaseKey", PhaseKey);
}

void JournalModel::Describe(Fields& f) {
    f("Pages", Pages);
    f("CurrentPageIndex", CurrentPageIndex);
    f("BlankPageAnswer", BlankPageAnswer);
}

void JournalModel::Populate(const std::vector<PageMetaModel>& library) {
    std::vector<Page> populated;
    int number = 0;
    for (const PageMetaModel& entry : library) {
        Page page = GetPage(entry.PageKey);
        // A new page also joins the old list at once, so that a later entry with the same key
        // finds it instead of making a second page.
        if (!page) page = Pages.emplace_back(std::make_shared<PageModel>(PageModel{.PageKey = entry.PageKey}));
        // The number counts entries, not kept pages: the keys a, b, a leave b with 2 and a with 3.
        page->PageNumber = ++number;
        page->BlockKey = entry.BlockKey;
        page->PhaseKey = entry.PhaseKey;
        // A key that the library repeats takes its last place.
        std::erase(populated, page);
        populated.push_back(page);
    }
    // Pages whose key the library lacks drop out here.
    Pages = std::move(populated);
}

int JournalModel::GetCollectedPageCount() const {
    return static_cast<int>(std::ranges::count(Pages, true, &PageModel::IsCollected));
}

// An empty journal gives true.
bool JournalModel::CollectedAllPages() const {
    return std::ranges::all_of(Pages, &PageModel::IsCollected);
}

int JournalModel::PageWrittenCount() const {
    const auto isWritten = [](const Page& page) { return page->Answer && !page->Answer->empty(); };
    return static_cast<int>(std::ranges::count_if(Pages, isWritten));
}

JournalModel::Page JournalModel::GetPage(std::string_view pageKey) const {
    const Page* page = FindBy(Pages, &PageModel::PageKey, pageKey);
    return page ? *page : nullptr;
}

// Compares pointers, not keys: another PageModel with an equal key gives -1.
int JournalModel::GetPageIndex(const Page& pageModel) const {
    const auto found = std::ranges::find(Pages, pageModel);
    return found == Pages.end() ? -1 : static_cast<int>(found - Pages.begin());
}

JournalModel::Page JournalModel::PageAt(int index) const {
    return index >= 0 && index < std::ssize(Pages) ? Pages[index] : nullptr;
}

JournalModel::Page JournalModel::GetAdjacentFoundPage(const Page& currentPage, int direction) const {
    const int count = static_cast<int>(Pages.size());
    const int step = direction < 0 ? -1 : 1;
    int index = GetPageIndex(currentPage);
    // Going backwards from no page starts past the end. With 4 pages, -1 would lead to (-1 - 1 +
    // 4) % 4 = 2 and skip the last page, while 4 leads to 3.
    if (index < 0 && step < 0) index = count;
    // One lap at most: the last step lands on `currentPage` itself, so the only collected page is its own neighbour.
    for (int walked = 0; walked < count; ++walked) {
        // Adding count keeps the remainder from going negative: backwards from 0 among 4 pages
        // gives (0 - 1 + 4) % 4 = 3. An empty list never enters the loop, so nothing is divided by
        // 0.
        index = (index + step + count) % count;
        if (Pages[index]->IsCollected) return Pages[index];
    }
    return nullptr;
}

JournalModel::Progress JournalModel::GetProgressInPhase(std::string_view phaseKey) const {
    const std::string phase = Utf8::ToLower(phaseKey);
    // Only the argument is lowered; a page matches if its own key is already in lower case.
    return CountCollected(Pages, [&](const PageModel& page) { return page.PhaseKey == phase; });
}

JournalModel::Progress JournalModel::GetProgressInBlock(std::string_view phaseKey, std::string_view blockKey) const {
    const std::string phase = Utf8::ToLower(phaseKey);
    const std::string block = Utf8::ToLower(blockKey);
    return CountCollected(Pages,
                          [&](const PageModel& page) { return page.PhaseKey == phase && page.BlockKey == block; });
}

int JournalModel::GetFoundPageCountInPhase(std::string_view phaseKey) const {
    return GetProgressInPhase(phaseKey).Current;
}

int JournalModel::GetFoundPageCountInBlock(std::string_view phaseKey, std::string_view blockKey) const {
    return GetProgressInBlock(phaseKey, blockKey).Current;
}

bool JournalModel::AreAllPagesInPhaseCollected(std::string_view phaseKey) const {
    return GetProgressInPhase(phaseKey).IsComplete();
}

bool JournalModel::AreAllPagesInBlockFound(std::string_view phaseKey, std::string_view blockKey) const {
    return GetProgressInBlock(phaseKey, blockKey).IsComplete();
}

bool JournalModel::DoesPhaseHaveAnyPage(std::string_view phaseName) const {
    const std::string phase = Utf8::ToLower(phaseName);
    // Here the page's key is lowered as well, so its letter case does not matter.
    return std::ranges::any_of(Pages, [&](const Page& page) { return Utf8::ToLower(page->PhaseKey) == phase; });
}

}  // namespace wf
