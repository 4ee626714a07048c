#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class Fields;
struct PageMetaModel;

struct PageModel {
    std::string PageKey;
    bool IsCollected = false;  ///< Answered and kept in the journal.
    bool IsFound = false;      ///< Picked up in the world at least once.
    bool IsStencilCollected = false;
    bool IsAnswerUpdated = false;
    std::optional<std::string> Answer;
    int PageNumber = 0;  ///< From 1, in library order.
    std::string BlockKey;
    std::string PhaseKey;

    bool IsNew() const { return false; }
    void Describe(Fields& f);
};

/// In the names of the queries "found" means collected. Phase and block arguments may have any letter case.
struct JournalModel {
    using Page = std::shared_ptr<PageModel>;

    /// The negative values of `CurrentPageIndex`.
    enum class SpecialPage { toc = -5, path, wisdoms, help, blank };
    static constexpr int CRAZY_PAGES_COUNT = 5;

    struct Progress {
        int Current = 0;
        int Max = 0;

        bool IsComplete() const { return Current == Max; }
    };

    std::vector<Page> Pages;
    int CurrentPageIndex = static_cast<int>(SpecialPage::toc);
    std::optional<std::string> BlankPageAnswer;

    /// Leaves one page for each key of the library, in its order. Pages that stay keep their answers and flags.
    void Populate(const std::vector<PageMetaModel>& library);

    int GetCollectedPageCount() const;
    bool CollectedAllPages() const;
    int PageWrittenCount() const;

    /// These give null, or -1 for an index, when there is no such page.
    Page GetPage(std::string_view pageKey) const;
    int GetPageIndex(const Page& pageModel) const;
    Page GetCurrentPage() const { return PageAt(CurrentPageIndex); }
    Page GetTopMostFoundPage() const { return GetAdjacentFoundPage(nullptr, 1); }
    Page GetBottomMostFoundPage() const { return GetAdjacentFoundPage(nullptr, -1); }
    int GetLastFoundPageIndex() const { return GetPageIndex(GetBottomMostFoundPage()); }
    bool IsTopMostFoundPage(int index) const { return index == GetPageIndex(GetTopMostFoundPage()); }
    bool IsBottomMostFoundPage(int index) const { return index == GetLastFoundPageIndex(); }

    /// The nearest collected page in `direction` (1 or -1), wrapping round: `currentPage` when it is the only one
    /// collected, null when none is. From no page, or an index past the end, the walk starts at the list's edge.
    Page GetAdjacentFoundPage(const Page& currentPage, int direction) const;
    Page GetNextFoundPage(const Page& page) const { return GetAdjacentFoundPage(page, 1); }
    Page GetPreviousFoundPage(const Page& page) const { return GetAdjacentFoundPage(page, -1); }
    Page GetNextFoundPage(int currentPageIndex) const { return GetNextFoundPage(PageAt(currentPageIndex)); }
    Page GetPreviousFoundPage(int currentPageIndex) const { return GetPreviousFoundPage(PageAt(currentPageIndex)); }

    /// Collected pages out of all. A phase or block without pages is complete.
    Progress GetProgressInPhase(std::string_view phaseKey) const;
    Progress GetProgressInBlock(std::string_view phaseKey, std::string_view blockKey) const;
    int GetFoundPageCountInPhase(std::string_view phaseKey) const;
    int GetFoundPageCountInBlock(std::string_view phaseKey, std::string_view blockKey) const;
    bool AreAllPagesInPhaseCollected(std::string_view phaseKey) const;
    bool AreAllPagesInBlockFound(std::string_view phaseKey, std::string_view blockKey) const;
    bool DoesPhaseHaveAnyPage(std::string_view phaseName) const;

    void Describe(Fields& f);

private:
    Page PageAt(int index) const;
};

}  // namespace wf
