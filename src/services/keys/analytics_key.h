#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/generator.h"
#include "foundation/enums/country_code.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit {

/// The slots of a key, in the order of its text.
enum class KeyParameters { Mode, Module, Store, Topic, Action, Lang, Country };

/// What a key's text is made from, and parsed into.
struct AnalyticsKeyTuple {
    std::optional<std::string> module;
    std::string topic;
    std::string action;
    /// Empty for "any store"; absent becomes "unknown".
    std::optional<std::string> store;

    bool operator==(const AnalyticsKeyTuple&) const = default;
};

/// The name of a remote value, a preference or an analytics event: a row of slots whose text joins them with "_".
/// It is a plain value; the derived types add only constructors, so nothing is lost when they are copied as this.
class AnalyticsKey {
public:
    using Slot = std::optional<std::string>;

    static constexpr size_t NumberOfParameters = 7;
    static constexpr const char* DefaultStoreValue = "all";
    static constexpr const char* EmptyParameterValue = "unknown";

    /// Empty parts become "unknown".
    AnalyticsKey(std::string_view module, std::string_view topic, std::string_view action,
                 std::string_view store = DefaultStoreValue);
    AnalyticsKey(std::string_view module, std::string_view topic, std::string_view action,
                 std::same_as<bool> auto setStore)
        : AnalyticsKey(module, topic, action) {
        if (setStore) SetStore();
    }

    /// One slot. Those of a legacy key are all absent, and changing one throws `std::logic_error`.
    const Slot& Parameter(KeyParameters slot) const { return parameters.at(size_t(slot)); }
    AnalyticsKey& SetParameter(KeyParameters slot, Slot value);

    const Slot& Mode() const { return Parameter(KeyParameters::Mode); }
    const Slot& Module() const { return Parameter(KeyParameters::Module); }
    const Slot& Store() const { return Parameter(KeyParameters::Store); }
    const Slot& Topic() const { return Parameter(KeyParameters::Topic); }
    const Slot& Action() const { return Parameter(KeyParameters::Action); }
    const Slot& Lang() const { return Parameter(KeyParameters::Lang); }
    const Slot& Country() const { return Parameter(KeyParameters::Country); }

    AnalyticsKey& SetStore(VornAppStore store = VornAppStore::google);
    AnalyticsKey& SetCountry(VornAppCountryCode country);
    AnalyticsKey& SetCountry(Slot country);
    AnalyticsKey& MarkAsExperimental();
    AnalyticsKey& MarkAsTest();

    std::string ToString() const;
    std::string ToStringWithoutStore() const;
    bool operator==(const AnalyticsKey&) const = default;

    static std::string Create(const AnalyticsKey& key) { return key.ToString(); }
    /// The text under which remote configuration knows the key.
    static std::string CreateFirebase(const AnalyticsKey& key) { return key.ToStringWithoutStore(); }
    static AnalyticsKey Create(const AnalyticsKeyTuple& parts);

    static VornAppStore AutoDetectStore(VornAppStore store);
    static std::string GetStoreShortName(VornAppStore store);

protected:
    explicit AnalyticsKey(std::string readyText) : legacyText(std::move(readyText)) {}

private:
    std::string Join(bool withStore) const;

    std::array<Slot, NumberOfParameters> parameters;
    std::optional<std::string> legacyText;
};

/// A key of the toolkit. The last argument is a store's short name, or true for this build's store.
class VrkAnalyticsKey : public AnalyticsKey {
public:
    static constexpr const char* ModuleName = "vrk";

    template <class Store = bool>
    VrkAnalyticsKey(std::string_view topic, std::string_view action, const Store& store = false)
        : AnalyticsKey(ModuleName, topic, action, store) {}
};

/// A key of the app. The last argument is a store's short name, or true for this build's store.
class AppAnalyticsKey : public AnalyticsKey {
public:
    static constexpr const char* ModuleName = "app";

    template <class Store = bool>
    AppAnalyticsKey(std::string_view topic, std::string_view action, const Store& store = false)
        : AnalyticsKey(ModuleName, topic, action, store) {}
};

/// A ready-made key text without slots. It equals only the legacy keys of the same text.
class LegacyAnalyticsKey : public AnalyticsKey {
public:
    explicit LegacyAnalyticsKey(std::string key) : AnalyticsKey(std::move(key)) {}
};

namespace StringExtensions {

/// Reads "module_store_topic_action" or "module_topic_action"; any other text is the topic of the module "legacy".
AnalyticsKeyTuple AnalyticsKeyParts(std::string_view text);
AnalyticsKey AsAnalyticsKey(std::string_view text);

}  // namespace StringExtensions

namespace AnalyticsKeyExtensions {

/// The items whose position the predicate accepts, asked as the walk reaches them.
template <std::ranges::input_range Items>
Generator<std::ranges::range_value_t<Items>> WhereIndex(Items items, std::function<bool(int)> predicate) {
    int position = 0;
    for (auto&& item : items)
        if (predicate(position++)) co_yield item;
}

}  // namespace AnalyticsKeyExtensions
}  // namespace Tavo::ToolKit

template <>
struct std::hash<Tavo::ToolKit::AnalyticsKey> {
    size_t operator()(const Tavo::ToolKit::AnalyticsKey& key) const { return std::hash<std::string>()(key.ToString()); }
};
