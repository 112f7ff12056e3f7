// The game's stylised surface. Light, rim and fog are worked out per vertex, for sun and for shade, so that all a pixel
// has to do is choose between the two.
//
// Keywords: _USE_VERTEX_COLOR, _USE_SUN_DIRECTION (else lit from _LightNormal), _USE_SUN_HIGHLIGHT, _USE_FOLIAGE_WIND,
// _USE_FLAG_WIND, _UNLIT and _NO_FOG. The tint, "_VertexTintColor" in a renderer's block, comes with each instance.

#property _BaseColor "#FFFFFF"
#property _Tiling [1, 1]
#property _ShadowColor "#FFFFFF"  // on top of the sky's shadow tint
#property _HighlightColor "#1A140A"
#property _LightNormal [0, 1, 0]
#property _RampSmoothAndThreshold [0.5, 0.25]
#property _HighlightRampSmoothAndThreshold [0.12, 0.9]
#property _EmissionColor "#000000"
#property _RimColor "#FFFFFF00"
#property _RimMin 0.6             // how far a surface must turn from the eye to glow; 1 and above: never
#property _RimStrength 0.55
#property _wind_dir [0.8, 0, 0.6]
#property _windSize_treeSwayStutterInfluence_treeSwayStutter_treeSwaySpeed [9, 0.3, 2.7, 1.5]
#property _treeSwayDisp_leavesWiggleDisp_leavesWiggleSpeed_colorInfluence [0.16, 0.03, 4, 1]
#property _flag_speed_frequency_amplitude [7, 2.5, 0.14]

#if defined(_UNLIT) || defined(CASTING_SHADOWS)
#undef RECEIVING_SHADOWS
#endif

#ifndef CASTING_SHADOWS
VARYING vec4 vColor;
#ifdef RECEIVING_SHADOWS
VARYING vec3 vSunlight;  // the part of the colour that a shadow takes away
VARYING vec3 vShadowPoint;
#endif
#ifdef HAS_TEXTURE
VARYING vec2 vUv;
VARYING vec3 vGlow;  // what the texture does not darken: fog, rim and emission
#endif
#endif

#ifdef VERTEX
layout(location = 3) in vec3 aNormal;
layout(location = 4) in mat3x4 aRows;
layout(location = 7) in vec4 aTint;

// Like a sine of 2 pi x, and far cheaper.
float Wave(float x) {
    float t = fract(x) * 2.0 - 1.0;
    return 4.0 * t * (abs(t) - 1.0);
}

// The vertex colour's alpha says how freely a vertex moves.
vec3 Wind(vec3 world) {
    float time = uEyeAndTime.w / 6.283;
#if defined(_USE_FOLIAGE_WIND)
    vec4 sway = _windSize_treeSwayStutterInfluence_treeSwayStutter_treeSwaySpeed;
    vec4 reach = _treeSwayDisp_leavesWiggleDisp_leavesWiggleSpeed_colorInfluence;
    float phase = time * sway.w - dot(world, _wind_dir.xyz) / (sway.x * 6.283);
    float gust = Wave(phase) + sway.y * Wave(phase * sway.z);
    float wiggle = Wave(time * reach.z + dot(world, vec3(0.3)));
    return (_wind_dir.xyz * gust * reach.x + wiggle * reach.y) * mix(1.0, aColor.a, reach.w);
#elif defined(_USE_FLAG_WIND)
    vec4 flag = _flag_speed_frequency_amplitude;
    return vec3(0.6, 0.25, 0.8) * Wave(time * flag.x - dot(world, vec3(flag.y / 6.283))) * flag.z * aColor.a;
#else
    return vec3(0.0);
#endif
}

float Ramp(vec4 smoothAndThreshold, float value) {
    return smoothstep(-smoothAndThreshold.x, smoothAndThreshold.x, value - smoothAndThreshold.y);
}

vec3 WorldNormal() {
    mat3 rows = mat3(aRows);
    vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    return normalize((aNormal / max(squaredScale, 1e-8)) * rows);
}

void main() {
    vec3 world = vec4(aPosition, 1.0) * aRows;
    world += Wind(world);
#ifdef CASTING_SHADOWS
    gl_Position = uWorldToShadow * vec4(world, 1.0);
#else
    gl_Position = uWorldToClip * vec4(world, 1.0);

    vec4 albedo = _BaseColor * aTint;
#ifdef _USE_VERTEX_COLOR
    albedo.rgb *= aColor.rgb;
#endif
    vec3 toEye = uEyeAndTime.xyz - world;
    float range = length(toEye);
    vec3 shade = albedo.rgb;
    vec3 sunlight = vec3(0.0);
    vec3 glow = _EmissionColor.rgb;

#ifndef _UNLIT
    vec3 normal = WorldNormal();
#ifdef _USE_SUN_DIRECTION
    float facing = dot(normal, uToSun.xyz);
#else
    float facing = dot(normal, normalize(_LightNormal.xyz));
#endif
    // The open sky and a little light from the eye keep the facets of the shaded side apart.
    float facingEye = dot(normal, toEye) / range;
    shade *= uShadowTint.rgb * _ShadowColor.rgb * (0.97 + 0.07 * normal.y + 0.1 * facingEye);
    sunlight = (albedo.rgb * uSunColor.rgb - shade) * Ramp(_RampSmoothAndThreshold, facing);
#ifdef _USE_SUN_HIGHLIGHT
    sunlight += _HighlightColor.rgb * Ramp(_HighlightRampSmoothAndThreshold, facing);
#endif
    float rim = clamp((1.0 - abs(facingEye) - _RimMin.x) * 2.5, 0.0, 1.0);
    glow += _RimColor.rgb * (_RimColor.a * _RimStrength.x * rim);
#endif

#ifdef _NO_FOG
    float fog = 0.0;
#else
    float fog = 1.0 - exp(-max(range - uFog.x, 0.0) * uFog.y);
#endif
    float kept = (1.0 - fog) * albedo.a;
    glow = mix(glow, uFogColor.rgb, fog) * albedo.a;
    vColor = vec4((shade + sunlight) * kept, albedo.a);
#ifdef HAS_TEXTURE
    vUv = TextureUv() * _Tiling.xy;
    vGlow = glow;
#else
    vColor.rgb += glow;
#endif

#ifdef RECEIVING_SHADOWS
    vSunlight = sunlight * kept;
    // Lifted off the surface, which would otherwise shade itself.
    vec3 lifted = world + (normal * 1.3 + uToSun.xyz) * uToSun.w;
    vShadowPoint = (uWorldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
#endif
}

#elif defined(CASTING_SHADOWS)
void main() {}

#else
uniform sampler2D _BaseMap;
uniform highp sampler2DShadow uShadowMap;

const float SHARPER_LEVEL = -1.25;  // the ground is seen at a grazing angle

void main() {
    oColor = vColor;
#ifdef RECEIVING_SHADOWS
    vec2 offset = vShadowPoint.xy - 0.5;
    float reach = clamp((0.25 - dot(offset, offset)) * 12.0, 0.0, 1.0);
    oColor.rgb -= vSunlight * (reach * (1.0 - texture(uShadowMap, vShadowPoint)));
#endif
#ifdef HAS_TEXTURE
    vec4 texel = texture(_BaseMap, vUv, SHARPER_LEVEL);
    oColor = oColor * texel + vec4(vGlow * texel.a, 0.0);
#endif
}
#endif
