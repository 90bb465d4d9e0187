#pragma once

#include "engine/math/bounds.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit::Legacy {

/// A value for each shape of screen.
template <class Value>
using AspectTable = SerializableDictionaryBase<VornAppAspectRatio, Value>;
using VornAppAspectRatioAndBoundsDictionary = AspectTable<Bounds>;
using VornAppAspectRatioAndVector3Dictionary = AspectTable<Vector3>;

/// The entry for that shape, else the one for `AspectOthers`, else the fallback.
template <class Value>
Value ForAspect(const AspectTable<Value>& table, VornAppAspectRatio aspect, Value fallback) {
    for (const VornAppAspectRatio key : {aspect, VornAppAspectRatio::AspectOthers}) {
        if (const Value* entry = table.Find(key)) return *entry;
    }
    return fallback;
}

}  // namespace Tavo::ToolKit::Legacy
