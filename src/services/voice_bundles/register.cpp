/*
 * Registers the packaged version file's asset type with the engine.
 */
#include "services/voice_bundles/register.h"

#include "services/voice_bundles/audio_versions.h"

namespace Tavo::ToolKit {

void RegisterVoiceBundles() { RegisterTypes<AudioVersionsEditor>(); }

}  // namespace Tavo::ToolKit
