// Tints the screen wherever the casters left alpha in it, and uses that alpha up. It comes first in its camera.
@shader "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/Filter"
@queue 0
@blend target.a 1-target.a 0 0
@property vec4 _Color 0 0 0 0.5

@vertex
void main() {
    PassOn();
    // The quad lies where two slices meet, and belongs to the nearer one, which renders after the casters.
    gl_Position.z -= 0.001;
}

@fragment
void main() { result = vec4(_Color.rgb, 1.0); }
