/*
 * Shows the backpack button with its passing note, and fills and empties the slots of the opened
 * inventory. Both views put themselves into a ref on Initialize, which is how commands reach them.
 * A note goes from the request through a delay to a coroutine that tweens it in and out, and a
 * flag turns further requests away meanwhile. The slots keep no list of items: a slot is taken
 * when its scene object has a child.
 */
#include "engine/animation/tween.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/coroutine_helper.h"
#include "framework/core/ref.h"
#include "framework/helpers/view_helper.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/xp/xp_bar.h"

// The backpack on the HUD, and the slots beside it that hold the opened inventory's buttons.
namespace wf {
namespace {

constexpr float kNoteDelay = 2;
constexpr float kNoteShown = 3;
constexpr float kNoteMove = 0.3f;
constexpr float kNoteDrop = 50;
constexpr float kNoteWait = 0.25f;

class InventoryButtonUIView : public GeneralButtonUIView<InventoryButtonClickedEvent>, public IInventoryButtonUI {
public:
    void Describe(Fields& f) override {
        GeneralButtonUIView::Describe(f);
        f("openBackpackIcon", openBackpackIcon);
        f("closedBackpackIcon", closedBackpackIcon);
        f("notificationCanvas", notificationCanvas);
        f("notificationRect", notificationRect);
        f("notificationLabel", notificationLabel);
    }

    void Initialize() override {
        GeneralButtonUIView::Initialize();
        inventoryButtonRef->Set(this);
        UseInstantClickSignal();
    }

    void ShowNotification(const std::string& text) override {
        // A second request while one is pending or showing is dropped, not queued.
        if (showingNotification) return;
        showingNotification = true;
        pendingText = text;
        CoroutineHelper::Delay(kNoteDelay, {this, &InventoryButtonUIView::ShowPendingNote});
    }

    void OpenBackpack() override {
        openBackpackIcon->SetActive(true);
        closedBackpackIcon->SetActive(false);
        HideNotification();
    }

    void CloseBackpack() override {
        closedBackpackIcon->SetActive(true);
        openBackpackIcon->SetActive(false);
    }

private:
    void Awake() override {
        GeneralButtonUIView::Awake();
        notificationCanvas->SetAlpha(0);
        // The authored position is taken before a note moves the rect, since later moves are
        // measured from it.
        restY = notificationRect->AnchoredPosition().y;
    }

    void ShowPendingNote() {
        // The button may have changed during the delay, so it is checked now; giving up must clear
        // the flag, or later notes would be turned away.
        if (!ButtonVisible() || openBackpackIcon->IsActiveSelf()) {
            showingNotification = false;
            return;
        }
        // The bar's gain line lies in the note's place: the note waits until the bar has gone.
        if (const auto xpBar = xpUIViewRef->Live(); xpBar && xpBar->IsBarShown()) {
            CoroutineHelper::Delay(kNoteWait, {this, &InventoryButtonUIView::ShowPendingNote});
            return;
        }
        notificationLabel->SetText(pendingText);
        noteRoutine = StartRoutine(PlayNote());
    }

    Routine PlayNote() {
        KillNoteTweens();
        notificationCanvas->SetAlpha(0);
        // Starts kNoteDrop away from the rest position: with restY at -20 the note goes from -70
        // to -20 while it fades in.
        notificationRect->SetAnchoredPosition(At(restY - kNoteDrop));
        MoveNote(1, restY);
        co_await NextFrame();
        // The wait begins while the 0.3 s entry is still running, so of these 3 s the note stands
        // still for about 2.7.
        co_await WaitForSeconds(kNoteShown);
        MoveNote(0, restY - kNoteDrop);
        co_await NextFrame();
        showingNotification = false;
    }

    void HideNotification() {
        // The coroutine stops first, or it would later run its own exit move. Once stopped it no
        // longer clears the flag, so the completion of this exit move does that. The callback is
        // attached after MoveNote because MoveNote assigns a new noteMove.
        noteRoutine.Stop();
        KillNoteTweens();
        MoveNote(0, restY - kNoteDrop);
        noteMove.OnComplete({this, [this] { showingNotification = false; }});
    }

    void MoveNote(float alpha, float y) {
        noteFade = Tween::Alpha(notificationCanvas.Get(), alpha, kNoteMove);
        noteMove = Tween::AnchoredMove(notificationRect.Get(), At(y), kNoteMove);
    }

    void KillNoteTweens() {
        noteFade.Kill();
        noteMove.Kill();
    }

    Vec2 At(float y) const { return {notificationRect->AnchoredPosition().x, y}; }

    Inject<Ref<IInventoryButtonUI>> inventoryButtonRef{this, "inventoryButtonRef"};
    Inject<Ref<IXPUIView>> xpUIViewRef{this, "xpUIViewRef"};

    Handle<SceneObject> openBackpackIcon;
    Handle<SceneObject> closedBackpackIcon;
    Handle<CanvasGroup> notificationCanvas;
    Handle<RectTransform> notificationRect;
    Handle<Text> notificationLabel;

    float restY = 0;
    bool showingNotification = false;
    std::string pendingText;
    RoutineHandle noteRoutine;
    Tween noteFade;
    Tween noteMove;
};

class InventoryUIView : public View, public IInventoryUI {
public:
    void Describe(Fields& f) override { f("slots", slots); }

    void Initialize() override { inventoryUIRef->Set(this); }

    void AddItem(SceneObject& item) override {
        // Takes the first assigned slot with no child; when there is none, the item keeps its
        // present parent.
        for (const Handle<RectTransform>& slot : slots) {
            if (!slot || slot->Object().ChildCount() > 0) continue;
            item.SetParent(&slot->Object(), KeepPose::Local);
            return;
        }
    }

    // Slots fill in order, so the first one stands for all; no slots, or an unassigned first slot,
    // reads as closed.
    bool IsOpen() const override { return !slots.empty() && slots[0] && slots[0]->Object().ChildCount() > 0; }

    // The buttons leave the framework at once, so that nothing reaches them while they pop out.
    void PopoutAndDestroy() override {
        for (const Handle<RectTransform>& slot : slots) {
            if (!slot) continue;
            for (SceneObject* child : slot->Object().Children()) {
                const auto button = child->GetComponent<AbstractGeneralButtonUIView>();
                if (!button) continue;
                button->PopoutAndDestroy();
                ViewHelper::RemoveViewComponent(*button);
            }
        }
    }

private:
    Inject<Ref<IInventoryUI>> inventoryUIRef{this, "inventoryUIRef"};

    std::vector<Handle<RectTransform>> slots;
};

}  // namespace

WF_COMPONENT(InventoryButtonUIView);
WF_COMPONENT(InventoryUIView);

}  // namespace wf
