precision highp float;

layout(std140) uniform View {
    mat4 uWorldToClip;    // in the overlay: from pixels
    mat4 uWorldToShadow;
    vec4 uEyeAndTime;
    vec4 uRight;          // these three reach the edges of the view one metre ahead
    vec4 uUp;
    vec4 uForward;
    vec4 uToSun;          // w: the size of a shadow texel in metres
    vec4 uSunColor;
    vec4 uShadowTint;
    vec4 uFogColor;
    vec4 uFog;            // start, density
};

#ifdef VERTEX
#define VARYING out

// Meshes add a normal at 3, the rows of their matrix at 4 to 6 and a tint at 7; batches add what Sprite.glsl reads.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

// Textures are stored top row first.
vec2 TextureUv() { return vec2(aUv.x, 1.0 - aUv.y); }

// For what covers the whole target with four vertices: -1 to 1.
vec2 ScreenCorner() { return vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0; }
#else
#define VARYING in

out vec4 oColor;
#endif

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
