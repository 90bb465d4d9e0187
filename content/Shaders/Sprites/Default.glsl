// The texture, tinted by the vertex colour and the material's colour.
@shader "Sprites/Default"
@shader "Unlit/TintedTextureShader"
@shader "Custom/Blend: Alpha"
@blend alpha
@property sampler2D _MainTex
@property vec4 _Color 1 1 1 1

@fragment
void main() { result = SampleMain(uv) * color * _Color; }
