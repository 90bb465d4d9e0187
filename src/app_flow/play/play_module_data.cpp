/*
 * Maps the play screen's assets to their stored fields and decides which buttons follow a show.
 * The shipped list stands until UpdateRemote reads a usable remote one.
 */
#include "app_flow/play/play_module_data.h"

#include <algorithm>

#include "app_flow/play/play_module_controller.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {
namespace {

std::vector<PlayModuleButtonType> ParseButtonTypes(std::string_view text) {
    try {
        return FromJson<std::vector<PlayModuleButtonType>>(Json::Parse(text));
    } catch (const FormatError&) {
        // An empty list stands for unreadable text, and UpdateRemote takes it as no change.
        return {};
    }
}

}  // namespace

void PlayModuleDataHolder::Describe(Type<PlayModuleDataHolder>& type) {
    type.Field("playModule", &PlayModuleDataHolder::playModule);
}

void PlayModuleButtonData::Describe(Tavo::Type<PlayModuleButtonData>& type) {
    type.Field("Type", &PlayModuleButtonData::Type);
}

void PlayModuleButtonDataHolder::Describe(Type<PlayModuleButtonDataHolder>& type) {
    type.Field("buttons", &PlayModuleButtonDataHolder::buttons);
}

bool PlayModuleButtonEntity::Offers(PlayModuleButtonType type) const {
    return std::ranges::find(buttons, type, &PlayModuleButtonData::Type) != buttons.end();
}

void PlayModuleButtonEntity::UpdateRemote() {
    const std::vector<PlayModuleButtonType> types = ParseButtonTypes(RemoteConfig::GetString(buttonKey));
    // This has to come before the clear, or a missing remote value would wipe the shipped buttons.
    if (types.empty()) return;
    buttons.clear();
    // The remote list replaces the old one whole: after Next and Reload, Offers(Redraw) is false.
    for (const PlayModuleButtonType type : types) buttons.push_back({type});
}

}  // namespace Tavo::Plimsy
