/*
 * Shows a choice as a caption and lets the player change it in a list built anew by each opening.
 * `Open` lays a popup over the canvas, with a blocker that closes it on a click, copies a row for
 * each option and puts the list below or above the dropdown. A clicked row closes the popup, then
 * sets the value. `SetValue` and `SetOptions` both go through `SetValueWithoutNotify`, which keeps
 * the index in range and the caption in step.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/global.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace wf {

WF_COMPONENT(Dropdown);

namespace {

/// Between the list and the dropdown, and between the list and the canvas's edge.
constexpr float kListGap = 20;

// Lets the static `CloseOpenList` find the dropdown that opened last; the handle is checked there,
// since that dropdown may be gone or closed.
struct LastOpened {
    Handle<wf::Dropdown> Dropdown;
};

}  // namespace

void Dropdown::Describe(Fields& f) {
    Selectable::Describe(f);
    f("options", options);
    f("value", index);
    f("caption", caption);
    f("listTemplate", listTemplate);
}

void Dropdown::SetOptions(std::vector<std::string> value) {
    Close();
    options = std::move(value);
    SetValueWithoutNotify(index);
}

void Dropdown::SetValue(int value) {
    const int previous = index;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and index 2, setting 9 gives 2 again and no
    // notice.
    if (index != previous) ValueChanged.Invoke(index);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The cast keeps the sum signed: without options it gives -1, which the outer `max` lifts to
    // 0.
    index = std::max(std::min(value, static_cast<int>(options.size()) - 1), 0);
    if (caption) caption->SetDisplayedText(options.empty() ? "" : options[index]);
}

void Dropdown::Step(int by) {
    const bool wasOpen = IsOpen();
    Close();
    SetValue(index + by);
    // Toggles are set while the rows are built, so a list that was open is rebuilt to show the new
    // choice.
    if (wasOpen) Open();
}

void Dropdown::Open() {
    const Ptr<Canvas> canvas = Object().GetComponentInParent<Canvas>();
    if (popup || options.empty() || !canvas) return;

    RectTransform& cover = RectTransform::Create("DropdownPopup", canvas->Object());
    cover.Stretch();
    popup = &cover.Object();
    Global<LastOpened>().Dropdown = this;

    RectTransform& blocker = RectTransform::Create("DropdownBlocker", *popup);
    blocker.Stretch();
    blocker.SetBleeds(true);
    blocker.Object().AddComponent<Button>().Clicked.AddListener(this, &Dropdown::Close);

    SceneObject& list = *listTemplate->Instantiate(popup);
    const RectTransform& chosenRow = AddRows(list);
    ScrollView& scrollView = *list.GetComponentInChildren<ScrollView>();
    Layout::Update();
    // What the list needs around its scroll view: 400 high with a view of 380 leaves 20, so 300 of
    // content asks for 320.
    const float frameHeight = RectTransform::Of(list)->Size().y - RectTransform::Of(scrollView)->Size().y;
    PlaceList(*RectTransform::Of(list), scrollView.Content()->Size().y + frameHeight);
    scrollView.ScrollIntoView(chosenRow);
}

void Dropdown::Close() {
    // Emptied first, so that the dropdown already counts as closed while the popup is torn down.
    const Handle<SceneObject> closing = std::exchange(popup, {});
    if (!closing) return;
    closing->SetActive(false);
    closing->Destroy();
}

bool Dropdown::CloseOpenList() {
    const Handle<Dropdown> last = Global<LastOpened>().Dropdown;
    if (!last || !last->IsOpen()) return false;
    last->Close();
    return true;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (TakesPresses()) Open();
}

void Dropdown::Awake() {
    SetValueWithoutNotify(index);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The popup hangs under the canvas, not under this object, and would otherwise stay.
    Close();
}

RectTransform& Dropdown::AddRows(SceneObject& list) {
    SceneObject& pattern = list.GetComponentInChildren<Toggle>(Inactive::Include)->Object();
    pattern.SetActive(false);

    Ptr<RectTransform> chosen;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        SceneObject& row = pattern.Copy(pattern.Parent());
        row.SetActive(true);
        row.GetComponentInChildren<ITextDisplay>()->SetDisplayedText(options[i]);
        Toggle& toggle = *row.GetComponent<Toggle>();
        toggle.SetOnWithoutNotify(i == index);
        // The toggle's new state is ignored: clicking the chosen row closes the list and changes
        // nothing.
        toggle.ValueChanged.AddListener(this, [this, i] {
            Close();
            SetValue(i);
        });
        if (i == index) chosen = RectTransform::Of(row);
    }
    return *chosen;
}

void Dropdown::PlaceList(RectTransform& list, float contentHeight) const {
    const RectTransform& cover = *RectTransform::Of(*popup);
    const Rect room = Insets{kListGap, kListGap, kListGap, kListGap}.Shrink(cover.LocalRect());
    const auto corners = RectTransform::Of(*this)->WorldCorners();
    const Rect own =
        Rect::FromCorners(popup->InverseTransformPoint(corners[0]), popup->InverseTransformPoint(corners[2]));

    const float roomBelow = own.y - kListGap - room.y;
    const float roomAbove = room.Max().y - own.Max().y - kListGap;
    const float wanted = std::min(contentHeight, list.Size().y);
    // With 260 below, 600 above and 320 wanted, it opens upwards at 320.
    const bool opensDown = roomBelow >= wanted || roomBelow >= roomAbove;

    list.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    list.SetPivot({0.5f, opensDown ? 1 : 0});
    list.SetSizeDelta({own.width, std::min(wanted, opensDown ? roomBelow : roomAbove)});
    list.SetAnchoredPosition({own.Center().x, opensDown ? own.y - kListGap : own.Max().y + kListGap});
}

}  // namespace wf
