// Shrinks and blurs premultiplied pictures. _Parameter.x is the distance between taps, in texels.
@shader "Tavo.ToolKit/Effects.PostProcessing/Blur/FastBlurRGBA"
@property sampler2D _MainTex
@property vec4 _Parameter 1 -1 0 0

vec2 Texel() { return 1.0 / vec2(textureSize(_MainTex, 0)); }

vec4 Pair(vec2 offset) { return texture(_MainTex, uv + offset) + texture(_MainTex, uv - offset); }

// The binomial weights 1 6 15 20 15 6 1.
vec4 SevenTaps(vec2 direction) {
    vec2 stride = direction * Texel() * _Parameter.x;
    return (20.0 * texture(_MainTex, uv) + 15.0 * Pair(stride) + 6.0 * Pair(2.0 * stride) + Pair(3.0 * stride)) / 64.0;
}

// The same bell, with the two outer taps of each side merged at their centre of weight.
vec4 FiveTaps(vec2 direction) {
    vec2 stride = direction * Texel() * _Parameter.x;
    return (20.0 * texture(_MainTex, uv) + 15.0 * Pair(stride) + 7.0 * Pair(15.0 / 7.0 * stride)) / 64.0;
}

@pass
// Four filtered taps take in a square of four by four texels.
void main() { result = (Pair(Texel()) + Pair(Texel() * vec2(1.0, -1.0))) / 4.0; }

@pass
void main() { result = SevenTaps(vec2(0.0, 1.0)); }

@pass
void main() { result = SevenTaps(vec2(1.0, 0.0)); }

@pass
void main() { result = FiveTaps(vec2(0.0, 1.0)); }

@pass
void main() { result = FiveTaps(vec2(1.0, 0.0)); }
