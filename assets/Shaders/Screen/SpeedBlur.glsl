// Smears the picture away from its centre, which stays sharp.

#property _Strength 0          // up to about 10
#property _Center [0.5, 0.52]

VARYING vec2 vPoint;

#ifdef VERTEX
void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vPoint = gl_Position.xy * 0.5 + 0.5;
}
#else
uniform sampler2D uScene;

const int TAPS = 5;

void main() {
    vec2 outwards = vPoint - _Center.xy;
    float amount = smoothstep(0.24, 0.58, length(outwards));
    vec2 stride = outwards * (amount * _Strength.x * 0.011 / float(TAPS));
    vec3 sum = vec3(0.0);
    for (int i = 0; i < TAPS; ++i) sum += texture(uScene, vPoint - stride * float(i)).rgb;
    oColor = Premultiplied(vec4(sum / float(TAPS), min(amount * _Strength.x * 0.2, 1.0)));
}
#endif
