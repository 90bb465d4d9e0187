/*
 * Templates that join any number of values into one text and pass it on for writing. The variants
 * differ only in how the message type is chosen, and all of them end in LogGenericMsg, which adds
 * the source's text and calls LogMsgBase.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/math/color.h"

/// Writes "time source: texts" straight to the engine's log.
namespace Tavo::ToolKit::ColorLogger {

enum class MessageType { Info, Warning, Error };

std::string GetSourceTextForDevice(std::string_view source);
void LogMsgBase(MessageType type, std::string_view sourceText, std::string_view texts);

template <class... Texts>
void LogGenericMsg(MessageType type, std::string_view source, const Texts&... texts) {
    // The fold starts from an empty string, so a call without texts still compiles and logs an
    // empty message. No separator is put between the texts.
    LogMsgBase(type, GetSourceTextForDevice(source), (std::string() + ... + TextOf(texts)));
}

/// The device's log has no colours.
template <class... Texts>
void LogMsg(MessageType type, const Color&, std::string_view source, const Texts&... texts) {
    LogGenericMsg(type, source, texts...);
}

template <class... Texts>
void LogInfoMsg(std::string_view source, const Texts&... texts) {
    LogGenericMsg(MessageType::Info, source, texts...);
}

template <class... Texts>
void LogErrorMsg(std::string_view source, const Texts&... texts) {
    LogGenericMsg(MessageType::Error, source, texts...);
}

}  // namespace Tavo::ToolKit::ColorLogger
