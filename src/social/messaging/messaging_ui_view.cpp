/*
 * Draws the messaging app and turns its clicks into signals. MessagingUIView copies hidden
 * templates for contacts, day dividers, bubbles and the typing notice, and each copy fills itself
 * from a MessageLog. The logs belong to the game state: the view holds a pointer to that list,
 * marks what it shows as seen and appends to it. currentSender decides whether contacts or a
 * conversation are on screen. A tapped answer goes from MessageItemUI through a callback to
 * OnReply, which collects a reward, opens the text field or dispatches the reply.
 */
#include <algorithm>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/core/resources.h"
#include "engine/core/utf8.h"
#include "engine/platform/device.h"
#include "engine/platform/keyboard.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/helpers/color_helper.h"
#include "framework/helpers/text_helper.h"
#include "framework/helpers/time_helpers.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/libraries/rewards_library.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/message_log.h"
#include "gamedata/save/game_state_model.h"
#include "social/messaging/messaging_helper.h"
#include "social/messaging/messaging_signals.h"
#include "social/messaging/messaging_ui.h"

namespace wf {

namespace {

// Counts entries of the whole list, whichever sender they belong to, so a single conversation
// usually shows fewer.
constexpr int kHistoryCount = 100;

/// A picture and the colour behind it, for one side of a conversation.
struct PictureEntry {
    // An empty entry, as returned when the library or sender is not found, means no picture on
    // white.
    std::shared_ptr<Sprite> Picture;
    Color Background = Color::White;
};

// Used to fade a tile's original colours: a channel of 0.2 blended with white's 1 becomes 0.6.
Color Halfway(Color from, Color to) {
    return Lerp(from, to, 0.5f);
}

/// One tile of a reward: a day of the daily strip, or a message's XP.
class MessageRewardItemUI : public Component {
public:
    void Describe(Fields& f) override {
        f("backgroundImage", backgroundImage);
        f("rewardImage", rewardImage);
        f("checkMark", checkMark);
        f("dayLabel", dayLabel);
        f("xpLabel", xpLabel);
        f("xpIcon", xpIcon);
    }

    // Claim finds the tiles of a daily strip by this number. -1 marks the single tile of an
    // ordinary message, which belongs to no day.
    int Day = -1;

    // Fills the tile and picks one of three looks: claimed (faded to white, with the check mark),
    // claimable now (enlarged to 1.2) or not yet reachable (background greyed). Claimed wins over
    // claimable. A day of -1 leaves the day label blank, and 0 XP hides the XP label.
    void Setup(int day, int xp, std::shared_ptr<Sprite> image, bool claimed, bool claimable) {
        // The colours have to be read before the first tint, since all later looks are mixed from
        // them.
        if (!colorsTaken) TakeColors();
        Day = day;
        if (dayLabel) dayLabel->SetText(day == -1 ? "" : std::to_string(day));
        if (xpLabel) {
            xpLabel->SetText(std::to_string(xp) + " XP");
            xpLabel->Object().SetActive(xp != 0);
        }
        if (rewardImage) {
            rewardImage->SetSprite(std::move(image));
            rewardImage->Object().SetActive(rewardImage->GetSprite() != nullptr);
        }
        // Experience has no picture of its own.
        if (xpIcon) xpIcon->SetActive(!rewardImage || !rewardImage->GetSprite());
        // Clears the tint, scale and check mark of an earlier Setup, so that the look chosen below
        // starts from the original state.
        Restore();
        if (claimed) {
            ShowClaimed();
        } else if (!claimable && backgroundImage) {
            // The grey takes the background's own alpha, so blending changes the colour but not
            // the transparency. A white channel of 1 becomes 0.8.
            backgroundImage->SetColor(Halfway(background, Color{0.6f, 0.6f, 0.6f, background.a}));
        }
        if (claimable && !claimed) Object().SetLocalScale({1.2f, 1.2f, 1});
    }

    // Mixes from the stored colours and not from those now on the tile, so calling it twice does
    // not fade the tile further. The scale goes back to 1 because a tile claimed while on screen
    // was enlarged before.
    void ShowClaimed() {
        if (!colorsTaken) TakeColors();
        if (checkMark) checkMark->SetActive(true);
        if (dayLabel) dayLabel->SetColor(Halfway(dayColor, Color::White));
        if (backgroundImage) backgroundImage->SetColor(Halfway(background, Color::White));
        if (rewardImage) rewardImage->SetColor(Halfway(imageColor, Color::White));
        if (xpLabel) xpLabel->SetColor(Halfway(xpColor, Color::White));
        Object().SetLocalScale({1, 1, 1});
    }

private:
    void TakeColors() {
        colorsTaken = true;
        if (backgroundImage) background = backgroundImage->GetColor();
        if (rewardImage) imageColor = rewardImage->GetColor();
        if (dayLabel) dayColor = dayLabel->GetColor();
        if (xpLabel) xpColor = xpLabel->GetColor();
    }

