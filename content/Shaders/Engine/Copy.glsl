// Replaces the target with the texture exactly as it is stored.
@shader "Engine/Copy"
@blend off
@property sampler2D _MainTex

@fragment
void main() { result = texture(_MainTex, uv); }
