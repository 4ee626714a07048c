/*
 * Names the stored fields of an actor's record; HasActed follows from ActCount.
 */
#include "gamedata/records/actor_model.h"

#include "engine/core/fields.h"

namespace wf {

void ActorModel::Describe(Fields& f) {
    f("ActorId", ActorId);
    f("ActCount", ActCount);
    f("HasFinished", HasFinished);
}

}  // namespace wf