    void Restore() {
        if (checkMark) checkMark->SetActive(false);
        if (backgroundImage) backgroundImage->SetColor(background);
        if (rewardImage) rewardImage->SetColor(imageColor);
        if (dayLabel) dayLabel->SetColor(dayColor);
        if (xpLabel) xpLabel->SetColor(xpColor);
        Object().SetLocalScale({1, 1, 1});
    }

    Handle<Graphic> backgroundImage;
    Handle<Image> rewardImage;
    Handle<SceneObject> xpIcon;
    Handle<SceneObject> checkMark;
    Handle<Text> dayLabel;
    Handle<Text> xpLabel;
    // Guards TakeColors: a second reading after a tint would make the faded colours the new
    // originals.
    bool colorsTaken = false;
    // The tile's untinted colours. The defaults stay in place for parts that are not assigned.
    Color background = Color::White, imageColor = Color::White, dayColor = Color::Black, xpColor = Color::Black;
};

WF_COMPONENT(MessageRewardItemUI);

/// One bubble of a conversation, with the answers offered under it when it is the last.
class MessageItemUI : public Component {
public:
    using ReplyCallback = std::function<void(std::shared_ptr<MessageLog>, int option, int number)>;

    void Describe(Fields& f) override {
        f("profilePicture", profilePicture);
        f("pictureBackground", pictureBackground);
        f("messageText", messageText);
        f("rewardContainer", rewardContainer);
        f("rewardContent", rewardContent);
        f("rewardTemplate", rewardTemplate);
        f("optionsContainer", optionsContainer);
        f("replyButtonTemplate", replyButtonTemplate);
        f("canvasGroup", canvasGroup);
        f("normalReplyColor", normalReplyColor);
        f("claimReplyColor", claimReplyColor);
    }

    // The view compares this pointer with the game state's logs to tell which of them already have
    // a bubble.
    std::shared_ptr<MessageLog> Log;

    // Fills the bubble from its log, which must not be null. The callback is stored and runs
    // later, when one of the buttons made by ShowOptions is clicked.
    void Setup(const PictureEntry& picture, std::shared_ptr<MessageLog> log, ReplyCallback onReply) {
        Log = std::move(log);
        callback = std::move(onReply);
        if (profilePicture) profilePicture->SetSprite(picture.Picture);
        if (pictureBackground) pictureBackground->SetColor(picture.Background);
        const MessageHelper::LinkedText text = MessageHelper::ReplaceUrlTags(Log->LocalizedString.value_or(""));
        // Kept in a member because the tap listener below reads it long after the local text is
        // gone.
        link = text.Link;
        if (messageText) {
            // The player's own words are shown as typed; only the city's messages carry markup.
            messageText->SetRichText(!Log->FromPlayer);
            messageText->SetText(Log->FromPlayer ? Log->LocalizedString.value_or("") : text.Text);
        }
        // Only a message with a link answers a tap, so that a plain bubble does not seem to be pressed.
        if (const auto button = Object().GetComponent<AnimatedButton>()) {
            button->SetInteractable(!link.empty());
            if (!link.empty())
                button->ClickSignal.AddListener(this, [this] { Device::OpenUrl(MessageHelper::WebAddressOf(link)); });
        }
        ClearRewards();
        // Every reward shows as one tile, so that no message carries an empty reward row: experience with its amount,
        // a sticker or stencil with its own picture.
        if (Log->RewardType != wf::RewardType::NONE) {
            // The text's meaning depends on the reward type: an amount for XP, a picture's name
            // for a sticker or stencil. A missing value becomes an empty string, which gives 0 XP
            // or no picture.
            const std::string value = Log->Reward.value_or("");
            std::shared_ptr<Sprite> image;
            int xp = 0;
            if (Log->RewardType == wf::RewardType::XP) {
                const auto rewards = RewardsLibrary::Get();
                // XP borrows the picture of the first daily reward. If the library or that reward
                // is not there, the image stays empty and the tile shows its XP icon.
                const RewardModel* first = rewards ? rewards->GetDailyReward(1) : nullptr;
                if (first) image = first->StencilReward.Shared();
                xp = ParseAs<int>(value).value_or(0);
            } else if (const char* folder = Log->RewardType == wf::RewardType::STICKER   ? "Stickers/LockedStickers/"
                                            : Log->RewardType == wf::RewardType::STENCIL ? "StencilShapes/LockedShapes/"
                                                                                         : nullptr;
                       folder && !value.empty() && value.find_first_of("/\\.") == std::string::npos) {
                // The value must be a plain name inside the folder: one that is empty or holds a
                // slash, a backslash or a dot loads nothing.
                image = Resources::Load<Sprite>(folder + value);
            }
            // The tile has no day and counts as claimable, so it stands enlarged until the reward
            // is collected.
            AddReward(-1, xp, std::move(image), Log->CollectedReward, true);
        }
        if (rewardContainer) rewardContainer->SetActive(Log->RewardType != wf::RewardType::NONE);
    }

