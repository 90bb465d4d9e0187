// A tile of a canvas that has no mask.
@shader "Painter/CanvasTransparentShader"
@blend alpha
@property sampler2D _MainTex clear
@property vec4 _Color 1 1 1 1

@fragment
void main() { result = texture(_MainTex, uv) * _Color; }
