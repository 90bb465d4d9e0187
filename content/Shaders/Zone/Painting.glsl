// A zone's painting over its filling, as the painting file has them too. _MainTex is the mask.
@shader "Custom/FillingAndDrawingShader" PAINTING
@shader "Custom/FillingShader"
@blend alpha
@property sampler2D _MainTex clear
@property sampler2D _PaintingTex clear
@property float _FillingAlpha 1
@property float _PaintingAlpha 1
@property vec4 _ColorR 1 1 1 1
@property vec4 _Color 1 1 1 1
@include Engine/Supersample.inc
@include Zone/Layers.inc

@fragment
void main() {
    vec4 coverage = Coverages(texture(_MainTex, uv));
    result = vec4(_ColorR.rgb, _FillingAlpha * coverage.r);
#ifdef PAINTING
    vec4 paint = Supersample(_PaintingTex, uv);
    paint.a = min(paint.a, coverage.g) * _PaintingAlpha;
    result = Over(paint, result);
#endif
    result *= _Color;
}
