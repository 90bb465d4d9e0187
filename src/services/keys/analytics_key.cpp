/*
 * Builds the text of analytics keys and reads it back. A key is a row of optional slots, filled by
 * the constructor and the chained setters, and Join writes the filled ones in the order of the
 * enumeration. A legacy key holds one finished text instead, which Join returns unchanged. The way
 * back leads from a text through AnalyticsKeyParts to a tuple, from which Create makes the key.
 */
#include "services/keys/analytics_key.h"

#include <stdexcept>
#include <vector>

#include "engine/core/strings.h"

namespace Tavo::ToolKit {
namespace {

constexpr char Separator = '_';
constexpr const char* LegacyModule = "legacy";

std::string OrUnknown(std::string_view part) {
    return std::string(part.empty() ? AnalyticsKey::EmptyParameterValue : part);
}

}  // namespace

// Mode, Lang and Country stay absent here and so leave no trace in the text: "vrk", "shop", an
// empty action and "all" give "vrk_all_shop_unknown".
AnalyticsKey::AnalyticsKey(std::string_view module, std::string_view topic, std::string_view action,
                           std::string_view store) {
    SetParameter(KeyParameters::Module, OrUnknown(module));
    SetParameter(KeyParameters::Topic, OrUnknown(topic));
    SetParameter(KeyParameters::Action, OrUnknown(action));
    SetParameter(KeyParameters::Store, OrUnknown(store));
}

AnalyticsKey& AnalyticsKey::SetParameter(KeyParameters slot, Slot value) {
    if (legacyText) throw std::logic_error("Changing a legacy key is not supported");
    parameters.at(size_t(slot)) = std::move(value);
    return *this;
}

AnalyticsKey& AnalyticsKey::SetStore(VornAppStore store) {
    return SetParameter(KeyParameters::Store, GetStoreShortName(store));
}

AnalyticsKey& AnalyticsKey::SetCountry(VornAppCountryCode country) { return SetCountry(EnumName(country)); }
AnalyticsKey& AnalyticsKey::SetCountry(Slot country) {
    return SetParameter(KeyParameters::Country, std::move(country));
}
AnalyticsKey& AnalyticsKey::MarkAsExperimental() { return SetParameter(KeyParameters::Mode, "exp"); }
AnalyticsKey& AnalyticsKey::MarkAsTest() { return SetParameter(KeyParameters::Mode, "test"); }

std::string AnalyticsKey::ToString() const { return Join(true); }
std::string AnalyticsKey::ToStringWithoutStore() const { return Join(false); }

std::string AnalyticsKey::Join(bool withStore) const {
    if (legacyText) return *legacyText;
    std::string text;
    for (const Slot& slot : parameters) {
        // The store is recognised by its address and not by its value, since another slot may hold
        // the same text.
        if (!slot || slot->empty() || (!withStore && &slot == &Store())) continue;
        if (!text.empty()) text += Separator;
        text += *slot;
    }
    return text;
}

AnalyticsKey AnalyticsKey::Create(const AnalyticsKeyTuple& parts) {
    // For a legacy tuple only the topic counts, as it holds the whole text.
    if (parts.module == LegacyModule) return LegacyAnalyticsKey(parts.topic);
    // A key read without a store gains one: "vrk_shop_open" becomes "vrk_all_shop_open", while
    // ToStringWithoutStore still gives the short form.
    return {parts.module.value_or(""), parts.topic, parts.action,
            parts.store == "" ? DefaultStoreValue : parts.store.value_or("")};
}

VornAppStore AnalyticsKey::AutoDetectStore(VornAppStore store) {
    return store == VornAppStore::std ? VornAppStore::google : store;
}

std::string AnalyticsKey::GetStoreShortName(VornAppStore store) {
    switch (store) {
        case VornAppStore::apple: return "app";
        case VornAppStore::google: return "goo";
        case VornAppStore::amazon: return "ama";
        default: return DefaultStoreValue;
    }
}

AnalyticsKeyTuple StringExtensions::AnalyticsKeyParts(std::string_view text) {
    std::vector<std::string> pieces;
    // Empty pieces are dropped, so "vrk__shop_open" counts as three pieces.
    for (const std::string_view piece : Strings::Split(text, Separator))
        if (!piece.empty()) pieces.emplace_back(piece);
    if (!pieces.empty() && (pieces[0] == VrkAnalyticsKey::ModuleName || pieces[0] == AppAnalyticsKey::ModuleName)) {
        if (pieces.size() == 4)
            return {.module = pieces[0], .topic = pieces[2], .action = pieces[3], .store = pieces[1]};
        if (pieces.size() == 3) return {.module = pieces[0], .topic = pieces[1], .action = pieces[2], .store = ""};
    }
    // The text is kept unsplit, so it comes back exactly as it was. A key with a mode ends here
    // too: "test_vrk_all_shop_open" does not start with a known module.
    return {.module = LegacyModule, .topic = std::string(text), .store = ""};
}

AnalyticsKey StringExtensions::AsAnalyticsKey(std::string_view text) {
    return AnalyticsKey::Create(AnalyticsKeyParts(text));
}

}  // namespace Tavo::ToolKit
