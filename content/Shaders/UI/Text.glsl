// Glyphs from their distance fields, sharp at any size. UVs are texels of the atlas, which may grow.
// The outline lies outside the letters; a width of 1 is all that the fields can tell.
@shader "UI/Text"
@blend alpha
@property sampler2D _MainTex
@property vec4 _FaceColor 1 1 1 1
@property vec4 _OutlineColor 0 0 0 1
@property float _OutlineWidth 0

// How many texels the fields reach to either side of an edge.
const float Spread = 10.0;

@fragment
void main() {
    float texelsInside = (texture(_MainTex, uv / vec2(textureSize(_MainTex, 0))).a - 0.5) * 2.0 * Spread;
    float texelsPerPixel = clamp(0.7071 * length(vec4(dFdx(uv), dFdy(uv))), 0.01, Spread);
    float outline = clamp(_OutlineWidth, 0.0, 1.0) * (Spread - max(1.0, 0.5 * texelsPerPixel));

    float face = clamp(texelsInside / texelsPerPixel + 0.5, 0.0, 1.0);
    float rim = clamp((texelsInside + outline) / texelsPerPixel + 0.5, 0.0, 1.0) - face;
    face *= _FaceColor.a;
    rim *= _OutlineColor.a;
    vec3 mixed = (color.rgb * _FaceColor.rgb * face + _OutlineColor.rgb * rim) / max(face + rim, 1e-4);
    result = vec4(mixed, (face + rim) * color.a);
}
