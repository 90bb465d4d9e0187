// A dab that takes the brush's opacity away from a tile and leaves its colour.
@shader "Painter/EraseShader"
@blend 0 1 0 1-source.a
@property sampler2D _MainTex
@property vec4 _Color 1 1 1 1

@fragment
void main() { result = texture(_MainTex, uv) * _Color; }
