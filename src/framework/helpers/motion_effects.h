#pragma once

#include "engine/scene/component.h"

namespace wf {

/// Turns its object about its own axes at steady speeds, in degrees a second.
class RotateMe : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    bool axisX = false;
    bool axisY = true;
    bool axisZ = false;
    Vec3 rotationSpeed{25};
};

/// Turns its object slowly to and fro about its up axis, reversing at random times.
class RotateAroundPoint : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    float rotateSpeed = 5;
    float accelSpeed = 1;
    Vec2 minMaxDirChangeTime{5, 20};
    int dir = 1;
    float velocity = 0;
    float timer = 0;
    float changeDirTime = 0;
};

/// Moves its object evenly from where it starts to a target, and then stays with the target.
class MoveObjectMe : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Start() override;
    void Update() override;

    Vec3 startLoc{0};
    Handle<SceneObject> endLoc;
    float value = 0;
    float seconds = 10;
};

}  // namespace wf
