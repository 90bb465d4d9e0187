// Stands in for the casters' shaders, and writes their outline into the alpha channel alone. Where casters overlap
// the darkest one counts, as with one shadow, so that a shape made of several parts is shaded evenly.
@shader "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/Caster"
@blend 0 1 1 1 add max
@property sampler2D _MainTex
@property sampler2D _MainTex_Alpha
@property sampler2D _AlphaMap
@property vec4 _Color 1 1 1 1
@property float _Shadow2D_Fade 0

@fragment
void main() {
    float opacity = SampleMain(uv).a * texture(_MainTex_Alpha, uv).r * texture(_AlphaMap, uv).a * color.a * _Color.a;
    // A negative fade marks a caster above the light.
    result = vec4(0.0, 0.0, 0.0, _Shadow2D_Fade < 0.0 ? 0.0 : opacity * (1.0 - _Shadow2D_Fade));
}
