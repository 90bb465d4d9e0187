// Shows a blurred, premultiplied picture, anywhere between covering what is behind it and adding light to it.
@shader "Tavo.ToolKit/Effects.PostProcessing/Glow2D/GlowShader"
@blend premultiplied
@property sampler2D _MainTex clear
@property vec4 _Color 1 1 1 1
@property float _Additivity 1
@property float _AlphaScale 1

@fragment
void main() {
    vec4 glow = SampleMain(uv) * _Color;
    float strength = clamp(glow.a * _AlphaScale, 0.0, 1.0);
    result = vec4(glow.rgb * strength, strength * (1.0 - _Additivity));
}
