// Batches without a texture. In software a pixel costs about a third of a sprite's.

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vColor = Premultiplied(aColor);
}
#else
void main() { oColor = vColor; }
#endif
