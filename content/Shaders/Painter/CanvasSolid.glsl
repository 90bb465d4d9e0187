// Reproduces a tile's texture exactly, alpha included, for new dabs to be drawn over it.
@shader "Painter/CanvasSolidShader"
@blend off
@property sampler2D _MainTex clear

@fragment
void main() { result = texture(_MainTex, uv); }
