// The texture, tinted by the vertex colour and the material's colour.
@shader "Sprites/Default"
@shader "Unlit/TintedTextureShader"
@shader "Custom/Blend: Alpha"
@blend alpha
@property sampler2D _MainTex
@property vec4 _Color 1 1 1 1
@include Engine/Supersample.inc

@fragment
void main() {
#ifdef SUPERSAMPLE
    result = Supersample(_MainTex, uv) * color * _Color;
#else
    result = SampleMain(uv) * color * _Color;
#endif
}
