// Adds the tinted texture to what is behind it, as light does.
@shader "Sprites/Additive"
@blend additive
@property sampler2D _MainTex
@property vec4 _Color 1 1 1 1

@fragment
void main() { result = SampleMain(uv) * color * _Color; }