    // Builds one button for each option by copying the hidden template beside itself. Buttons from
    // an earlier call are destroyed first, so the method can run again on the same bubble, for
    // instance after its reward was collected.
    void ShowOptions(const std::vector<MessageReplyOption>& options) {
        ClearOptions();
        if (!optionsContainer || !replyButtonTemplate) return;
        optionsContainer->SetActive(true);
        SceneObject& original = replyButtonTemplate->Object();
        original.SetActive(false);
        // While a reward is still to be collected, the buttons wear the claim colour, and OnReply
        // treats a click on one of them as collecting.
        const bool claim = Log && Log->HasCollectableReward();
        // Gathered during the loop and passed to FitAlike at the end, which needs the labels of
        // all buttons together.
        std::vector<Handle<Text>> labels;
        for (size_t index = 0; index < options.size(); ++index) {
            SceneObject& copy = original.Copy(original.Parent());
            copy.SetActive(true);
            if (const auto label = copy.GetComponentInChildren<Text>()) {
                // Option texts are shown literally, without reading markup in them.
                label->SetRichText(false);
                label->SetText(options[index].Text);
                StartRoutine(TextComponentExtensions::EnforceMaxLines(Handle<Text>(&*label), 1));
                labels.emplace_back(&*label);
            }
            if (const auto face = copy.GetComponentInChildren<Image>())
                face->SetColor(claim ? claimReplyColor : normalReplyColor);
            // The place in the list and the answer's number are separate values: the second of
            // three options may carry number 5. Both are copied, since the click comes after the
            // options list has gone.
            const int option = static_cast<int>(index);
            const int number = options[index].Number;
            if (const auto button = copy.GetComponent<AnimatedButton>()) {
                button->ClickSignal.AddListener(this, [this, option, number] {
                    // Hidden before the callback runs, because collecting a reward leads to
                    // ShowOptions being called again, possibly on this bubble. Hiding afterwards
                    // would cover the new answers.
                    if (optionsContainer) optionsContainer->SetActive(false);
                    if (callback) callback(Log, option, number);
                });
            }
            // Besides allowing ClearOptions to remove the buttons, a filled list tells Awake that
            // answers have already been offered.
            buttons.emplace_back(&copy);
        }
        StartRoutine(TextComponentExtensions::FitAlike(std::move(labels)));
    }

    // Destroys the tiles and forgets them. A handle whose object is already gone is skipped.
    void ClearRewards() {
        for (const auto& tile : tiles)
            if (tile) tile->Object().Destroy();
        tiles.clear();
    }

    // Copies the tile template into rewardContent, or beside the template when no content object
    // is assigned. Without a template nothing is added, so callers need not check.
    void AddReward(int day, int xp, std::shared_ptr<Sprite> image, bool claimed, bool claimable) {
        if (!rewardTemplate) return;
        SceneObject* parent = rewardContent ? &*rewardContent : rewardTemplate->Object().Parent().Get();
        SceneObject& copy = rewardTemplate->Object().Copy(parent);
        copy.SetActive(true);
        auto& tile = *copy.GetComponent<MessageRewardItemUI>();
        tile.Setup(day, xp, std::move(image), claimed, claimable);
        tiles.emplace_back(&tile);
    }

    void ShowRewards() {
        if (rewardContainer) rewardContainer->SetActive(true);
    }

    // In a daily strip only the tile of the given day is marked. Any other message has a tile with
    // day -1, which would match no day, so there the number is ignored.
    void Claim(int day, bool daily) {
        for (const auto& tile : tiles)
            if (tile && (!daily || tile->Day == day)) tile->ShowClaimed();
    }

private:
    // A message that arrives while its conversation is open wakes only when its typing ends, after its answers were
    // offered: those stay.
    void Awake() override {
        if (replyButtonTemplate) replyButtonTemplate->Object().SetActive(false);
        if (rewardTemplate) rewardTemplate->Object().SetActive(false);
        if (optionsContainer && buttons.empty()) optionsContainer->SetActive(false);
    }

    void ClearOptions() {
        for (const auto& button : buttons)
            if (button) button->Destroy();
        buttons.clear();
    }

    Handle<Image> profilePicture;
    Handle<Graphic> pictureBackground;
    Handle<Text> messageText;
    Handle<SceneObject> rewardContainer;
    Handle<SceneObject> rewardContent;
    Handle<MessageRewardItemUI> rewardTemplate;
    Handle<SceneObject> optionsContainer;
    Handle<AnimatedButton> replyButtonTemplate;
    Handle<CanvasGroup> canvasGroup;
    Color normalReplyColor = Color::White;
    Color claimReplyColor = Color::White;

    ReplyCallback callback;
    std::string link;
    std::vector<Handle<SceneObject>> buttons;
    std::vector<Handle<MessageRewardItemUI>> tiles;
};

WF_COMPONENT(MessageItemUI);

/// A sender in the contact list, with a mark while a message waits for the player.
class ContactItemUI : public Component {
public:
    void Describe(Fields& f) override {
        f("newMessageIndicator", newMessageIndicator);
        f("picture", picture);
        f("button", button);
        f("nameLabel", nameLabel);
        f("textLabel", textLabel);
    }

