#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

/// What drawing makes at run time is marked with a reserved name, and destroyed together in one sweep.
namespace Tavo::ToolKit::RuntimeAssets {

inline constexpr std::string_view GC_NAME = "\a DELETE ME \a";

/// Leaves alone what was loaded from content.
void Mark(Object& object);

/// Marks the object and answers it, so that the call can be wrapped round its creation.
template <class T>
Ref<T> MarkGC(const Ref<T>& object) {
    if (!object) return nullptr;
    Mark(*object);
    return object;
}

/// Destroys everything that bears the name, at the end of the frame and materials first. It searches all objects, so
/// it is for changes of scene.
void GCCollect();

/// Brings the entries of type `T` to the front, in their order.
template <class T>
void Order(std::vector<Ref<Object>>& list) {
    auto front = list.begin();
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (entry->template As<T>()) std::iter_swap(front++, entry);
    }
}

}  // namespace Tavo::ToolKit::RuntimeAssets
