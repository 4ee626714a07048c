#pragma once

#include <string>

namespace wf {

class Fields;

/// What an actor of the world has done, so that it can replay the lasting part after a scene load.
struct ActorModel {
    std::string ActorId;
    int ActCount = 0;
    bool HasFinished = false;

    bool HasActed() const { return ActCount > 0; }
    void Describe(Fields& f);
};

}  // namespace wf
