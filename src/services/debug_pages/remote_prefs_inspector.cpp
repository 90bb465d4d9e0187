/*
 * Lists the keys of the remote configuration sources with the values read for them, in one section
 * per refresh target. A refresh collects the target's keys, turns each value into text, stores the
 * list, and then redraws that section. `keyValues` and `rootNodes` are both indexed by target, so
 * refreshing one leaves the others as they were.
 */
#include "services/debug_pages/remote_prefs_inspector.h"

#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "engine/debug/debug_console.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::ToolKit {
namespace {

// `NoSource` works as a target of its own, for which `KeysOf` joins the keys of the three real
// sources.
constexpr std::pair<const char*, Source> RefreshButtons[] = {
    {"All keys", Source::NoSource},
    {"Firebase", Source::FirebaseRemoteConfig},
    {"Engine settings", Source::EngineRemoteSettings},
    {"Engine config", Source::EngineConfig},
};

std::vector<std::string> KeysOf(Source source) {
    if (source != Source::NoSource) return RemoteConfig::GetKeys(source).value_or(std::vector<std::string>());
    std::vector<std::string> all;
    // Each call here names a real source, so the recursion is one level deep. A key that two
    // sources know is listed twice.
    for (const Source each : {Source::EngineConfig, Source::FirebaseRemoteConfig, Source::EngineRemoteSettings}) {
        std::ranges::move(KeysOf(each), std::back_inserter(all));
    }
    return all;
}

/// A provider does not say what type a value has, so each is tried. Empty when none gives an answer.
std::string ValueText(const AnalyticsKey& key, Source source) {
    // Fallbacks that mark a miss. A stored value equal to one of them cannot be told from a
    // missing one.
    constexpr int NoInteger = std::numeric_limits<int>::min();
    constexpr float NoFloat = std::numeric_limits<float>::lowest();
    constexpr bool Cache = false;

    if (std::string text = RemoteConfig::GetString(key, "", Cache); !text.empty()) return text;
    if (const int whole = RemoteConfig::GetInteger(key, NoInteger, Cache, source); whole != NoInteger) {
        return ToText(whole);
    }
    // Floats near the lowest value lie about 2e31 apart, so this tolerance amounts to a test for
    // equality. A stored 1.5 differs by about 3.4e38 and passes.
    if (const float real = RemoteConfig::GetFloat(key, NoFloat, Cache, source); std::abs(real - NoFloat) > 0.001f) {
        return ToText(real);
    }
    // Both values of a bool are valid answers, so no fallback could mark a miss; the source
    // reported back does that instead.
    Source answered = Source::NoSource;
    const bool flag = RemoteConfig::GetBool(key, answered, false, Cache, source);
    return answered != Source::NoSource ? ToText(flag) : "";
}

}  // namespace

RemotePrefsViewBuilder::RemotePrefsViewBuilder() : PrefsPage("Remote Prefs Inspector") {
    DebugNode& section = *rows.AddSection("Refresh");
    for (const auto& [label, source] : RefreshButtons)
        section.AddButton(label, [this, source] { RefreshData(source); });
    rows.AddButton("Clear", [this] { Clear(); }, DebugIcon::Action);
}

void RemotePrefsViewBuilder::RefreshData(Source targetSource) {
    FetchData(targetSource);
    DrawSourceNode(targetSource);
}

void RemotePrefsViewBuilder::Clear() {
    // The exchange empties the map, so a later redraw does not find a node that has already been
    // taken off.
    for (const auto& [source, node] : std::exchange(rootNodes, {})) rows.Remove(node);
}

void RemotePrefsViewBuilder::FetchData(Source targetSource) {
    keyValues[targetSource] = Fetch(KeysOf(targetSource), [&](const std::string& key) {
        return ValueText(StringExtensions::AsAnalyticsKey(key), targetSource);
    });
}

void RemotePrefsViewBuilder::DrawSourceNode(Source source) {
    // A reference into the map, so assigning `node` below also updates `rootNodes`. A source drawn
    // for the first time gets an unset entry here.
    Ref<DebugNode>& node = rootNodes[source];
    rows.Remove(node);
    node = rows.AddSection(
        Format("{0} Is initialized :{1}, time: {2}", source, RemoteConfig::IsClientAvailableBy(source), TimeStamp()));
    node->collapsed = true;
    for (const auto& [key, value] : keyValues.At(source)) node->AddTextField(key, value);
}

std::vector<PrefsPage::KeyValue> RemotePrefsViewBuilder::SharedEntries() const {
    std::vector<KeyValue> all;
    for (const auto& [source, entries] : keyValues) all.insert(all.end(), entries.begin(), entries.end());
    return all;
}

void RemotePrefsInspector::Execute() {
    if (!viewBuilder) viewBuilder = New<RemotePrefsViewBuilder>();
    closesConsole = false;
    DebugConsole::Current()->PushPage(viewBuilder);
}

}  // namespace Tavo::ToolKit
