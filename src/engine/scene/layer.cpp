/*
 * Turns layer names into bit positions and back, through one shared list in which a name's place
 * is its index. Naming an unknown layer appends it, so parsing content can add layers.
 */
#include "engine/scene/layer.h"

#include <deque>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace wf {
namespace {

constexpr int kMaxLayers = 32;

struct LayerNames {
    // A deque, since appending leaves the references that Layer::Name returned valid.
    std::deque<std::string> names{"Default"};
};

}  // namespace

Layer Layer::Named(std::string_view name) {
    auto& names = Global<LayerNames>().names;
    Layer layer;
    layer.index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the list's size as its index: 3 after three names. It reaches 32 only
    // when all places are taken, and the result is then the Default layer.
    if (layer.index == kMaxLayers) {
        Log::Error("There is no room for the layer '{}'.", name);
        return {};
    }
    if (layer.index == std::ssize(names)) names.emplace_back(name);
    return layer;
}

const std::string& Layer::Name() const {
    return Global<LayerNames>().names[index];
}

bool Codec<Layer>::Parse(std::string_view text, Layer& value) {
    if (!text.empty()) value = Layer::Named(text);
    return !text.empty();
}

std::string Codec<Layer>::Format(const Layer& value) {
    return value.Name();
}

bool Codec<LayerMask>::Parse(std::string_view text, LayerMask& value) {
    value = {};
    // Words apply from left to right: "All -Wall" ends without Wall, "-Wall All" with it.
    for (const std::string_view word : SplitWords(text)) {
        if (word.starts_with('-')) {
            value = value.Without(LayerMask::Named(word.substr(1)));
        } else {
            value = value.With(word == "All" ? LayerMask::All() : LayerMask::Named(word));
        }
    }
    return true;
}

std::string Codec<LayerMask>::Format(const LayerMask& value) {
    std::string text;
    for (const std::string& name : Global<LayerNames>().names) {
        if (value.Contains(Layer::Named(name))) text += text.empty() ? name : " " + name;
    }
    return text;
}

}  // namespace wf
