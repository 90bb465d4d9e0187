#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

/// Covers and uncovers the screen with a colour. There is one for the whole run, made on first use.
class Fading : public Component, public ICameraListener {
public:
    // The directions of a fade.
    static constexpr int Cover = 1;
    static constexpr int Uncover = -1;
    static constexpr float DefaultDepth = 5;

    /// Answers `time`. A clear colour keeps the last one. A covered screen stays so until it is uncovered.
    static float BeginFade(int direction, float time, Color color = Colors::Clear);
    static void StartMainScene() { BeginFade(Uncover, 1); }
    static void Stop();
    static void SetColorWithoutFade(Color color) { Instance().fadeColor = color; }
    static void SetDepth(float depth) { Instance().cam->SetDepth(depth); }
    /// True until the screen is uncovered again.
    static bool IsFading() { return instance && instance->sceneObject().ActiveSelf(); }

private:
    static Fading& Instance();

    void EachFrameLate() override;
    void AfterRender() override;

    static inline Ref<Fading> instance;

    Color fadeColor = Colors::White;
    /// Alpha per second.
    float fadeSpeed = 1;
    float alpha = 1;
    int fadeDir = Uncover;
    Ref<Material> fadeMaterial;
    Ref<Camera> cam;
};

}  // namespace Tavo::Plimsy
