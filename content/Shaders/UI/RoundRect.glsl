// A rounded rectangle and its shadow, from the distance to the edge. Soft edges fade inwards, so both fit their quads.
@shader "TavoUI/RoundRect"
@blend alpha
@property sampler2D _MainTex
@property vec4 _QuadXYWH 0 0 100 100
@property vec4 _QuadAxes 1 0 0 1
@property float _GradientRelative 0
@property vec4 _GradientColor0 1 1 1 1
@property vec4 _GradientColor1 1 1 1 1
@property vec4 _GradientXYWH 0 0 1 1
@property float _GradientAngle 0
@property vec4 _BorderColor 0 0 0 1
@property float _BorderRadius 0
@property float _BorderSize 0
@property float _BorderBlur 0
@property sampler2D _DisplaceTex black
@property vec4 _DisplaceUVCF 0 0 0 0
@property vec4 _ShadowColor 0 0 0 1
@property vec4 _ShadowXYSB 0 0 0 0

// In both passes uv1 runs from -0.5 to 0.5 over the shape.

// How far inside the edge the fragment lies, in the object's units.
float Depth(vec2 size) {
    vec2 halfSize = abs(size) * 0.5;
    float radius = clamp(_BorderRadius, 0.0, min(halfSize.x, halfSize.y));
    vec2 corner = abs(uv1 * size) - halfSize + radius;
    float depth = radius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
#ifdef USE_DISPLACE
    depth += (texture(_DisplaceTex, uv1 + 0.5 + _DisplaceUVCF.xy).r - _DisplaceUVCF.z) * _DisplaceUVCF.w;
#endif
    return depth;
}

// A pixel that the edge only touches from outside stays whole, so upright edges on the pixel grid are crisp.
float Coverage(float depth, float blur) {
    vec2 point = uv1 * _QuadXYWH.zw;
    float pixel = sqrt(0.5 * (dot(dFdx(point), dFdx(point)) + dot(dFdy(point), dFdy(point))));
    return smoothstep(0.0, max(max(blur, pixel), 1e-6), depth + 0.5 * pixel);
}

@pass
void main() {
    float depth = Depth(_QuadXYWH.zw * (1.0 + _ShadowXYSB.z));
    result = vec4(_ShadowColor.rgb, _ShadowColor.a * Coverage(depth, _BorderBlur + _ShadowXYSB.w));
}

@vertex
void main() {
    PassOn();
    uv1 = inUv;
    vec2 shift = _ShadowXYSB.xy + inUv * _QuadXYWH.zw * _ShadowXYSB.z;
    gl_Position = worldToClip * vec4(inPosition.xy + mat2(_QuadAxes) * shift, inPosition.z, 1.0);
    // A shadow that lies exactly behind the shape would only darken its edge.
    if (_ShadowColor.a <= 0.0 || _ShadowXYSB == vec4(0.0)) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}

@pass
vec4 Gradient() {
#if defined(_GRADIENT_LINEAR) || defined(_GRADIENT_RADIAL)
    vec2 point = (_GradientRelative > 0.5 ? uv1 : uv1 * _QuadXYWH.zw) - _GradientXYWH.xy;
    float angle = radians(_GradientAngle);
    point = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * point / _GradientXYWH.zw;
#ifdef _GRADIENT_LINEAR
    float along = point.x + 0.5;
#else
    float along = length(point) * 2.0;
#endif
    return mix(_GradientColor0, _GradientColor1, clamp(along, 0.0, 1.0));
#else
    // Equal colours switch the gradient off, and are then a plain tint.
    return _GradientColor0 == _GradientColor1 ? _GradientColor0 : vec4(1.0);
#endif
}

vec4 Premultiplied(vec4 plain) { return vec4(plain.rgb * plain.a, plain.a); }

void main() {
    float depth = Depth(_QuadXYWH.zw);
    vec4 fill = SampleMain(uv) * Gradient() * vec4(color.rgb, 1.0);
    float inside = Coverage(depth - _BorderSize, _BorderBlur);
    vec4 mixed = mix(Premultiplied(_BorderColor), Premultiplied(fill), _BorderSize > 0.0 ? inside : 1.0);
    result = vec4(mixed.rgb / max(mixed.a, 1e-4), mixed.a * color.a * Coverage(depth, _BorderBlur));
}

@vertex
void main() {
    PassOn();
    uv1 = inUv;
    uv = (inUv + 0.5) * _MainTiling.xy + _MainTiling.zw;
}
