// The guide that the child traces. Where masks are baked only its colours are used, for a picture of the same look.
@shader "Custom/DrawingZoneShader"
@blend alpha
@property sampler2D _MainTex clear
@property vec4 _ColorR 1 1 1 1
@property vec4 _ColorG 1 1 1 0
@property vec4 _ColorB 0.8 0.8 0.8 1
@property vec4 _ColorA 0 0 0 1
@property vec4 _Color 1 1 1 1
@include Zone/Layers.inc

@fragment
void main() {
    vec4 coverage = Coverages(texture(_MainTex, uv));
    vec4 base = mix(Layer(_ColorG, coverage.g), _ColorR, coverage.r);
    result = Over(Layer(_ColorA, coverage.a), Over(Layer(_ColorB, coverage.b), base)) * _Color;
}
