#pragma once

#include "framework/core/signal.h"

namespace wf {

/// Ends the sync state, whatever it decided: the game goes on from the local files.
class GameSaveSyncFinishedEvent : public Signal<> {};
class GameSaveSyncFailedEvent : public Signal<> {};
/// The local save and the cloud's are the same now, whether or not one of them travelled.
class GameSaveSyncAgreedEvent : public Signal<> {};

class CheckGameSaveSyncFinished : public Signal<> {};
class CheckGameSaveSyncFailedEvent : public Signal<> {};
class RetryCheckGameSaveSyncEvent : public Signal<> {};

class DownloadCloudMetaFinishedEvent : public Signal<> {};
class DownloadCloudMetaFailedEvent : public Signal<> {};

/// True downloads the cloud save, false uploads the local one.
class HandleSyncSignal : public Signal<bool> {};
/// True tries again, false switches the cloud sync off.
class HandleFailedSyncSignal : public Signal<bool> {};

class ShowGameSyncReminderEvent : public Signal<> {};
class PopupCloudReminderYesEvent : public Signal<> {};
class PopupCloudReminderNoEvent : public Signal<> {};

}  // namespace wf
