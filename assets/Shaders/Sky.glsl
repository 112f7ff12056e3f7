// A gradient from the fog's colour at the horizon up to the sky's own.

#property _TopColor "#1F8FFF"
#property _MiddleColor "#62C2FF"
#property _Heights [0.13, 0.42]  // where the two are reached, as sines of the elevation
#property _ShadowTint "#A596DC"  // read by the engine: the light that this sky sheds into shadows

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vec2 corner = ScreenCorner();
    // Below the horizon the picture has been cleared to the fog's colour already.
    float horizon = -(uForward.y + uRight.y * corner.x) / uUp.y;
    if (uUp.y > 0.01) corner.y = max(corner.y, horizon);
    gl_Position = vec4(corner, 1.0, 1.0);
    vDirection = uForward.xyz + uRight.xyz * corner.x + uUp.xyz * corner.y;
}
#else
void main() {
    float height = vDirection.y * inversesqrt(dot(vDirection, vDirection));
    vec3 low = mix(uFogColor.rgb, _MiddleColor.rgb, clamp(height / _Heights.x, 0.0, 1.0));
    oColor = vec4(mix(low, _TopColor.rgb, smoothstep(0.0, _Heights.y, height)), 1.0);
}
#endif
