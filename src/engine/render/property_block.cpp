/*
 * Turns property names into indices of one shared list, and keeps a block's values in a vector
 * searched from the front.
 */
#include "engine/render/property_block.h"

#include <algorithm>
#include <atomic>
#include <deque>

namespace Tavo {
namespace {

/// A few dozen names, indexed by their numbers.
std::deque<std::string>& Names() {
    // The order must match the 0, 1 and 2 that PropertyId hands out without a lookup. A deque
    // keeps references from Name() valid as names are appended.
    static std::deque<std::string> names{"_MainTex", "_Color", "_MainTiling"};
    return names;
}

}  // namespace

std::uint64_t NewVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

int PropertyId::NumberOf(std::string_view name) {
    // A missing name gives the list's length, the index it gets when appended: the first new name
    // becomes 3.
    const auto number = std::ranges::find(Names(), name) - Names().begin();
    if (number == std::ssize(Names())) Names().emplace_back(name);
    return static_cast<int>(number);
}

const std::string& PropertyId::Name() const { return Names()[number]; }

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->numbers : Vector4(0);
}

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->texture : Ref<Texture>();
}

PropertyBlock::Value& PropertyBlock::Slot(PropertyId id) {
    const auto found = std::ranges::find(values, id, &Value::id);
    return found != values.end() ? *found : values.emplace_back(Value{id});
}

}  // namespace Tavo
