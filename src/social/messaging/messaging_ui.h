#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ui_view.h"

namespace wf {

class Sprite;
struct MessageLog;

/// An answer offered under the last message: its words and the number of the answer they stand for.
struct MessageReplyOption {
    std::string Text;
    int Number = 0;
};

/// The messaging app: the contacts, one conversation at a time, and the answers under its last message.
class IMessagingUI : public virtual IUIView {
public:
    /// The message of the last bubble on screen, or none.
    virtual std::shared_ptr<MessageLog> GetLastMessageLog() const = 0;
    /// The conversation on screen; -1 for the contacts.
    virtual int CurrentSender() const = 0;
    /// The very list of the game state: what is added to it is saved.
    virtual void SetMessages(std::vector<std::shared_ptr<MessageLog>>* messages) = 0;
    virtual void ShowContacts() = 0;
    virtual void AddMessageLog(std::shared_ptr<MessageLog> log) = 0;
    /// The five days of the daily reward on the last daily message.
    virtual void ShowDailyRewardMessage(int currentDay, int specialDay, std::shared_ptr<Sprite> specialReward) = 0;
    virtual void ClaimReward(int day) = 0;
    virtual void ShowMessages(int sender, int playerPicture) = 0;
    virtual void ShowReplyOptionsOnLastMessage(const std::vector<MessageReplyOption>& options) = 0;
    /// What arrived in the open conversation, each incoming message after its typing bubble.
    virtual void ShowNewMessages(int playerPicture) = 0;
    /// Opens the field for the player's own words in answer to the message.
    virtual void ShowCustomReplyTextfield(std::shared_ptr<MessageLog> log) = 0;
    virtual void ShowSenderOfflineNotification() = 0;

protected:
    ~IMessagingUI() = default;
};

/// The HUD's preview of the first unseen message, which opens the app.
class IMessagingWidget : public virtual IView {
public:
    virtual void DisplayMessage(std::shared_ptr<MessageLog> log) = 0;
    virtual void HideWidget() = 0;

protected:
    ~IMessagingWidget() = default;
};

}  // namespace wf
