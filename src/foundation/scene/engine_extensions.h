#pragma once

#include "engine/core/object.h"

/// Testing and letting go of references to engine objects.
namespace Tavo::ToolKit::EngineExtensions {

/// Set, and not destroyed.
inline bool IsAlive(const RefBase& object) { return static_cast<bool>(object); }
inline bool IsNotAlive(const RefBase& object) { return !object; }

/// Destroys the object at the end of the frame; a borrowed render texture goes back to its pool instead.
void DisposeObject(const Ref<Object>& object);

/// The same, answering an unset reference: `texture = Dispose(texture)`.
template <class T>
Ref<T> Dispose(const Ref<T>& object) {
    DisposeObject(object);
    return nullptr;
}

/// Whether any bit of HideAndDontSave is set.
inline bool IsFlagged(const Object& object) { return (object.hideFlags & HideFlags::HideAndDontSave) != 0; }

}  // namespace Tavo::ToolKit::EngineExtensions