    int Sender = -1;
    // Public so that the view can attach its click listener once, when it creates the contact.
    // Setup runs many times on the same contact and must not add listeners.
    Handle<AnimatedButton> button;

    // Shows the sender as this one log leaves them. ShowContacts calls it for the sender's
    // received logs in list order, so the last call decides whether the contact is marked as
    // waiting.
    void Setup(int sender, const MessageLog& log, const GameStateModel& gameState, const LocalizationModel& loc) {
        Sender = sender;
        const auto interface = InterfaceLibrary::Get();
        const MessengerSenderInfo* info = interface ? interface->GetSenderInfo(sender) : nullptr;
        // A character the player has not met yet keeps name and title hidden and shows the unknown
        // picture. A sender without library info also gets the unknown name, but the picture is
        // left as it is.
        const bool met = gameState.HasMetGuardian(sender);
        if (picture && info)
            picture->SetSprite(met ? info->MessagingPicture.Shared() : info->MessagingPictureUnknown.Shared());
        if (nameLabel) {
            nameLabel->SetText(
                met && info ? FillPlaceholders("{0} - {1}", {loc.GetText(info->NameKey), loc.GetText(info->TitleKey)})
                            : loc.GetText("name-unknown"));
        }
        // One value drives both the text line and the indicator, so the two cannot disagree.
        const bool waiting = log.HasReplyAction();
        if (textLabel) {
            textLabel->Object().SetActive(waiting);
            textLabel->SetText(loc.GetText("messaging-notification-title"));
            StartRoutine(TextComponentExtensions::EnforceMaxLines(Handle<Text>(&*textLabel), 2));
        }
        if (newMessageIndicator) newMessageIndicator->SetPoppedIn(waiting, false);
    }

private:
    Handle<AnimatedPanel> newMessageIndicator;
    Handle<Image> picture;
    Handle<Text> nameLabel;
    Handle<Text> textLabel;
};

WF_COMPONENT(ContactItemUI);

// Gives AddDivider access to the label of a copied divider, which it fills with a date or the word
// for today.
class MessageDividerUI : public Component {
public:
    void Describe(Fields& f) override { f("label", label); }

    Handle<Text> label;
};

WF_COMPONENT(MessageDividerUI);

/// "… is writing", with its dots going round, or a quiet "… is away".
class TypingNotificationUI : public Component {
public:
    void Describe(Fields& f) override {
        f("label", label);
        f("background", background);
        f("onlineColor", onlineColor);
        f("offlineColor", offlineColor);
    }

    // Can be called again on the same bubble to switch between writing and away.
    void Setup(std::string value, bool online) {
        text = std::move(value);
        if (background) background->SetColor(online ? onlineColor : offlineColor);
        // A Dots routine still running from an earlier Setup would go on overwriting the label
        // every 0.3 seconds.
        StopAllRoutines();
        if (!label) return;
        // The dots are coloured by markup inside the text, so the label has to read it.
        label->SetRichText(true);
        if (online)
            StartRoutine(Dots());
        else
            label->SetText(text);
    }

private:
    // Runs until the routine is stopped. step goes -1, 0, 1, 2 and back to -1, showing none, one,
    // two and three dots, so a full round takes 4 x 0.3 = 1.2 seconds.
    Routine Dots() {
        for (int step = -1;; step = step == 2 ? -1 : step + 1) {
            const Color color = label->GetColor();
            std::string line = text + " ";
            for (int dot = 0; dot < 3; ++dot) {
                // Dots not yet due are drawn with alpha 0 and not left out, so the line keeps its
                // width and the words do not shift.
                const Color shown = dot <= step ? color : Color{color.r, color.g, color.b, 0};
                line += "<color=" + ColorHelper::ColorToHexWithAlpha(shown) + ">.</color>";
            }
            label->SetText(line);
            co_await WaitForSeconds(0.3f);
        }
    }

    Handle<Text> label;
    Handle<Graphic> background;
    Color onlineColor = Color::White;
    Color offlineColor = Color::White;
    // Stored as a member because Dots builds its line from it again on each pass.
    std::string text;
};

WF_COMPONENT(TypingNotificationUI);

// The screen that the messaging commands reach through uiRef. It expects SetMessages before the
// contacts or a conversation are shown; until then its list counts as empty.
class MessagingUIView : public View, public IMessagingUI {
public:
    void Describe(Fields& f) override {
        f("contactTemplate", contactTemplate);
        f("incomingTemplate", incomingTemplate);
        f("outgoingTemplate", outgoingTemplate);
        f("dividerTemplate", dividerTemplate);
        f("typingTemplate", typingTemplate);
        f("animatedPanel", animatedPanel);
        f("closeButton", closeButton);
        f("backButton", backButton);
        f("sendButton", sendButton);
        f("scrollView", scrollView);
        f("contentParent", contentParent);
        f("headerText", headerText);
        f("answerContainer", answerContainer);
        f("answerInput", answerInput);
    }

