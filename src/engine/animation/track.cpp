/*
 * Turns a track's text keys into a driver, a function that writes one property for a given time
 * and weight. Bind finds the object, Drive picks a helper by the property's name, and the helper
 * tries out the keys before it returns a driver, so that playback meets no text that can't be
 * parsed. A null driver means that the track doesn't fit, which Bind logs. Numbers are
 * interpolated and blended by weight; switches and other values hold the latest key and ignore the
 * weight.
 */
#include "engine/animation/track.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/curve.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace wf {
namespace {

using Driver = Track::Driver;

// Works only for types made of nothing but floats: a Vec3 of three floats gives 3.
template <class T>
constexpr size_t kChannelCount = sizeof(T) / sizeof(float);

template <class Vector>
float& Channel(Vector& value, size_t index) {
    return value[index];
}

float& Channel(float& value, size_t) {
    return value;
}

// The array is temporary, but its pointers lead into `value`, so the returned reference stays
// valid.
float& Channel(Color& value, size_t index) {
    return *std::array{&value.r, &value.g, &value.b, &value.a}[index];
}

// `Step` gets a smooth curve too, but DriveNumbers then evaluates it only at the times of keys.
Curve MakeCurve(std::vector<Curve::Key> keys, Interpolation mode) {
    return mode == Interpolation::Linear ? Curve::Linear(std::move(keys)) : Curve::Smooth(std::move(keys));
}

/// The last key that is not after `time`, or else the first.
size_t KeyAt(const Keyframes& frames, float time) {
    // With keys at 0, 1 and 2, time 1.5 finds the key at 2 and steps back to index 1. A time
    // before the first key would give -1, hence the signed type and the floor of 0. Of keys with
    // equal times the last wins. An empty list also gives 0, so callers need at least one key.
    const auto next = std::ranges::upper_bound(frames.Keys, time, {}, &Keyframes::Key::Time);
    return std::max<ptrdiff_t>(next - frames.Keys.begin() - 1, 0);
}

/// `apply` takes the value and the weight.
template <class T, class Apply>
Driver DriveNumbers(const Track& track, Apply apply) {
    constexpr size_t kCount = kChannelCount<T>;
    std::array<std::vector<Curve::Key>, kCount> keys;
    for (const Keyframes::Key& key : track.Frames.Keys) {
        auto value = ParseAs<T>(key.Value);
        // One unreadable key rejects the whole track.
        if (!value) return nullptr;
        for (size_t i = 0; i < kCount; ++i) keys[i].push_back({key.Time, Channel(*value, i)});
    }
    std::array<Curve, kCount> curves;
    for (size_t i = 0; i < kCount; ++i) curves[i] = MakeCurve(std::move(keys[i]), track.Mode);

    // The driver owns copies of all it needs from the track. `steps` stays empty unless the mode
    // is `Step`, and so doubles as the flag for it.
    return [curves, apply, steps = track.Mode == Interpolation::Step ? track.Frames : Keyframes()](float time,
                                                                                                   float weight) {
        // With keys at 0 and 1, time 0.7 becomes 0, so the value holds until the next key.
        if (!steps.Keys.empty()) time = steps.Keys[KeyAt(steps, time)].Time;
        T value{};
        for (size_t i = 0; i < kCount; ++i) Channel(value, i) = curves[i].Evaluate(time);
        apply(value, weight);
    };
}

template <class Apply>
Driver DriveSwitch(const Track& track, Apply apply) {
    if (!std::ranges::all_of(track.Frames.Keys, [](const auto& key) { return ParseAs<bool>(key.Value).has_value(); })) {
        return nullptr;
    }
    // A switch can't be half set, so it takes full effect from the first sample of a fade.
    return [frames = track.Frames, apply](float time, float) {
        apply(*ParseAs<bool>(frames.Keys[KeyAt(frames, time)].Value));
    };
}

template <class T>
Driver DriveNumberField(const Track& track, Handle<Component> component, T* field) {
    return DriveNumbers<T>(track, [=](const T& value, float weight) {
        // `field` points into the component, so the handle has to be checked before the pointer is
        // used.
        if (!component) return;
        *field = Lerp(*field, value, weight);
        component->OnFieldsChanged();
    });
}

/// Any other value jumps from key to key. Trying each key leaves the field as it was.
Driver DriveTextField(const Track& track, Handle<Component> component, Field field) {
    const std::string original = field.Type->format(field.Value);
    // Parsing writes into the live field, so the original text is put back whether or not the keys
    // suit.
    const bool suits = std::ranges::all_of(track.Frames.Keys,
                                           [&](const auto& key) { return field.Type->parse(key.Value, field.Value); });
    field.Type->parse(original, field.Value);
    if (!suits) return nullptr;

    return [frames = track.Frames, component, field](float time, float) {
        const std::string& text = frames.Keys[KeyAt(frames, time)].Value;
        // Skips the write and the notification while the key's text already matches. A key spelled
        // differently from what `format` returns never matches, and is written again at each
        // sample.
        if (!component || field.Type->format(field.Value) == text) return;
        field.Type->parse(text, field.Value);
        component->OnFieldsChanged();
    };
}

Driver DriveField(const Track& track, Handle<Component> component, std::string_view name) {
    if (name == "enabled") {
        return DriveSwitch(track, [=](bool enabled) {
            if (component) component->SetEnabled(enabled);
        });
    }
    const Fields fields = Fields::Of(*component);
    const Field* field = fields.Find(name);
    // Checked before the typed cases below; types that aren't listed there fall through to text
    // and don't blend.
    if (!field || field->Type->kind != FieldType::Kind::Value) return nullptr;
    if (auto* value = field->As<float>()) return DriveNumberField(track, component, value);
    if (auto* value = field->As<Vec2>()) return DriveNumberField(track, component, value);
    if (auto* value = field->As<Vec3>()) return DriveNumberField(track, component, value);
    if (auto* value = field->As<Vec4>()) return DriveNumberField(track, component, value);
    if (auto* value = field->As<Color>()) return DriveNumberField(track, component, value);
    return DriveTextField(track, component, *field);
}

Driver DriveComponent(const Track& track, const SceneObject& object) {
    const auto names = SplitWords(track.Property, ".");
    if (names.size() != 2) return nullptr;
    for (const auto& component : object.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        // The first component of the named type decides: if its field doesn't suit, later ones of
        // that type aren't tried.
        if (type && type->Name == names[0]) return DriveField(track, component.get(), names[1]);
    }
    return nullptr;
}

Driver Drive(const Track& track, Handle<SceneObject> object) {
    if (track.Property == "position") {
        return DriveNumbers<Vec3>(track, [=](Vec3 value, float weight) {
            if (object) object->SetLocalPosition(Lerp(object->LocalPosition(), value, weight));
        });
    }
    if (track.Property == "rotation") {
        // The angles are interpolated as plain numbers before they become a rotation, so linear
        // keys from 0 to 360 make a full turn, with 180 halfway.
        return DriveNumbers<Vec3>(track, [=](Vec3 degrees, float weight) {
            if (object) object->SetLocalRotation(Slerp(object->LocalRotation(), FromEuler(degrees), weight));
        });
    }
    if (track.Property == "scale") {
        return DriveNumbers<Vec3>(track, [=](Vec3 value, float weight) {
            if (object) object->SetLocalScale(Lerp(object->LocalScale(), value, weight));
        });
    }
    if (track.Property == "active") {
        return DriveSwitch(track, [=](bool active) {
            if (object) object->SetActive(active);
        });
    }
    return DriveComponent(track, *object);
}

}  // namespace

