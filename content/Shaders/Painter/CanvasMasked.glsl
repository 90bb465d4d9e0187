// A tile of a zone's canvas: paint shows only where the mask's green channel allows it.
// The second UV set is in canvas pixels, and _OffsetSize is the mask's rectangle in them.
// With VECTOR_ON the mask is a distance field whose edge lies at one half; otherwise it is plain coverage.
@shader "Painter/CanvasMaskedShader"
@blend alpha
@property sampler2D _MainTex clear
@property sampler2D _MaskTex white
@property vec4 _OffsetSize 0 0 1 1
@property vec4 _Color 1 1 1 1

@fragment
float Paintable(vec2 at) {
    float mask = texture(_MaskTex, at).g;
#ifdef VECTOR_ON
    mask = clamp((mask - 0.5) / max(fwidth(mask), 1e-4) + 0.5, 0.0, 1.0);
#endif
    vec2 inside = step(0.0, at) * step(at, vec2(1.0));
    return mask * inside.x * inside.y;
}

void main() {
    result = texture(_MainTex, uv) * _Color;
    result.a *= Paintable((uv1 - _OffsetSize.xy) / _OffsetSize.zw);
}
