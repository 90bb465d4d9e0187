/*
 * Builds transforms and projections on glm, and guards inversion against matrices that cannot be
 * undone.
 */
#include "engine/math/matrix.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace Tavo {

Matrix4 Trs(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling each rotated axis equals rotation times scale, without a matrix product.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 TranslationMatrix(Vector3 offset) { return Trs(offset, NoRotation, Vector3(1)); }
Matrix4 RotationMatrix(const Quaternion& rotation) { return glm::mat4_cast(rotation); }
Matrix4 ScaleMatrix(Vector3 scale) { return Trs(Vector3(0), NoRotation, scale); }

Matrix4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ) {
    return glm::orthoLH_NO(left, right, bottom, top, nearZ, farZ);
}

Matrix4 Inverse(const Matrix4& matrix) {
    // isnormal turns down zero, subnormal, infinite and not-a-number determinants; a uniform scale
    // of 1e-13 has one of about 1e-39 and so gives zeros.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0);
}

}  // namespace Tavo
