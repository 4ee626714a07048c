#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/fields.h"

namespace wf {

/// One of at most 32 groups of objects that cameras and ray casts tell apart. Naming one makes it.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    static Layer Named(std::string_view name);

    int Index() const { return index; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int index = 0;
};

/// A set of layers, empty by default. In content: "Wall Tappable", "All", or "All -Wall".
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : bits(1u << layer.Index()) {}
    static LayerMask Named(std::string_view name) { return Layer::Named(name); }
    static LayerMask All() { return LayerMask(~0u); }

    bool Contains(Layer layer) const { return bits & LayerMask(layer).bits; }
    bool IsEmpty() const { return bits == 0; }
    LayerMask With(LayerMask other) const { return LayerMask(bits | other.bits); }
    LayerMask Without(LayerMask other) const { return LayerMask(bits & ~other.bits); }
    bool operator==(const LayerMask&) const = default;

private:
    explicit LayerMask(uint32_t bits) : bits(bits) {}

    uint32_t bits = 0;
};

WF_DECLARE_CODEC(Layer);
WF_DECLARE_CODEC(LayerMask);

}  // namespace wf
