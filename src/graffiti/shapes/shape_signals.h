#pragma once

#include <memory>
#include <string>

#include "framework/core/signal.h"
#include "graffiti/shapes/graffiti_fonts.h"

namespace wf {

class IStencil;
class Sprite;

/// With whether it is a sticker, and its picture.
class PlaceableShapeTappedEvent : public Signal<bool, std::shared_ptr<Sprite>> {};
/// The same, for one that is still padlocked.
class LockedShapeTappedEvent : public Signal<bool, std::shared_ptr<Sprite>> {};
/// A shape stencil or a tag.
class StencilInstantiatedEvent : public Signal<Handle<IStencil>> {};
class StickerInstantiatedEvent : public Signal<Handle<IStencil>> {};
/// For whatever is selected, a sticker too.
class DeleteStencilButtonTappedEvent : public Signal<> {};
class PlaceStickerButtonTappedEvent : public Signal<> {};
/// The text is never blank.
class TagToolOkTappedEvent : public Signal<std::string, GraffitiFont> {};
class HighlightedWordTappedEvent : public Signal<std::string> {};

}  // namespace wf
