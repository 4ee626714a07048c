/*
 * Names the keys of an emoticon count for both directions of JSON.
 */
#include "phone/photos/photo_post.h"

#include "engine/core/fields.h"

namespace wf {

void PhotoResponse::Describe(Fields& f) {
    f("EmoticonId", EmoticonId);
    f("Amount", Amount);
}

}  // namespace wf
