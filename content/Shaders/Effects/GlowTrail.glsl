// Lays the last glow, weakened by the colour's alpha, over the new picture.
@shader "Tavo.ToolKit/Effects.PostProcessing/Glow2D/AccumulationShader"
@blend premultiplied
@property sampler2D _MainTex clear
@property vec4 _Color 1 1 1 0.5

@fragment
void main() {
    // Rounding to eight bits would keep a faint trail for ever, so each frame also takes half a step off.
    result = max(texture(_MainTex, uv) * _Color.a - 0.5 / 255.0, 0.0);
}
