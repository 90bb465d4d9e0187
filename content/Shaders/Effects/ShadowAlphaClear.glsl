// Replaces the target's alpha and leaves its colours.
@shader "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/AlphaClear"
@blend 0 1 1 0
@property vec4 _Color 0 0 0 0

@fragment
void main() { result = _Color; }
