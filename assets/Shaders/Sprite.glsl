// Sprites and distance-field glyphs, chosen per vertex so that they share their batches.

VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec4 vOutlineColor;
flat VARYING vec3 vField;  // sharpness (0 for a sprite), the face's edge, the outline's edge

#ifdef VERTEX
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec3 aField;

void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vUv = TextureUv();
    vColor = Premultiplied(aColor);
    vOutlineColor = Premultiplied(aOutlineColor);
    vField = aField;
}
#else
uniform sampler2D uTexture;

const float SHARPER_LEVEL = -0.35;

void main() {
    vec4 texel = texture(uTexture, vUv, SHARPER_LEVEL);
    vec2 cover = clamp((texel.a - vField.yz) * vField.x + 0.5, 0.0, 1.0);
    vec4 glyph = mix(vOutlineColor * cover.y, vColor, cover.x);
    oColor = vField.x > 0.0 ? glyph : texel * vColor;
}
#endif
