/*
 * Reads the input as a packed mesh and hands the result to `MirrorMesh`.
 */
#include "engine/render/mesh.h"
#include "fuzz_target.h"
#include "visual_toolkit/packed_mesh/mesh_unparser.h"
#include "visual_toolkit/packed_mesh/packed_mesh_reader.h"

void Tavo::Fuzzing::Feed(ByteSpan input, Host&) {
    using namespace ToolKit::SvgComponentsAndCompressor;
    MeshUnParser::MirrorMesh(*ReadPackedMesh(input));
}
