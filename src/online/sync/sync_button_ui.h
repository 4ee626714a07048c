#pragma once

#include "engine/core/clock.h"
#include "engine/core/resources.h"
#include "framework/ui/animated_button.h"

namespace wf {

class Image;
class Sprite;
struct GameStateMetaModel;

/// A button that shows one save: when and where it was made, and how far it has come.
class SyncButtonUI : public AnimatedButton {
public:
    void Describe(Fields& f) override;

    /// Without a time it shows only the label and the icon; with an old summary, the date as well.
    void SetInfo(std::string label, const Asset<Sprite>& sprite, DateTime time, const GameStateMetaModel& meta);

private:
    Handle<Image> icon;
    Handle<Text> buttonLabel;
    Handle<SceneObject> infoContainer;
    Handle<Text> deviceNameLabel;
    Handle<SceneObject> gameStatsContainer;
    Handle<Text> dateLabel;
    Handle<Text> collectedPagesLabel;
    Handle<Text> foundWisdomLabel;
    Handle<Text> levelLabel;
};

}  // namespace wf
