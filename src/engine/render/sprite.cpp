/*
 * Makes a sprite by taking over its texture and settings.
 */
#include "engine/render/sprite.h"

namespace wf {

Sprite::Sprite(std::shared_ptr<Texture> texture, SpriteSettings settings)
    : texture(std::move(texture)), settings(settings) {}

}  // namespace wf
