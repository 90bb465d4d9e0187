/*
 * Reads insets through the Vector4 codec, starting from the edges already held, and writes them as
 * an array in the same order.
 */
#include "engine/ui/insets.h"

namespace Tavo {

void Codec<Insets>::Read(const Json& json, Insets& value, ReadContext& context) {
    Vector4 edges(value.left, value.right, value.top, value.bottom);
    Codec<Vector4>::Read(json, edges, context);
    value = {edges[0], edges[1], edges[2], edges[3]};
}

Json Codec<Insets>::Write(const Insets& value) { return Json::Array{value.left, value.right, value.top, value.bottom}; }

}  // namespace Tavo
