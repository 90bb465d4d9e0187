/*
 * Lets apps on one machine exchange information and messages through a JSON file that holds one
 * entry per application id. Each call reads the file anew, so it sees what other apps have written
 * since. Changes go through Update, which reads, alters and writes back the whole content, while
 * queries work on a copy that is then thrown away.
 */
#include "engine/platform/file_info_share.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "engine/core/files.h"
#include "engine/core/wall_clock.h"

namespace Tavo {
namespace {

using Texts = InfoSharePlugin::Texts;
using TextByCategory = std::map<std::string, std::string>;

/// What the file holds for one app.
struct App {
    /// By package name: the app's own information, and its copies of the others'.
    std::map<std::string, TextByCategory> infos;
    // Each is a time stamp, the sender's id and the text, parted by tabs; the oldest comes first.
    Texts messages;
};
// Both fields are required: an entry that lacks one makes the parse throw, and Read then returns
// no apps at all.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(App, infos, messages)

using Apps = std::map<std::string, App>;

// A missing file counts as one without apps, so the first start needs no preparation.
Apps Read(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(Files::ReadText(file)).get<Apps>();
    } catch (const std::exception&) {
        return {};
    }
}

template <class Change>
void Update(const std::filesystem::path& file, Change change) {
    Apps apps = Read(file);
    // Works on the copy in memory; if it throws, the file stays as it was.
    change(apps);
    Files::Write(file, nlohmann::json(apps).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

template <class Map>
Texts KeysOf(const Map& map) {
    Texts keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace

FileInfoShare::FileInfoShare(std::filesystem::path file, std::string applicationId)
    : file(std::move(file)), applicationId(std::move(applicationId)) {
    // Makes this app visible to the others' FindRecipients, and leaves an entry from an earlier
    // run alone. The members need `this->` because the parameters of the same names have been
    // moved from.
    Update(this->file, [this](Apps& apps) { apps.try_emplace(this->applicationId); });
}

Texts FileInfoShare::FindRecipients() const {
    Texts others = KeysOf(Read(file));
    std::erase(others, applicationId);
    return others;
}

void FileInfoShare::Broadcast(const Texts& recipients, const std::string& action, const Texts& payload) {
    const std::string head = WallClock::Stamp(TimeStampPattern) + '\t' + applicationId + '\t';
    Update(file, [&](Apps& apps) {
        for (const std::string& recipient : recipients) {
            // Checked first, since the index operator below would create an entry for an unknown
            // app.
            if (!apps.contains(recipient)) continue;
            // A request is answered on the spot by copying what the recipient holds about itself;
            // the recipient need not be running. The payload matters only for messages.
            if (action == InfoRequestAction) apps[applicationId].infos[recipient] = apps[recipient].infos[recipient];
            if (action == MessageAction)
                for (const std::string& message : payload) apps[recipient].messages.push_back(head + message);
        }
    });
}

Texts FileInfoShare::GetMessages() const { return Read(file)[applicationId].messages; }

void FileInfoShare::RemoveMessages(int index, int count) {
    Update(file, [&](Apps& apps) {
        Texts& messages = apps[applicationId].messages;
        // Both clamps keep the range within the list. With 5 messages, index 3 and count 10 remove
        // the last 2, and a negative index starts at 0.
        const auto first = messages.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(messages));
        messages.erase(first, first + std::clamp<std::ptrdiff_t>(count, 0, messages.end() - first));
    });
}

Texts FileInfoShare::GetCachedInfoNames(bool all) const {
    Apps apps = Read(file);
    Texts names = KeysOf(apps[applicationId].infos);
    // The app's own information is no copy and is left out. Unless all are wanted, so are copies
    // from apps that no longer have an entry in the file.
    std::erase_if(names,
                  [&](const std::string& name) { return name == applicationId || !(all || apps.contains(name)); });
    return names;
}

void FileInfoShare::RemoveCachedInfos(const Texts& packageNames) {
    Update(file, [&](Apps& apps) {
        // The app's own information survives even if its name is in the list.
        for (const std::string& name : packageNames)
            if (name != applicationId) apps[applicationId].infos.erase(name);
    });
}

std::optional<std::string> FileInfoShare::GetInfo(const std::string& packageName, const std::string& category) const {
    // An empty package name means this app. The index operators may add empty entries, but only to
    // the copy just read, never to the file.
    const TextByCategory info = Read(file)[applicationId].infos[packageName.empty() ? applicationId : packageName];
    const auto found = info.find(category);
    return found == info.end() ? std::nullopt : std::optional(found->second);
}

Texts FileInfoShare::GetInfoCategories(const std::string& packageName) const {
    return KeysOf(Read(file)[applicationId].infos[packageName.empty() ? applicationId : packageName]);
}

void FileInfoShare::SetInfo(const std::string& category, const std::optional<std::string>& data) {
    Update(file, [&](Apps& apps) {
        // Every other app's copy follows at once.
        for (auto& [name, app] : apps) {
            // The loop includes this app's own entry, which GetInfo reads for an empty name.
            // Without data the category disappears from every entry.
            if (data)
                app.infos[applicationId][category] = *data;
            else
                app.infos[applicationId].erase(category);
        }
    });
}

}  // namespace Tavo
