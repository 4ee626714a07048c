/*
 * Gives each service its desktop form on construction, so that one is in place before a host
 * assigns its own to any of the members.
 */
#include "engine/platform/phone_services.h"

#include "engine/platform/analytics_sdk.h"
#include "engine/platform/expansion_downloader.h"
#include "engine/platform/notifications.h"
#include "engine/platform/share_sheet.h"
#include "engine/platform/social_sdk.h"

namespace wf {

PhoneServices::PhoneServices()
    : Analytics(MakeDesktopAnalyticsSdk()),
      ExpansionDownloader(MakeDesktopExpansionDownloader()),
      Notifications(MakeDesktopNotifications()),
      ShareSheet(MakeDesktopShareSheet()),
      Social(MakeDesktopSocialSdk()) {}

}  // namespace wf
