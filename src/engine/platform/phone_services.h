#pragma once

#include <memory>

#include "engine/core/global.h"

namespace wf {

class IAnalyticsSdk;
class IExpansionDownloader;
class INotifications;
class IShareSheet;
class ISocialSdk;

/// What a phone offers and a desktop lacks, reached by `Global<PhoneServices>()`. Each starts as its desktop form,
/// which does the nearest useful thing and leaves a record in the data folder. A host or a test may replace any.
struct PhoneServices {
    PhoneServices();

    std::shared_ptr<IAnalyticsSdk> Analytics;
    std::shared_ptr<IExpansionDownloader> ExpansionDownloader;
    std::shared_ptr<INotifications> Notifications;
    std::shared_ptr<IShareSheet> ShareSheet;
    std::shared_ptr<ISocialSdk> Social;
};

}  // namespace wf
