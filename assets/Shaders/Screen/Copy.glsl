// Stretches a picture over the whole target.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
    vUv = ScreenCorner() * 0.5 + 0.5;
}
#else
uniform sampler2D uTexture;

void main() { oColor = texture(uTexture, vUv); }
#endif