bool Codec<Keyframes>::Parse(std::string_view text, Keyframes& value) {
    // Filled separately, so that text that fails to parse leaves `value` untouched.
    Keyframes frames;
    for (const std::string_view key : SplitWords(text, ";")) {
        const auto pieces = SplitWords(key, ":");
        // Exactly two pieces are required, so a key's value can't itself contain a colon.
        const auto time = pieces.size() == 2 ? ParseAs<float>(pieces[0]) : std::nullopt;
        if (!time) return false;
        frames.Keys.push_back({*time, std::string(pieces[1])});
    }
    // KeyAt searches by halves and needs this order. Equal times pass.
    if (!std::ranges::is_sorted(frames.Keys, {}, &Keyframes::Key::Time)) return false;
    value = std::move(frames);
    return true;
}

std::string Codec<Keyframes>::Format(const Keyframes& value) {
    std::string text;
    for (const auto& key : value.Keys) text += fmt::format("{}{}: {}", text.empty() ? "" : "; ", key.Time, key.Value);
    return text;
}

void Track::Describe(Fields& f) {
    f("target", Target);
    f("property", Property);
    f("keys", Frames);
    f("interpolation", Mode);
}

Track::Driver Track::Bind(SceneObject& animatorObject) const {
    SceneObject& object = Target ? *Target : animatorObject;
    // Tracks without keys are refused here because KeyAt's callers, and the clip when it reads the
    // last key's time, rely on there being one.
    const Driver driver = Frames.Keys.empty() ? nullptr : Drive(*this, &object);
    if (!driver)
        Log::Error("Can't animate '{}' of {} with the keys \"{}\".", Property, object.HierarchyPath(), ToText(Frames));
    return driver;
}

}  // namespace wf
