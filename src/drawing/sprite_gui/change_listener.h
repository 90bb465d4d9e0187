#pragma once

#include <optional>

#include "engine/core/event.h"

namespace Tavo::ToolKit {

/// Calls back when the value that it is fed differs from the last one, and for the first value of all.
template <class T>
class ChangeListener {
public:
    explicit ChangeListener(Action onChange) : callback(std::move(onChange)) {}
    /// Starts with a value, without calling back.
    ChangeListener(Action onChange, T value) : callback(std::move(onChange)), saved(std::move(value)) {}

    bool IsInitialized() const { return saved.has_value(); }
    /// Whether the last update saw a change; the first value is none.
    bool IsChanged() const { return changed; }
    /// During the callback of a change, still the old value.
    const T& SavedValue() const { return saved.value(); }

    void Update(const T& value) {
        changed = saved && !(*saved == value);
        if (saved && !changed) return;
        if (!saved) saved = value;
        callback();
        saved = value;
    }

private:
    Action callback;
    std::optional<T> saved;
    bool changed = false;
};

}  // namespace Tavo::ToolKit
