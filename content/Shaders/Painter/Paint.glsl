// A dab of the tinted brush over a tile.
@shader "Painter/PaintShader"
@blend alpha
@property sampler2D _MainTex
@property vec4 _Color 1 1 1 1

@fragment
void main() { result = texture(_MainTex, uv) * _Color; }
