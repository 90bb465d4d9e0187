// Shows the outlines in a plane's texture in the shadow's colour.
@shader "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/Plane"
@blend alpha
@property sampler2D _MainTex clear
@property vec4 _Color 0 0 0 0.5

@fragment
void main() { result = vec4(_Color.rgb, _Color.a * texture(_MainTex, uv).a); }