    void Awake() override {
        if (answerContainer) answerContainer->SetActive(false);
        // The templates stay inactive for good and serve just as sources. Their copies start
        // inactive too, and whoever makes a copy decides when it appears.
        for (const Handle<SceneObject>* item :
             {&contactTemplate, &incomingTemplate, &outgoingTemplate, &dividerTemplate, &typingTemplate})
            if (*item) (*item)->SetActive(false);
    }

    void Initialize() override {
        // From here on the commands can find the view; Dispose takes the reference back.
        uiRef->Set(this);
        if (closeButton) Listen(closeButton->ClickSignal, this, [this] { closeEvent->Dispatch(); });
        if (backButton) Listen(backButton->ClickSignal, this, [this] { ShowContacts(); });
        if (sendButton) Listen(sendButton->ClickSignal, this, [this] { SendTypedAnswer(); });
    }

    // Searches from the newest bubble backwards, passing over destroyed ones. On the contacts page
    // there are no bubbles and the result is null.
    std::shared_ptr<MessageLog> GetLastMessageLog() const override {
        for (auto item = messageItems.rbegin(); item != messageItems.rend(); ++item)
            if (*item) return (*item)->Log;
        return nullptr;
    }

    int CurrentSender() const override { return currentSender; }

    // Borrowed, not owned: the vector must outlive the view or be replaced by another call.
    void SetMessages(std::vector<std::shared_ptr<MessageLog>>* value) override { messages = value; }

    // Serves as the first page and as the way back from a conversation. It removes the bubbles and
    // dividers but keeps the contact items, which ShowMessages merely hid, and fills them again
    // with the current state.
    void ShowContacts() override {
        HideAnswer();
        currentSender = -1;
        DestroyBubble();
        if (headerText) headerText->SetText(Localization().GetText("phone-app-messaging"));
        if (backButton) backButton->Object().SetActive(false);
        DestroyAll(dividers);
        DestroyAll(messageItems);

        // Later entries of a sender call Setup on the same contact again. If one was answered and
        // a newer one waits, the contact ends up marked.
        for (const auto& log : Messages()) {
            if (!log || !log->IsReceived()) continue;
            auto contact =
                std::ranges::find_if(contacts, [&](const auto& each) { return each && each->Sender == log->Sender; });
            if (contact == contacts.end()) {
                SceneObject& copy = contactTemplate->Copy(contactTemplate->Parent());
                auto& item = *copy.GetComponent<ContactItemUI>();
                // Copied into the listener, because the log reference belongs to this loop and
                // will not exist when the click comes.
                const int sender = log->Sender;
                if (item.button)
                    Listen(item.button->ClickSignal, this, [this, sender] { contactEvent->Dispatch(sender); });
                // Adding to the vector can move its storage and leave the search result dangling,
                // so the iterator is taken anew right after.
                contacts.emplace_back(&item);
                contact = contacts.end() - 1;
            }
            (*contact)->Object().SetActive(true);
            (*contact)->Setup(log->Sender, *log, GameState(), Localization());
        }
        // Contacts open at position 1, conversations at 0, the end where new bubbles are added.
        // HideAnswer has already requested 0 through LiftListBy, so this request has to follow it.
        ScrollLater(1);
    }

    // Changes just the stored list. The bubble appears when ShowNewMessages next runs and finds a
    // log without one.
    void AddMessageLog(std::shared_ptr<MessageLog> log) override {
        if (messages) messages->push_back(std::move(log));
    }

    // Rebuilds the strip on the newest daily bubble. Without such a bubble, as on the contacts
    // page or in a conversation with no daily message, it does nothing.
    void ShowDailyRewardMessage(int currentDay, int specialDay, std::shared_ptr<Sprite> specialReward) override {
        Ptr<MessageItemUI> item;
        for (auto each = messageItems.rbegin(); each != messageItems.rend() && !item; ++each)
            if (*each && (*each)->Log && (*each)->Log->Type == MessageType::DAILY) item = &**each;
        if (!item) return;
        // The bubble's own Setup may have made a tile for its reward, and an earlier call may have
        // made a whole strip; both must go before the five days are added.
        item->ClearRewards();
        const auto rewards = RewardsLibrary::Get();
        const bool hasReward = item->Log->RewardType != wf::RewardType::NONE;
        for (int i = 0; i < 5; ++i) {
            // The strip ends on the special day: with specialDay 10 the tiles are days 6, 7, 8, 9
            // and 10.
            const int day = specialDay - 4 + i;
            std::shared_ptr<Sprite> image;
            int xp = 0;
            // The fifth tile takes the picture handed in and shows no XP. The other four use daily
            // rewards 1 to 4, chosen by their place in the strip and not by the day's number.
            if (i == 4) {
                image = specialReward;
            } else if (const RewardModel* reward = rewards ? rewards->GetDailyReward(i + 1) : nullptr) {
                image = reward->StencilReward.Shared();
                xp = std::max(0, reward->XPReward);
            }
            // With currentDay 8 in a strip from 6 to 10, days 6 and 7 are claimed, and day 8 is
            // claimed once the message's reward is collected. If the message carries no reward,
            // day 8 counts as claimed at once.
            const bool claimed =
                hasReward ? day < currentDay || (day == currentDay && item->Log->CollectedReward) : day <= currentDay;
            item->AddReward(day, xp, std::move(image), claimed, day == currentDay);
        }
        item->ShowRewards();
    }

