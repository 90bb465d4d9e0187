/*
 * Spawns the two objects of a small fireworks scene from JSON text: a camera that also listens,
 * and a dancing square whose star step, outline count and dance length the test chooses.
 */
#pragma once

#include <fmt/format.h>

#include "support/test_host.h"

namespace Tavo::Testing {

inline Ref<SceneObject> SpawnShowCamera(TestHost& host) {
    return host.Spawn(R"({"tag": "MainCamera", "position": [0, 0, -1000],
        "components": {"Camera": {"size": 500, "far": 2000}, "AudioListener": {}}})");
}

/// The least that gives a fireworks show: a square of 400 units whose `copies` outlines of 1600 units become stars. Its
/// dance moves it 100 units to the right and back.
inline Ref<SceneObject> SpawnStarSquare(TestHost& host, float starStep, int copies = 1, float danceSeconds = 1) {
    std::string groups;
    for (int i = 0; i < copies; ++i) {
        // The comma goes before every group but the first, which keeps the array valid; no copies
        // give an empty one.
        groups += fmt::format(R"({}{{"objects": [{{"transform": "@Square", "starIndex": {}}}]}})", i ? "," : "", i);
    }
    // Doubled braces are literal ones to fmt. The dance length fills two places, so
    // AnimationFinished turns true just as the square is back at 0. The middle key stays at 0.5
    // seconds, so danceSeconds must exceed that to keep the keys in order.
    return host.Spawn(fmt::format(R"({{"components": {{
        "CharacterDataAnimator": {{"starStep": {0}, "groups": [{1}]}},
        "SessionParameters": {{"Animation": "@", "VisualPackageName": "NightLook", "RenderersToDeactivate": ["@Square"],
                               "CameraSizePatternIntro": "@Intro", "CameraSizePatternPlay": "@Play"}},
        "FireworksAnimatorSender": {{}},
        "SyncFillStarsAnchor": {{"Anchors": ["@"]}},
        "ClipPlayer": {{"clip": {{"type": "AnimationClip", "name": "Dance", "tracks": [
            {{"path": "Square", "field": "position.x", "keys": [[0, 0], [0.5, 100], [{2}, 0]]}},
            {{"component": "FireworksAnimatorSender", "field": "AnimationFinished", "keys": [[0, false], [{2}, true]]}}]}}}}}},
      "children": [
        {{"name": "Square", "scale": 400, "components": {{"MeshFilter": {{"mesh": "FireworksModule/StarQuad"}}, "MeshRenderer": {{}}}}}},
        {{"name": "Intro", "components": {{"BoxCollider": {{"size": 1200}}}}}},
        {{"name": "Play", "position": [50, 0], "components": {{"BoxCollider": {{"size": 1600, "center": [0, 20]}}}}}}]}})",
                                  starStep, groups, danceSeconds));
}

}  // namespace Tavo::Testing
