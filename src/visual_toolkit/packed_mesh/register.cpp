/*
 * Registers the two component types that packed meshes need, through one call to RegisterTypes.
 */
#include "visual_toolkit/packed_mesh/register.h"

#include "visual_toolkit/packed_mesh/mesh_components.h"

namespace Tavo::ToolKit {

void RegisterPackedMeshes() {
    using namespace SvgComponentsAndCompressor;
    RegisterTypes<BytesLinkContainer, InstanceMeshMirror>();
}

}  // namespace Tavo::ToolKit
