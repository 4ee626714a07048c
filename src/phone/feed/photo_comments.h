#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "framework/ui/base_container_view.h"
#include "phone/photos/photo_post.h"

namespace wf {

class AnimatedButton;
class CanvasGroup;
class HorizontalLayout;
class Image;
class SceneObject;
class Sprite;
class Text;

/// One emoticon of the strip as it is shown. Two are the same item when they are the same emoticon, so that a new
/// count reuses the item on screen.
struct ShownResponse {
    PhotoResponse Response;

    bool operator==(const ShownResponse& other) const { return Response.EmoticonId == other.Response.EmoticonId; }
};

/// One emoticon under a post, with how many players gave it: up to nine faces in a little pile, from ten on one face
/// with the number.
class PhotoCommentsItem : public BaseContainerItem<ShownResponse> {
public:
    static constexpr int MAX_SMILLIES = 10;

    void Describe(Fields& f) override;

    void UpdateView(const ShownResponse& shown) override;
    void MarkAsSelected();

    /// The faces shown for the amount, the emoticon image itself included.
    int FacesShown() const;
    bool IsSelected() const { return selected; }

    Event<PhotoResponse> ClickedSignal;

private:
    void Awake() override;

    Handle<Text> amountText;
    Handle<SceneObject> amountObject;
    Handle<Image> emoticonImage;
    Handle<AnimatedButton> button;
    std::vector<Asset<Sprite>> sprites;
    Color defaultColor{0.13f, 0.13f, 0.23f, 1};
    Color selectedColor{1, 0.36f, 0.36f, 1};

    std::vector<Handle<SceneObject>> images;
    bool selected = false;
};

/// The emoticons under a post. Closed, it is a button with the total beside it; open, the five faces fan out beside it.
class PhotoCommentsContainer : public BaseContainerView<PhotoCommentsItem, ShownResponse> {
public:
    static constexpr float SPACING_WHEN_VISIBLE = 27;
    static constexpr float SPACING_WHEN_INVISIBLE = -100;
    static constexpr float kSpreadSeconds = 0.26f;
    static constexpr float kFadeSeconds = 0.1f;

    void Describe(Fields& f) override;

    /// Always all five emoticons, in order; `selectedEmoticonId` (0 to 4) is the player's own, -1 for none.
    void UpdateContainer(const std::vector<PhotoResponse>& data, int selectedEmoticonId);
    using BaseContainerView::UpdateContainer;

    bool IsOpen() const { return isVisible; }
    /// Null when no item shows that emoticon.
    Ptr<PhotoCommentsItem> ItemFor(int emoticonId) const;

    Event<PhotoResponse> ResponseClickedSignal;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnItemViewAdded(PhotoCommentsItem& item) override;
    void OnItemViewDestroyed(PhotoCommentsItem& item) override;

    void Toggle();
    void UpdateTotal();

    Handle<SceneObject> totalObject;
    Handle<Text> totalText;
    Handle<AnimatedButton> toggleButton;
    Handle<HorizontalLayout> layout;
    Handle<CanvasGroup> canvasGroup;

    std::vector<PhotoResponse> responses;
    bool isVisible = false;
    Tween spacingTween;
    Tween alphaTween;
};

/// The name of the player's emoticon, rising and fading above the post.
class PhotoFeedResponseFeedbackUI : public Component {
public:
    static constexpr float SHOW_TIME = 1.2f;
    static constexpr float kRise = 150;

    void Describe(Fields& f) override;

    /// At the world x of the emoticon, at the height where it started.
    void Show(const std::string& text, float x);

private:
    void Start() override;
    void OnDestroy() override;
    void RememberStart();

    Handle<CanvasGroup> canvasGroup;
    Handle<Text> text;
    Vec3 identityPosition{0.f};
    bool remembered = false;
    bool shown = false;
};

}  // namespace wf