    void ClaimReward(int day) override {
        for (const auto& item : messageItems)
            if (item && item->Log) item->Claim(day, item->Log->Type == MessageType::DAILY);
    }

    // Adds the conversation's bubbles without removing old ones, so ShowContacts must have cleared
    // the page before. Unlike in ShowNewMessages, incoming bubbles appear immediately, with no
    // typing notice.
    void ShowMessages(int sender, int playerPicture) override {
        currentSender = sender;
        const auto interface = InterfaceLibrary::Get();
        const MessengerSenderInfo* info = interface ? interface->GetSenderInfo(sender) : nullptr;
        const bool met = GameState().HasMetGuardian(sender);
        if (headerText)
            headerText->SetText(met && info ? Localization().GetText(info->NameKey)
                                            : Localization().GetText("name-unknown"));
        if (backButton) backButton->Object().SetActive(true);
        for (const auto& contact : contacts)
            if (contact) contact->Object().SetActive(false);

        const auto& all = Messages();
        // The conversation opens on the recent past, but always reaches back to the sender's last message: one that
        // waits for an answer would otherwise hold the sender back for good.
        size_t start = all.size() > kHistoryCount ? all.size() - kHistoryCount : 0;
        // Walks back to the sender's newest received entry. With 250 entries start is 150: a
        // newest entry at 90 moves it to 90, one at 200 leaves it. The test runs before the
        // decrement, so the unsigned index stops correctly at 0 and an empty list is never read.
        for (size_t index = all.size(); index-- > 0;) {
            const auto& log = all[index];
            if (log && log->Sender == sender && log->IsReceived()) {
                start = std::min(start, index);
                break;
            }
        }
        // Unix time 0 lies on a day no real message shares, so the first bubble gets a divider
        // above it.
        int64_t previous = 0;
        for (size_t index = start; index < all.size(); ++index) {
            const auto& log = all[index];
            // Sender names the conversation, so the player's own answers carry it as well.
            // FromPlayer then decides on which side the bubble stands.
            if (!log || log->Sender != sender || !log->IsReceived()) continue;
            if (!SameDay(previous, log->Date)) AddDivider(log->Date);
            auto& item = CreateItem(log, log->FromPlayer ? PlayerPicture(playerPicture) : SenderPicture(sender, !met));
            item.Object().SetActive(true);
            // Opening the conversation is what marks its shown messages as seen, in the very logs
            // that the game state saves.
            log->IsSeen = true;
            previous = log->Date;
        }
        ScrollLater(0);
    }

    // Takes the last bubble even if it is still hidden behind a typing notice. Its options are
    // then ready when it appears.
    void ShowReplyOptionsOnLastMessage(const std::vector<MessageReplyOption>& options) override {
        for (auto item = messageItems.rbegin(); item != messageItems.rend(); ++item)
            if (*item) return (*item)->ShowOptions(options);
    }

    void ShowNewMessages(int playerPicture) override {
        // With no conversation open, the news belongs in the contact list, which is rebuilt so
        // that marks and new senders show.
        if (currentSender == -1) return ShowContacts();
        for (const auto& log : Messages()) {
            if (!log || log->Sender != currentSender) continue;
            // Compares pointers, not texts: two messages with the same words each get a bubble,
            // while calling the method twice adds nothing twice.
            if (std::ranges::any_of(messageItems, [&](const auto& item) { return item && item->Log == log; })) continue;
            log->IsSeen = true;
            // Read before CreateItem, after which the new log itself would be the last one and no
            // divider would ever be added.
            const auto last = GetLastMessageLog();
            if (!last || !SameDay(last->Date, log->Date)) AddDivider(log->Date);
            if (!log->FromPlayer) {
                // 0.025 seconds for each UTF-16 unit: 40 units take 1 second, 4 or fewer take the
                // minimum of 0.1, and 160 or more take the maximum of 4.
                const float seconds = std::clamp(
                    static_cast<float>(Utf8::Utf16Length(log->LocalizedString.value_or(""))) * 0.025f, 0.1f, 4.0f);
                StartRoutine(Typing(seconds));
            }
            // An incoming bubble is left inactive here; Typing wakes it when its wait is over. The
            // player's own is activated below without delay.
            auto& item = CreateItem(
                log, log->FromPlayer ? PlayerPicture(playerPicture)
                                     : SenderPicture(currentSender, !GameState().HasMetGuardian(currentSender)));
            if (log->FromPlayer) {
                item.Object().SetActive(true);
                Tween::PunchScale(&item.Object(), {0.1f, 0.1f, 0.1f}, 1.f, 5, 0.25f).SetDelay(0.25f);
                ScrollLater(0);
            }
        }
    }

