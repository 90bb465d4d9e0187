#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tavo::Plimsy {

/// Names a character; it sits on the root of the character's template.
class CharacterId : public Component {
public:
    static void Describe(Type<CharacterId>& type);

    /// The template's name, unless the content gives another.
    const std::string& Id() const { return id; }

private:
    std::string id;
};

/// Gives a character the size at which it is drawn and played; it sits on the root of the character's template.
class CharacterDrawScale : public Component {
public:
    static void Describe(Type<CharacterDrawScale>& type);

    void ApplyScale() const;

private:
    Vector3 drawScale{1};
    /// The first child, unless the content gives another.
    Ref<Transform> characterTransform;
};

}  // namespace Tavo::Plimsy
