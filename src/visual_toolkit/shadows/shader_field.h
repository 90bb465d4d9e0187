#pragma once

#include <string>
#include <string_view>

#include "engine/core/type.h"
#include "engine/render/shader.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D {

/// Describes a reference to a shader, which content gives by the shader's name.
template <class T>
void DescribeShaderField(Type<T>& type, std::string_view name, Ref<Shader> T::* member) {
    type.Property(
        name, [member](const T& owner) { return owner.*member ? (owner.*member)->Name() : std::string(); },
        [member](T& owner, const std::string& shaderName) { owner.*member = Shader::Find(shaderName); });
}

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D
