// The family of 2D materials: a texture, with three switches that are spelt out in the name.
@shader "TavoUber/RGBA/T/Blend: Alpha"
@shader "TavoUber/RGBA/TC/Blend: Alpha" CONSTANT_COLOR
@shader "TavoUber/RGBA/TV/Blend: Alpha" VERTEX_COLOR
@shader "TavoUber/RGBA/TVC/Blend: Alpha" VERTEX_COLOR CONSTANT_COLOR
@shader "TavoUber/RGB+A/T/Blend: Alpha" SEPARATE_ALPHA
@shader "TavoUber/RGB+A/TC/Blend: Alpha" SEPARATE_ALPHA CONSTANT_COLOR
@shader "TavoUber/RGB+A/TV/Blend: Alpha" SEPARATE_ALPHA VERTEX_COLOR
@shader "TavoUber/RGB+A/TVC/Blend: Alpha" SEPARATE_ALPHA VERTEX_COLOR CONSTANT_COLOR
@blend alpha
@property sampler2D _MainTex
@property sampler2D _MainTex_Alpha white if SEPARATE_ALPHA
@property vec4 _Color 1 1 1 1 if CONSTANT_COLOR

// The one point light: its position and 1 / range squared; its colour and intensity. Dark until somebody sets them.
uniform vec4 _LightPosSize;
uniform vec4 _LightColor;

vec3 LightAt(vec3 point) {
    vec3 away = point - _LightPosSize.xyz;
    return _LightColor.rgb * _LightColor.a * max(1.0 - dot(away, away) * _LightPosSize.w, 0.0);
}

@fragment
void main() {
    result = SampleMain(uv);
#ifdef SEPARATE_ALPHA
    // The alpha texture is a grey picture: white is opaque.
    result.a = texture(_MainTex_Alpha, uv).r;
#endif
#ifdef VERTEX_COLOR
    result *= color;
#endif
#ifdef CONSTANT_COLOR
    result *= _Color;
#endif
    result.rgb *= 1.0 + LightAt(position);
}
