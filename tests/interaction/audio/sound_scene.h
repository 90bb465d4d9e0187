#pragma once

#include <gtest/gtest.h>

#include "support/sound_recorder.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {

/// A scene with a listening main camera, whose mixed sound is recorded.
class SoundScene : public testing::Test {
protected:
    static constexpr float Tolerance = 0.005f;

    SoundScene() { host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "AudioListener": {}}})"); }

    float LevelAfter(double seconds) {
        host.StepSeconds(seconds);
        return heard.Level();
    }

    Testing::TestHost host;
    Testing::SoundRecorder heard;
};

}  // namespace Tavo::ToolKit
