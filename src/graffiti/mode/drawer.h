#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/container_view.h"
#include "graffiti/mode/panel_command.h"

namespace wf {

class AnimatedButton;
class AnimatedUIGroup;
class GraffitiToolBackButtonTappedEvent;
class ScrollSnapPagination;
struct LoginModel;

/// What the drawers remember for each player. In the key-value store each key follows the user's name.
namespace DrawerKeys {

inline constexpr std::string_view kColorPage = "ColorPageIndex";
inline constexpr std::string_view kStencilPage = "StencilPageIndex";
inline constexpr std::string_view kStickerPage = "StickerPageIndex";
inline constexpr std::string_view kStickersShowing = "StickersShowing";

std::string Of(const LoginModel& player, std::string_view key);

}  // namespace DrawerKeys

/// A panel of choices that slides up in the place of the tray: the colours, the brushes or the shapes.
class IDrawerUI : public virtual IView {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// At once, with every view in it.
    virtual void Remove() = 0;
    /// False as soon as it starts to slide away.
    virtual bool IsOpen() const = 0;
};

/// Its object starts inactive. A subclass calls `Describe` and `Initialize` from its own.
class DrawerView : public View, public virtual IDrawerUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void Show() final;
    void Hide() final;
    void Remove() final;
    bool IsOpen() const final { return isShowing; }

protected:
    static constexpr int kNoPage = -1;

    /// It is active and has started to slide in.
    virtual void OnShow() = 0;
    virtual void OnAnimatedIn() {}

    /// -1 when nothing is stored under that one of the `DrawerKeys`.
    int Recall(std::string_view key) const;
    void Remember(std::string_view key, int value) const;

private:
    Inject<GraffitiToolBackButtonTappedEvent> backButtonTappedEvent{this, "graffitiToolBackButtonTappedEvent"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    Handle<AnimatedButton> backButton;
    Handle<AnimatedUIGroup> animatedUIGroup;

    bool isShowing = false;
};

/// The content of a `PagedScrollView`: it puts its children on pages, and makes a new one whenever the last is full.
class PagedContainerView : public ContainerView {
public:
    void Describe(Fields& f) override;
    void AddChild(SceneObject& child) override;

    /// On every page, in the order of adding.
    template <class T>
    std::vector<T*> Items() const {
        return Object().GetComponentsInChildren<T>(Inactive::Include);
    }
    /// None for a page that does not exist.
    template <class T>
    std::vector<T*> ItemsOnPage(int page) const {
        if (page < 0 || page >= std::ssize(pages)) return {};
        return pages[page]->GetComponentsInChildren<T>(Inactive::Include);
    }

private:
    void AddPage();

    int itemsPerPage = 10;
    /// An inactive child.
    Handle<SceneObject> pageTemplate;
    /// Optional.
    Handle<ScrollSnapPagination> pagination;

    std::vector<Handle<SceneObject>> pages;
};

/// T is an `IDrawerUI`.
template <class T>
class SetDrawerVisibleCommand : public PanelCommand<T, bool> {
    void Apply(T& drawer, bool visible) override { visible ? drawer.Show() : drawer.Hide(); }
};

}  // namespace wf
