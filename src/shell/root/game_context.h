#pragma once

#include "framework/core/context.h"

namespace wf {

/// The root state. It owns everything that features share, lasts for the whole run, and routes between their states.
class GameContext : public Context {
    void SetBindings() override;
};

// The root's responses, one topic to a file.
void RouteStartup(Context& root);
void RouteLifecycle(Context& root);
void RouteWorld(Context& root);
void RouteMap(Context& root);
void RoutePhases(Context& root);
void RouteGraffiti(Context& root);
void RoutePages(Context& root);
void RoutePolaroids(Context& root);
void RouteWriting(Context& root);
void RoutePause(Context& root);
void RouteProgression(Context& root);
void RouteLevelRewards(Context& root);
void RouteProfile(Context& root);
void RouteTutorial(Context& root);
void RouteDebug(Context& root);
void RouteLiveliness(Context& root);
void RouteJournal(Context& root);
void RouteInventory(Context& root);
void RouteGuardians(Context& root);
void RouteQuests(Context& root);
void RouteMoods(Context& root);
void RouteExercise(Context& root);
void RouteMissions(Context& root);
void RouteMissionsApp(Context& root);
void RoutePhone(Context& root);
void RouteMessaging(Context& root);
void RouteMyProgress(Context& root);
void RouteFrames(Context& root);
void RouteSharedWalls(Context& root);

}  // namespace wf