    // Remembers which message is being answered and opens the field empty, with the keyboard on
    // it. The answer leaves through SendTypedAnswer.
    void ShowCustomReplyTextfield(std::shared_ptr<MessageLog> log) override {
        typedFor = std::move(log);
        if (answerContainer) {
            answerContainer->SetActive(true);
            if (const auto answer = answerContainer->GetComponent<RectTransform>()) LiftListBy(answer->SizeDelta().y);
        }
        if (answerInput) {
            answerInput->SetText("");
            answerInput->BeginEdit();
        }
    }

    void ShowSenderOfflineNotification() override {
        // The notice names the person in the header, which makes sense just inside a conversation.
        if (currentSender == -1) return;
        DestroyBubble();
        auto& bubble = CreateBubble();
        bubble.Setup(FillPlaceholders(Localization().GetText("phone-messaging-offline"), {HeaderText()}), false);
        ScrollLater(0);
    }

    void PopoutAndDestroy() override {
        ViewHelper::RemoveViewComponent(*this);
        if (animatedPanel)
            animatedPanel->PopOut(true);
        else
            Object().Destroy();
    }

private:
    void Dispose() override {
        // Clears the reference only while it still points here, so a newer view that has
        // registered itself in the meantime is not unhooked.
        if (uiRef->Get() == this) uiRef->Set(nullptr);
    }

    const std::vector<std::shared_ptr<MessageLog>>& Messages() const {
        // The method returns a reference, so the empty list has to outlive the call.
        static const std::vector<std::shared_ptr<MessageLog>> none;
        return messages ? *messages : none;
    }

    // Expects the game state to be set already; there is no fallback.
    GameStateModel& GameState() const { return *gameStateRef->Get(); }
    const LocalizationModel& Localization() const { return *localizationRef->Get(); }
    std::string HeaderText() const { return headerText ? headerText->GetText() : ""; }

    // Compares calendar days, not distance: 23:59 and 00:01 two minutes later are different days,
    // 00:01 and 23:59 of one date are the same.
    static bool SameDay(int64_t a, int64_t b) {
        using namespace std::chrono;
        return floor<days>(DateTimeHelper::FromUnixTime(a)) == floor<days>(DateTimeHelper::FromUnixTime(b));
    }

    PictureEntry PlayerPicture(int index) const {
        const auto interface = InterfaceLibrary::Get();
        if (!interface) return {};
        const ProfilePictureInfo info = interface->GetPlayerProfilePictureInfo(index);
        return {info.Picture.Shared(), info.Color};
    }

    PictureEntry SenderPicture(int sender, bool unknown) const {
        const auto interface = InterfaceLibrary::Get();
        const MessengerSenderInfo* info = interface ? interface->GetSenderInfo(sender) : nullptr;
        if (!info) return {};
        return {unknown ? info->MessagingPictureUnknown.Shared() : info->MessagingPicture.Shared(), Color::White};
    }

    // Makes a bubble on the log's side and adds it at the end of messageItems, whose order the
    // searches for the last bubble rely on. The copy stays inactive until the caller, or Typing,
    // shows it. The log must not be null.
    MessageItemUI& CreateItem(const std::shared_ptr<MessageLog>& log, const PictureEntry& picture) {
        const Handle<SceneObject>& source = log->FromPlayer ? outgoingTemplate : incomingTemplate;
        SceneObject& copy = source->Copy(&*contentParent);
        auto& item = *copy.GetComponent<MessageItemUI>();
        item.Setup(picture, log, [this](std::shared_ptr<MessageLog> answered, int option, int number) {
            OnReply(std::move(answered), option, number);
        });
        messageItems.emplace_back(&item);
        return item;
    }

    void AddDivider(int64_t date) {
        SceneObject& copy = dividerTemplate->Copy(&*contentParent);
        copy.SetActive(true);
        auto& divider = *copy.GetComponent<MessageDividerUI>();
        const DateTime when = DateTimeHelper::FromUnixTime(date);
        // Today is taken from the local clock, so the log's date is read as local time too.
        const bool today = SameDay(date, DateTimeHelper::ToUnixTime(Clock::LocalNow()));
        if (divider.label)
            divider.label->SetText(today ? Localization().GetText("phone-messaging-today")
                                         : MessageHelper::LongDate(Localization(), when));
        dividers.emplace_back(&divider);
    }

    // Overwrites currentBubble without destroying what it pointed to, so callers run DestroyBubble
    // first.
    TypingNotificationUI& CreateBubble() {
        SceneObject& copy = typingTemplate->Copy(&*contentParent);
        copy.SetActive(true);
        auto& bubble = *copy.GetComponent<TypingNotificationUI>();
        currentBubble = &bubble;
        return bubble;
    }

    // Does nothing when no notice is on screen, so it can be called at any moment.
    void DestroyBubble() {
        if (currentBubble) currentBubble->Object().Destroy();
        currentBubble = {};
    }

