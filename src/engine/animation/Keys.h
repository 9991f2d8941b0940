// A value that changes along a time line. In a template it is written "0: 1; 0.2: 1.3 out-back; 0.5: 1": each key is
// a time, a value and optionally the ease by which it is reached. A key without a time stands at 0.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/templates/FieldCodec.h"

namespace brackwell {

template <class V>
struct Keys {
    struct Key {
        float time = 0;
        V value{};
        std::optional<Ease> ease = {};
    };

    // Switches and pictures jump from key to key.
    static constexpr bool IS_BLENDED = std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Color>;

    // In order of time.
    std::vector<Key> list;

    static V blend(const V& from, const V& to, float t) {
        if constexpr (std::is_same_v<V, Color>) {
            return Color::lerp(from, to, t);
        } else if constexpr (IS_BLENDED) {
            return from + (to - from) * t;
        } else {
            return t < 1 ? from : to;
        }
    }

    bool empty() const { return list.empty(); }
    float endTime() const { return empty() ? 0 : list.back().time; }

    // The first and last values hold outside the keys. There must be a key.
    V at(float time, Ease defaultEase = Ease::LINEAR) const {
        for (size_t i = 1; i < list.size(); ++i) {
            const Key& from = list[i - 1];
            const Key& to = list[i];
            if (time < to.time) {
                const Ease ease = IS_BLENDED ? to.ease.value_or(defaultEase) : Ease::STEP;
                return blend(from.value, to.value, eased(ease, (time - from.time) / (to.time - from.time)));
            }
        }
        return list.back().value;
    }
};

// One key of a template, with its value still as text.
struct KeyText {
    float time = 0;
    std::string_view value;
    std::optional<Ease> ease;
};
std::vector<KeyText> splitKeys(std::string_view text);

template <class V>
struct FieldCodec<Keys<V>> {
    static Keys<V> parse(std::string_view text, const FieldContext& context) {
        Keys<V> keys;
        for (const KeyText& key : splitKeys(text)) {
            keys.list.push_back({key.time, FieldCodec<V>::parse(key.value, context), key.ease});
        }
        return keys;
    }
};

} // namespace brackwell
