// A texture with holes wherever the mask is opaque. _PosSize is the mask's corner and size in the world.
@shader "Unlit/HoleMask"
@blend alpha
@queue 3000
@property sampler2D _MainTex
@property sampler2D _MaskTex clear
@property vec4 _PosSize 0 0 1 1

@fragment
void main() {
    vec2 inMask = (position.xy - _PosSize.xy) / _PosSize.zw;
    bool isCovered = inMask == clamp(inMask, 0.0, 1.0);
    result = SampleMain(uv) * color;
    if (isCovered) result.a *= 1.0 - texture(_MaskTex, inMask).a;
}
