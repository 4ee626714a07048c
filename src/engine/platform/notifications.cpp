/*
 * Does the work of a system notification service with a list saved to a file. Schedule adds an
 * entry with its due time, and Update, which has to be called regularly, marks a due entry as
 * delivered and raises Received. Delivered entries stay in the list until RemoveDelivered. The
 * list is loaded once, by whichever call needs it first, and written whole after each change.
 */
#include "engine/platform/notifications.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/iso_time.h"
#include "engine/net/json.h"
#include "engine/platform/service_record.h"

namespace wf {
namespace {

struct Entry {
    Notification Content;
    IsoTime Due;
    bool IsDelivered = false;

    void Describe(Fields& f) {
        f("id", Content.Id);
        f("title", Content.Title);
        f("body", Content.Body);
        f("due", Due);
        f("delivered", IsDelivered);
    }
};

Path ListFile() {
    return RecordsFolder() / "notifications.json";
}

class DesktopNotifications : public INotifications {
public:
    bool IsAvailable() const override { return true; }
    bool IsAuthorized() const override { return true; }
    void RequestPermission(Callback<bool> onAnswer) override { onAnswer.Fire(true); }

    void Schedule(const Notification& notification, double seconds, Callback<bool> onDone) override {
        // Rounded up to whole seconds so that nothing is due early: 2.1 becomes 3, while 0 or less
        // is due by the next Update.
        const auto delay = std::chrono::ceil<std::chrono::seconds>(std::chrono::duration<double>(seconds));
        Entries().push_back({notification, {Clock::UtcNow() + delay}});
        const bool saved = Save();
        // Takes back the entry just added, so that a reminder reported as not scheduled does not
        // fire later in this run.
        if (!saved) Entries().pop_back();
        onDone.Fire(saved);
    }

    // Removes every pending entry with this id, duplicates included; delivered ones stay.
    void Cancel(const std::string& id) override {
        Remove([&](const Entry& entry) { return !entry.IsDelivered && entry.Content.Id == id; });
    }

    void GetScheduled(Callback<std::vector<Notification>> onDone) override {
        std::vector<Notification> scheduled;
        for (const Entry& entry : Entries()) {
            if (!entry.IsDelivered) scheduled.push_back(entry.Content);
        }
        onDone.Fire(std::move(scheduled));
    }

    void RemoveDelivered() override { Remove(std::mem_fn(&Entry::IsDelivered)); }

    /// One each frame, because a listener may change the list.
    void Update() override {
        // Picks the first due entry in list order, not the one due earliest.
        const auto due = std::ranges::find_if(
            Entries(), [](const Entry& entry) { return !entry.IsDelivered && entry.Due.Utc <= Clock::UtcNow(); });
        if (due == Entries().end()) return;
        due->IsDelivered = true;
        // Saved before the listeners run, so that a restart does not deliver it again.
        Save();
        // A copy, because a listener that schedules another one may move the entries in memory.
        const Notification notification = due->Content;
        Log::Info("Notification: {}: {}", notification.Title, notification.Body);
        Received.Invoke(notification);
    }

private:
    std::vector<Entry>& Entries() {
        if (!entries) entries = Json::Read<std::vector<Entry>>(ReadList().value_or(""));
        // Without a readable list an empty one takes its place, so the file is not read again in
        // this run.
        return entries ? *entries : entries.emplace();
    }

    /// A few reminders, each a line or two: far less than this.
    static std::optional<std::string> ReadList() {
        constexpr std::uintmax_t kMaxListBytes = 1 << 20;
        std::error_code error;
        auto text = Files::Read(ListFile(), kMaxListBytes, error);
        // A missing file is normal before the first save, so it gives no warning.
        if (error && error != std::errc::no_such_file_or_directory) {
            Log::Warning("Can't read {}: {}", ListFile().string(), error.message());
        }
        return text;
    }

    void Remove(auto predicate) {
        if (std::erase_if(Entries(), predicate) > 0) Save();
    }

    bool Save() {
        // Both calls return an error, so success is the absence of each; the file is not tried
        // when the folder fails.
        return !Files::CreateFolder(RecordsFolder()) && !Files::WriteAtomically(ListFile(), Json::Write(Entries()));
    }

    /// Read on first use, when the data folder is known.
    std::optional<std::vector<Entry>> entries;
};

}  // namespace

std::shared_ptr<INotifications> MakeDesktopNotifications() {
    return std::make_shared<DesktopNotifications>();
}

}  // namespace wf