    Routine Typing(float seconds) {
        // The notice that the sender was away gives way to their writing.
        DestroyBubble();
        auto& bubble = CreateBubble();
        bubble.Setup(FillPlaceholders(Localization().GetText("phone-messaging-typing"), {HeaderText()}), true);
        ScrollLater(0);
        // The player may leave during this wait. ShowContacts has then emptied messageItems, and
        // the loop below finds no bubble to wake.
        co_await WaitForSeconds(seconds);
        DestroyBubble();
        for (auto item = messageItems.rbegin(); item != messageItems.rend(); ++item) {
            if (!*item) continue;
            (*item)->Object().SetActive(true);
            break;
        }
        ScrollLater(0);
    }

    // An uncollected reward comes before anything else, whichever option was clicked. Once it is
    // collected, a later click either opens the text field, if the message asks for writing, or
    // sends the chosen option.
    void OnReply(std::shared_ptr<MessageLog> log, int option, int number) {
        if (!log) return;
        if (log->HasCollectableReward()) return collectEvent->Dispatch(log);
        if (log->ReplyType == Reply::WRITING) return ShowCustomReplyTextfield(std::move(log));
        replyEvent->Dispatch(MessageReply{.Log = log, .Custom = false, .Option = option, .Random = number});
    }

    void SendTypedAnswer() {
        // The text is read before HideAnswer ends the editing.
        const std::string answer = answerInput ? answerInput->GetText() : "";
        HideAnswer();
        if (!typedFor) return;
        // exchange empties typedFor as it hands the log over, so a second press of the button
        // finds no message and sends nothing.
        replyEvent->Dispatch(MessageReply{.Log = std::exchange(typedFor, nullptr), .Custom = true, .Answer = answer});
    }

    // Leaves typedFor alone, because SendTypedAnswer still needs it after this call.
    void HideAnswer() {
        if (answerContainer) answerContainer->SetActive(false);
        if (answerInput) answerInput->EndEdit();
        LiftListBy(0);
    }

    /// The list ends above the answer field while it is open, so that the question stays in sight.
    void LiftListBy(float height) {
        const auto list = scrollView ? scrollView->Object().GetComponent<RectTransform>() : nullptr;
        if (!list) return;
        // The original edge is stored once and each lift is counted from it. With an edge of 80
        // and a field 120 high the list ends at 200, and a height of 0 brings it back to 80;
        // counting from the current edge would add up.
        if (!listBottom) listBottom = list->OffsetMin().y;
        list->SetOffsets({list->OffsetMin().x, *listBottom + height}, list->OffsetMax());
        ScrollLater(0);
    }

    template <class T>
    static void DestroyAll(std::vector<Handle<T>>& items) {
        // The handle may outlive its object, so it is tested before use. The list is emptied
        // afterwards, so that no search meets the destroyed items.
        for (const auto& item : items)
            if (item) item->Object().Destroy();
        items.clear();
    }

    void ScrollLater(float position) { StartRoutine(Scroll(position)); }

    Routine Scroll(float position) {
        // Bubbles added or removed in this frame change the content's height; the position is set
        // a frame later so that it applies to the new height.
        co_await NextFrame();
        if (scrollView) scrollView->SetVerticalNormalizedPosition(position);
    }

    Inject<Ref<IMessagingUI>> uiRef{this, "uiRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<MessagingCloseButtonClickEvent> closeEvent{this, "closeEvent"};
    Inject<ContactItemClickedEvent> contactEvent{this, "contactEvent"};
    Inject<MessageItemReplyClickedEvent> replyEvent{this, "replyEvent"};
    Inject<CollectMessageRewardClickedEvent> collectEvent{this, "collectEvent"};

    Handle<SceneObject> contactTemplate;
    Handle<SceneObject> incomingTemplate;
    Handle<SceneObject> outgoingTemplate;
    Handle<SceneObject> dividerTemplate;
    Handle<SceneObject> typingTemplate;
    Handle<AnimatedPanel> animatedPanel;
    Handle<AnimatedButton> closeButton;
    Handle<AnimatedButton> backButton;
    Handle<AnimatedButton> sendButton;
    Handle<ScrollView> scrollView;
    Handle<SceneObject> contentParent;
    Handle<Text> headerText;
    Handle<SceneObject> answerContainer;
    Handle<TextField> answerInput;

    // -1 while the contacts are shown. Sender 0 is a real conversation, so 0 cannot stand for
    // none.
    int currentSender = -1;
    std::vector<std::shared_ptr<MessageLog>>* messages = nullptr;
    // The message that the open text field answers, or null when none is waiting for typed words.
    std::shared_ptr<MessageLog> typedFor;
    // Kept for the life of the view and reused, one item for each sender.
    std::vector<Handle<ContactItemUI>> contacts;
    std::vector<Handle<MessageItemUI>> messageItems;
    std::vector<Handle<MessageDividerUI>> dividers;
    Handle<TypingNotificationUI> currentBubble;
    // Empty until the list is first lifted or reset, then the lower edge it had at that moment.
    std::optional<float> listBottom;
};

WF_COMPONENT(MessagingUIView);

}  // namespace

}  // namespace wf
