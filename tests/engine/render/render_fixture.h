/*
 * Shared base of the render tests: it starts a host with graphics and a pixel-sized camera for
 * each test, and offers helpers that place sprites and compare screen pixels.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::Testing {

/// A screen of 64 x 32 pixels, seen by a camera whose units are pixels.
class RenderFixture : public testing::Test {
protected:
    /// A plain rectangle of that colour.
    static Ref<SpriteRenderer> AddBox(const Rect& area, Color color, float z = 0) {
        // The white sprite measures one unit, so the area's size serves directly as the scale.
        const Ref<SpriteRenderer> box = SceneObject::Create("Box")->AddComponent<SpriteRenderer>();
        box->SetSprite(New<Sprite>(Texture2D::White()));
        box->SetColor(color);
        box->transform().SetPosition({area.Center(), z});
        box->transform().SetLocalScale({area.Size(), 1});
        return box;
    }

    static Ref<SpriteRenderer> AddSprite(const Ref<Texture>& texture, Vector2 center) {
        const Ref<SpriteRenderer> renderer = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(New<Sprite>(texture));
        renderer->transform().SetPosition({center, 0});
        return renderer;
    }

    // Pixels and world units coincide here, so a box's area also tells which x and y to probe.
    static testing::AssertionResult Shows(int x, int y, Color color) { return LooksLike(ScreenPixel(x, y), color); }

    static constexpr Rect All{0, 0, 64, 32};

    // Declared before the camera, so it is built first and destroyed last.
    TestHost host{{.graphics = true, .width = 64, .height = 32}};
    Ref<Camera> camera = AddPixelCamera();
};

}  // namespace Tavo::Testing
