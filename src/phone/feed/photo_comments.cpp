/*
 * Turns the emoticon counts of a post into a strip of five items that folds open and shut, and
 * floats a short text above the post. UpdateContainer filters, fills up and sorts the counts, and
 * the base view hands them to the items. A tap travels from an item's button through its
 * ClickedSignal to the container's ResponseClickedSignal. UpdateTotal depends on both the stored
 * responses and the open state, so it has to run again after either changes. The floating text
 * works on its own: Show restarts it from a remembered position.
 */
#include "phone/feed/photo_comments.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"

namespace wf {

namespace {

// Known emoticon ids run from 0 to 4. UpdateContainer and UpdateTotal both filter by this bound,
// which keeps the total in step with the faces in the strip.
constexpr int kEmoticons = 5;
/// How far each further face of a pile lies from the one before it.
constexpr Vec2 kPileStep{7.f, 5.f};

}  // namespace

WF_COMPONENT(PhotoCommentsItem);
WF_COMPONENT(PhotoCommentsContainer);
WF_COMPONENT(PhotoFeedResponseFeedbackUI);

void PhotoCommentsItem::Describe(Fields& f) {
    f("amountText", amountText);
    f("amountObject", amountObject);
    f("emoticonImage", emoticonImage);
    f("button", button);
    f("sprites", sprites);
    f("defaultColor", defaultColor);
    f("selectedColor", selectedColor);
}

void PhotoCommentsItem::Awake() {
    // Data() is read at the moment of the tap, so an item reused for a new count reports its
    // latest response.
    if (button) button->InstantClickSignal.AddListener(this, [this] { ClickedSignal.Invoke(Data().Response); });
}

// Can run again on an item already on screen, because two responses with the same emoticon id
// compare equal. The copies and the selection of the previous run are therefore dropped before
// anything new is shown.
void PhotoCommentsItem::UpdateView(const ShownResponse& shown) {
    BaseContainerItem::UpdateView(shown);
    const PhotoResponse& response = shown.Response;
    for (const Handle<SceneObject>& copy : images)
        if (copy) copy->Destroy();
    images.clear();
    selected = false;

    // Emoticon 0 takes sibling index 1, emoticon 4 takes index 5; index 0 is left to another child
    // of the parent.
    Object().SetSiblingIndex(response.EmoticonId + 1);
    if (emoticonImage && response.EmoticonId >= 0 && response.EmoticonId < static_cast<int>(sprites.size()))
        emoticonImage->SetSprite(sprites[response.EmoticonId].Shared());

    // Zero and negative amounts hide the number but keep the face, which can still be tapped to
    // give that emoticon.
    const bool counted = response.Amount > 0;
    if (amountObject) amountObject->SetActive(counted);
    if (counted && amountText) amountText->SetText(std::to_string(response.Amount));
    // An amount of 3 makes two copies, at 7,5 and 14,10 from the original face; 9 makes eight.
    // From 10 on there are no copies and the number alone tells the count.
    if (counted && response.Amount < MAX_SMILLIES && emoticonImage) {
        SceneObject& face = emoticonImage->Object();
        RectTransform* faceRect = RectTransform::Of(face);
        // Each copy lies a little behind and beside the one before, so that the pile reads as a count.
        for (int i = 1; i < response.Amount; ++i) {
            SceneObject& copy = face.Copy(face.Parent());
            // Index 0 puts the newest copy ahead of its siblings, so the original face comes after
            // its copies in the order.
            copy.SetSiblingIndex(0);
            if (RectTransform* rect = RectTransform::Of(copy); rect && faceRect)
                rect->SetAnchoredPosition(faceRect->AnchoredPosition() + kPileStep * static_cast<float>(i));
            images.emplace_back(&copy);
        }
    }
    // Back to the unselected colour, which is why MarkAsSelected has to come after this method.
    if (amountText) amountText->SetColor(defaultColor);
}

// Lasts until the next UpdateView, which clears both the flag and the colour.
void PhotoCommentsItem::MarkAsSelected() {
    selected = true;
    if (amountText) amountText->SetColor(selectedColor);
}

// Copies that are gone leave an empty handle and are not counted. An amount of 3 gives 1 + 2 = 3,
// while 0 and 12 both give 1.
int PhotoCommentsItem::FacesShown() const {
    return 1 + static_cast<int>(std::ranges::count_if(images, [](const Handle<SceneObject>& copy) { return copy; }));
}

void PhotoCommentsContainer::Describe(Fields& f) {
    BaseContainerView::Describe(f);
    f("totalObject", totalObject);
    f("totalText", totalText);
    f("toggleButton", toggleButton);
    f("layout", layout);
    f("canvasGroup", canvasGroup);
}

// Puts the view in the closed state that isVisible starts with, without an animation.
void PhotoCommentsContainer::Awake() {
    BaseContainerView::Awake();
    if (layout) layout->SetSpacing(SPACING_WHEN_INVISIBLE);
    if (canvasGroup) {
        // Alpha hides the strip but is not relied on to stop input: raycasts and interaction go
        // off too, so the hidden faces take no taps.
        canvasGroup->SetAlpha(0);
        canvasGroup->SetBlocksRaycasts(false);
        canvasGroup->SetInteractable(false);
    }
    if (toggleButton) toggleButton->InstantClickSignal.AddListener(this, &PhotoCommentsContainer::Toggle);
}

void PhotoCommentsContainer::OnDestroy() {
    if (toggleButton) toggleButton->InstantClickSignal.RemoveListeners(this);
    // The spacing tween calls back into this component, so it must not outlive it.
    spacingTween.Kill();
    alphaTween.Kill();
}

void PhotoCommentsContainer::UpdateContainer(const std::vector<PhotoResponse>& data, int selectedEmoticonId) {
    // Kept unfiltered, since Toggle has UpdateTotal count the responses again later.
    responses = data;
    std::vector<ShownResponse> all;
    // The first entry for an emoticon wins and unknown ids are dropped: with id 3 twice, amounts 2
    // and 9, and an id 7, only id 3 with amount 2 remains.
    for (const PhotoResponse& response : data) {
        const bool known = response.EmoticonId >= 0 && response.EmoticonId < kEmoticons;
        const bool repeated = std::ranges::any_of(
            all, [&](const ShownResponse& shown) { return shown.Response.EmoticonId == response.EmoticonId; });
        if (known && !repeated) all.push_back({response});
    }
    // Emoticons nobody gave get an amount of 0, so that the player can still choose them. They are
    // added at the end, hence the sort that follows.
    for (int id = 0; id < kEmoticons; ++id) {
        const bool present =
            std::ranges::any_of(all, [&](const ShownResponse& shown) { return shown.Response.EmoticonId == id; });
        if (!present) all.push_back({PhotoResponse{.EmoticonId = id, .Amount = 0}});
    }
    std::ranges::sort(all, {}, [](const ShownResponse& shown) { return shown.Response.EmoticonId; });
    UpdateTotal();
    BaseContainerView::UpdateContainer(all);
    // Marking comes after the items are updated, because UpdateView clears the selection. An id of
    // -1 matches no item and leaves the strip unmarked.
    if (const Ptr<PhotoCommentsItem> item = ItemFor(selectedEmoticonId)) item->MarkAsSelected();
}

Ptr<PhotoCommentsItem> PhotoCommentsContainer::ItemFor(int emoticonId) const {
    for (PhotoCommentsItem* item : ItemViews())
        if (item && item->Data().Response.EmoticonId == emoticonId) return item;
    return nullptr;
}

void PhotoCommentsContainer::OnItemViewAdded(PhotoCommentsItem& item) {
    // Passes the item's tap on, so that listeners need to know only the container and not items
    // that come and go.
    item.ClickedSignal.AddListener(this,
                                   [this](const PhotoResponse& response) { ResponseClickedSignal.Invoke(response); });
}

void PhotoCommentsContainer::OnItemViewDestroyed(PhotoCommentsItem& item) {
    item.ClickedSignal.RemoveListeners(this);
}

// Flips the state first, as the total, the input and both animations below follow the new value.
void PhotoCommentsContainer::Toggle() {
    isVisible = !isVisible;
    UpdateTotal();
    if (canvasGroup) {
        // Input switches at once rather than at the end of the fade, so faces that are already
        // closing take no more taps.
        canvasGroup->SetBlocksRaycasts(isVisible);
        canvasGroup->SetInteractable(isVisible);
    }
    // A quick second tap can arrive while the strip still moves. Both running tweens are ended so
    // that they do not pull against the new ones.
    spacingTween.Kill();
    alphaTween.Kill();
    if (layout) {
        // Starts from the present spacing, so a reversal halfway does not jump. OutBack goes a
        // little past the target before it settles.
        spacingTween = Tween::Float(this, layout->Spacing(), isVisible ? SPACING_WHEN_VISIBLE : SPACING_WHEN_INVISIBLE,
                                    kSpreadSeconds,
                                    {this,
                                     [this](float spacing) {
                                         if (layout) layout->SetSpacing(spacing);
                                     }})
                           .SetEase(Ease::OutBack);
    }
    // The fade takes 0.1 seconds and the spread 0.26, so on closing the faces have vanished before
    // they finish drawing together.
    if (canvasGroup) alphaTween = Tween::Alpha(canvasGroup.Get(), isVisible ? 1.f : 0.f, kFadeSeconds);
}

void PhotoCommentsContainer::UpdateTotal() {
    // Counted as the strip shows them: each known face once, and no count below none. A portal's counts may be
    // anything, so the sum is kept within what the text can say.
    std::int64_t sum = 0;
    std::vector<int> counted;
    for (const PhotoResponse& response : responses) {
        if (response.EmoticonId < 0 || response.EmoticonId >= kEmoticons ||
            std::ranges::find(counted, response.EmoticonId) != counted.end())
            continue;
        counted.push_back(response.EmoticonId);
        // With id 1 given as 4 and again as 6, id 2 as -3 and id 9 as 5, the sum is 4: the repeat
        // and the unknown id are skipped and the negative count adds nothing.
        sum += std::max(response.Amount, 0);
    }
    const int total = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    // The total stands in for the faces while the strip is closed, and a total of zero is not
    // shown at all.
    if (totalObject) totalObject->SetActive(total != 0 && !isVisible);
    if (totalText) totalText->SetText(std::to_string(total));
}

void PhotoFeedResponseFeedbackUI::Describe(Fields& f) {
    f("canvasGroup", canvasGroup);
    f("text", text);
}

// Show may run before Start and then moves the object. The flag keeps the first position, so later
// calls do not take a moved one for the start.
void PhotoFeedResponseFeedbackUI::RememberStart() {
    if (remembered) return;
    remembered = true;
    identityPosition = Object().LocalPosition();
}

void PhotoFeedResponseFeedbackUI::Start() {
    RememberStart();
    // If Show came before Start, the text is already in use and stays visible.
    if (!shown) Object().SetActive(false);
}

void PhotoFeedResponseFeedbackUI::OnDestroy() {
    Tween::KillAll(&Object());
    if (canvasGroup) Tween::KillAll(canvasGroup.Get());
}

void PhotoFeedResponseFeedbackUI::Show(const std::string& words, float x) {
    RememberStart();
    shown = true;
    if (text) text->SetText(words);
    Object().SetActive(true);
    if (canvasGroup) canvasGroup->SetAlpha(0);
    // The order matters: going back to the start first undoes an earlier rise, so the world y and
    // z read next belong to the starting height. Only x is then replaced.
    Object().SetLocalPosition(identityPosition);
    const Vec3 world = Object().Position();
    Object().SetPosition({x, world.y, world.z});

    // A Show during an earlier one starts over. The old tweens must go, or the earlier fade could
    // hide the new text too soon.
    Tween::KillAll(&Object());
    if (canvasGroup) Tween::KillAll(canvasGroup.Get());
    // The rise lasts 3.6 seconds, but fading in for 0.7, waiting 1.2 and fading out for 0.5 hides
    // the object after 2.4. OutExpo covers nearly the whole way early, so the cut is hardly seen.
    Tween::LocalMove(&Object(), Axis::Y, identityPosition.y + kRise, 3 * SHOW_TIME).SetEase(Ease::OutExpo);
    if (!canvasGroup) return;
    Tween::Alpha(canvasGroup.Get(), 1.f, 0.7f).OnComplete({this, [this] {
                                                               if (!canvasGroup) return;
                                                               Tween::Alpha(canvasGroup.Get(), 0.f, 0.5f)
                                                                   .SetDelay(SHOW_TIME)
                                                                   .OnComplete({this, [this] {
                                                                                    shown = false;
                                                                                    Object().SetActive(false);
                                                                                }});
                                                           }});
}

}  // namespace wf
