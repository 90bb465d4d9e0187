#pragma once

#include <string>
#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "interaction/animation/anim_basic.h"

namespace Tavo::Plimsy {

/// Passes a press on its collider on to another component's object, as the message "Touch".
class TouchEmulator : public Component {
public:
    static void Describe(Type<TouchEmulator>& type);

    void OnMouseDownMT();

private:
    Ref<Component> sceneBeh;
};

/// Hides the character, the drawing screen and the hint hand for as long as its view exists.
class DisableCharacter : public Component {
public:
    static void Describe(Type<DisableCharacter>& type);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void BindCanvasToGuiCamera();

    /// Also shows its canvas through the camera tagged "GUICam".
    bool isExperemental = false;
    std::vector<Ref<SceneObject>> hidden;
};

/// The language block of an information view. Its button works once the view's clip has played.
class InfoController : public Component {
public:
    static void Describe(Type<InfoController>& type);

    /// When the view was opened.
    std::string initialLanguage;

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<SceneObject> langBtn;
    std::vector<Ref<SceneObject>> flags;
    Ref<RectTransform> langButtonText;
    Ref<Transform> langButtons;
};

/// The sound switch of an information view. Its animation runs forwards to switch the sound off.
class InfoUISoundSetter {
public:
    /// Shows the stored state.
    void DoAwake();
    void DoTouch();
    void StoreState() const;

    Ref<SceneObject> disablerAudio;
    Ref<SceneObject> animationContainer;
    std::string activetorAnim;

private:
    void Play(float speed);

    Ref<AnimBasic> basic;
    bool isSoundOff = false;
};

/// Opens and closes the list of languages of an information view.
class LangMenueSwitcher {
public:
    void DoAwake() { basic = AnimBasic::Create(animationContainer, openListOfLanguages); }
    /// Ignored while the list is still opening.
    void DoTouch();

    Ref<SceneObject> animationContainer;
    std::string openListOfLanguages;

private:
    Ref<AnimBasic> basic;
    bool isOpen = false;
};

}  // namespace Tavo::Plimsy
