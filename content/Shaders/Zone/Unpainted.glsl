// A zone that has no painting: its solid line round its filling, from the mask's distance fields.
// Edges are as wide as a pixel at any zoom; with VECTOR_AA, _AA_Size (two pixels at the time of loading) caps them.
@shader "Custom/UserTexturesNotFound"
@blend alpha
@property sampler2D _MainTex clear
@property vec4 _ColorR 1 1 1 1
@property vec4 _ColorB 0 0 0 1
@property vec4 _Color 1 1 1 1
@property float _AA_Size 1
@include Zone/Layers.inc

@fragment
void main() {
    vec4 fields = texture(_MainTex, uv);
    vec4 width = fwidth(fields);
#ifdef VECTOR_AA
    width = min(width, _AA_Size);
#endif
    vec4 coverage = Sharpen(fields, width);
    // The line lies inside the filling's shape, and the two share their outer edge.
    vec4 inside = mix(_ColorR, _ColorB, min(coverage.b / max(coverage.r, 1e-4), 1.0));
    result = Layer(inside, coverage.r) * _Color;
}
