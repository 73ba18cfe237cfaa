/*
 * Builds one variant of the scene's shader program and loads a frame's lighting into it. The fog
 * detail, texturing and shadow lookup become preprocessor defines, so each variant compiles only
 * the work it needs and branches on none of them while drawing. The lighting functions are pasted
 * into both stages, which lets the same formulas run per vertex or per pixel. Colours are squared
 * into roughly linear light, summed there, and brought back by the tone curve before fog is mixed
 * in. Use must run before drawing with a variant, and again after another program has been in use.
 */
#include "engine/render/opengl/GlSceneShader.h"

#include <string>
#include <string_view>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// Attribute locations match GlSceneGeometry; positions and normals come in world space.
constexpr std::string_view kShared = R"(
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec4 uLampPositions[4];  // w: 1 / range squared, 0 for none
uniform vec3 uLampColors[4];
uniform vec4 uRoofAreas[4];
uniform vec4 uRoofBottoms;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
uniform float uExposure;
uniform vec3 uCameraPosition;

vec3 Ambient(vec3 n) {
  return mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5);
}

vec3 Lamps(vec3 position, vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    vec3 toLamp = uLampPositions[i].xyz - position;
    float near = max(1.0 - dot(toLamp, toLamp) * uLampPositions[i].w, 0.0);
    // Wrapped round, for the light a room's walls and floor throw back.
    float facing = max(dot(n, toLamp * inversesqrt(max(dot(toLamp, toLamp), 1e-6))) + 0.5, 0.0);
    sum += uLampColors[i] * (near * near * facing * (1.0 / 1.5));
  }
  return sum;
}

// 0 indoors, under one of the roofs, where no shadow map keeps the sun out. The point is taken
// half a metre out along the normal, so that a wall's outer face (under the roof's overhang)
// stays outdoors and its inner one, like the floor and the ceiling, is inside.
float Outdoors(vec3 position, vec3 n) {
#if SHADOWS
  return 1.0;
#else
  vec3 p = position + n * 0.5;
  float under = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec4 area = uRoofAreas[i];
    under = max(under, step(area.x, p.x) * step(p.x, area.z) * step(area.y, p.z) *
                           step(p.z, area.w) * step(p.y, uRoofBottoms[i]));
  }
  return 1.0 - under;
#endif
}

// The sun's Blinn-Phong highlight on a surface of `gloss`: tighter and brighter as the gloss
// grows, none on faces turned from the sun.
vec3 Highlight(vec3 n, vec3 position, float gloss) {
  vec3 halfway = normalize(uToLight + normalize(uCameraPosition - position));
  float shine = pow(max(dot(n, halfway), 0.0), mix(8.0, 96.0, gloss));
  return uLightColor * (step(0.0, dot(n, uToLight)) * gloss * shine);
}

// A filmic curve (fitted to ACES) rolls bright light off instead of clipping it; the square
// root brings linear light back to display values.
vec3 Display(vec3 light) {
  vec3 x = light * uExposure;
  return sqrt(clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0));
}

float FogAmount(float depth) {
#if FOG
  return clamp((depth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
#else
  return 0.0;
#endif
}
)";

// Per pixel, this stage only hands the surface on. Otherwise it lights the vertex and passes on as
// little as the variant allows. With shadows, the sun's diffuse light and highlight travel apart
// from the rest, because only the pixel knows how much of them to keep. With a texture alone, they
// are already added in, but the tone curve has to wait for the texel. With neither, the finished
// colour goes out in vTint. The shadow position is not divided by w, so uShadowMatrix must leave w
// at 1, as a parallel projection does.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;

uniform mat4 uViewProjection;
uniform vec3 uCameraForward;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;

#if TEXTURED
out vec2 vUv;
#endif
#if SHADOWS
out vec3 vShadow;  // map coordinates and depth
#endif
#if PER_PIXEL
out vec4 vColor;
out vec4 vSurface;
out vec3 vNormal;
out vec3 vPosition;
out float vDepth;
#else
// Lit here, so the rasterizer interpolates little and the pixel does little.
out vec4 vTint;  // light on the surface colour, but the sun's when it is shadowed in the pixel
#if SHADOWS || TEXTURED
out vec4 vGlow;  // emission (and the highlight when unshadowed); a: fog
#endif
#if SHADOWS
out vec3 vSun;
out vec3 vShine;
#endif
#endif

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vec3 n = normalize(aNormal);
  float depth = dot(aPosition - uCameraPosition, uCameraForward);
#if TEXTURED
  vUv = aUv;
#endif
#if SHADOWS
  vShadow = (uShadowMatrix * vec4(aPosition + n * uShadowOffset, 1.0)).xyz;
#endif
#if PER_PIXEL
  vColor = aColor;
  vSurface = aSurface;
  vNormal = n;
  vPosition = aPosition;
  vDepth = depth;
#else
  vec3 albedo = aColor.rgb * aColor.rgb;
  float outdoors = Outdoors(aPosition, n);
  vec3 sun = uLightColor * (max(dot(n, uToLight), 0.0) * outdoors);
  vec3 shine = Highlight(n, aPosition, aSurface.a) * outdoors;
  vec3 glow = aSurface.rgb * aSurface.rgb;
  vec3 around = Ambient(n) + Lamps(aPosition, n);
#if SHADOWS
  vTint = vec4(albedo * around, aColor.a);
  vSun = albedo * sun;
  vShine = shine;
  vGlow = vec4(glow, FogAmount(depth));
#elif TEXTURED
  vTint = vec4(albedo * (around + sun), aColor.a);
  vGlow = vec4(glow + shine, FogAmount(depth));
#else
  // Nothing varies in the pixel: the tone curve and fog go here too, and it only copies.
  vec3 light = albedo * (around + sun) + glow + shine;
  vTint = vec4(mix(Display(light), uFogColor, FogAmount(depth)), aColor.a);
#endif
#endif
}
)";

// Finishes whatever the vertex stage left open, so its inputs must repeat that stage's outputs
// under the same conditions. Sunlight is scaled by Sunlit and, per pixel, by Outdoors; at most one
// of them does anything in a variant, since Outdoors is 1 with a shadow map and Sunlit is 1
// without. The edge fade goes by distance from the map's centre: shadows are full up to 0.4, half
// strength at 0.45 and gone at 0.5. The soft lookup averages four looks, each 0.75 texel off in
// both directions. Fog is mixed after Display, so its colour is a display value.
constexpr std::string_view kFragment = R"(
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;

#if TEXTURED
in vec2 vUv;
#endif
#if SHADOWS
in vec3 vShadow;
#endif
#if PER_PIXEL
in vec4 vColor;
in vec4 vSurface;
in vec3 vNormal;
in vec3 vPosition;
in float vDepth;
#else
in vec4 vTint;
#if SHADOWS || TEXTURED
in vec4 vGlow;
#endif
#if SHADOWS
in vec3 vSun;
in vec3 vShine;
#endif
#endif

out vec4 fragColor;

// 1 in sunlight, 0 in shadow; each look blends four texels' comparisons. Shadows fade out
// towards the map's edge rather than stop at it.
float Sunlit() {
#if SHADOWS == 1
  float lit = texture(uShadowMap, vShadow);
#elif SHADOWS == 2
  float o = uShadowTexel * 0.75;
  float lit = 0.25 * (texture(uShadowMap, vShadow + vec3(-o, -o, 0.0)) +
                      texture(uShadowMap, vShadow + vec3(o, -o, 0.0)) +
                      texture(uShadowMap, vShadow + vec3(-o, o, 0.0)) +
                      texture(uShadowMap, vShadow + vec3(o, o, 0.0)));
#else
  float lit = 1.0;
#endif
#if SHADOWS
  lit = mix(lit, 1.0, clamp(length(vShadow.xy - 0.5) * 10.0 - 4.0, 0.0, 1.0));
#endif
  return lit;
}

void main() {
#if TEXTURED
  vec4 texel = texture(uTexture, vUv);
  texel.rgb *= texel.rgb;
#else
  vec4 texel = vec4(1.0);
#endif
#if PER_PIXEL
  vec3 n = normalize(vNormal);
  float lit = Sunlit() * Outdoors(vPosition, n);
  vec3 albedo = vColor.rgb * vColor.rgb * texel.rgb;
  vec3 sun = uLightColor * (max(dot(n, uToLight), 0.0) * lit);
  vec3 light = albedo * (Ambient(n) + Lamps(vPosition, n) + sun) +
               Highlight(n, vPosition, vSurface.a) * lit + vSurface.rgb * vSurface.rgb;
  fragColor = vec4(mix(Display(light), uFogColor, FogAmount(vDepth)), vColor.a * texel.a);
#else
#if SHADOWS
  float lit = Sunlit();
  vec3 light = texel.rgb * (vTint.rgb + vSun * lit) + vShine * lit + vGlow.rgb;
#elif TEXTURED
  vec3 light = texel.rgb * vTint.rgb + vGlow.rgb;
#endif
#if SHADOWS || TEXTURED
  fragColor = vec4(mix(Display(light), uFogColor, vGlow.a), vTint.a * texel.a);
#else
  fragColor = vTint;
#endif
#endif
}
)";

std::string Source(FogDetail detail, bool textured, ShadowLookup shadows, std::string_view stage) {
  // GLSL wants the version line before anything else, and the defines must precede the code that
  // tests them.
  std::string source = "#version 330 core\n";
  source += textured ? "#define TEXTURED 1\n" : "#define TEXTURED 0\n";
  // Full is the one level lit per pixel. Off and Simple both light per vertex and differ in fog
  // alone.
  source += detail == FogDetail::Full ? "#define PER_PIXEL 1\n" : "#define PER_PIXEL 0\n";
  source += detail == FogDetail::Off ? "#define FOG 0\n" : "#define FOG 1\n";
  // The enum's number goes into the shader text, where 0 compiles shadows out, 1 takes a single
  // look and 2 takes four. Reordering ShadowLookup would change what these tests mean.
  source += "#define SHADOWS " + std::to_string(static_cast<int>(shadows)) + "\n";
  source += kShared;
  source += stage;
  return source;
}

// Simple with either kind of shadow gives "scene (per vertex, shadowed)". Texturing and the choice
// of single or soft lookup are left out, so several variants share a name.
std::string Name(FogDetail detail, ShadowLookup shadows) {
  std::string name = detail == FogDetail::Off      ? "scene (no fog"
                     : detail == FogDetail::Simple ? "scene (per vertex"
                                                   : "scene (per pixel";
  if (shadows != ShadowLookup::None) name += ", shadowed";
  return name + ")";
}

}  // namespace

// Both stages get the same three options, or their inputs and outputs would not match at link
// time. The locations are looked up in the linked program, so program_ has to be declared before
// them in the class: members initialise in declaration order, whatever the order here.
GlSceneShader::GlSceneShader(FogDetail detail, bool textured, ShadowLookup shadows)
    : program_(Name(detail, shadows), Source(detail, textured, shadows, kVertex),
               Source(detail, textured, shadows, kFragment)),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      cameraForward_(program_.Uniform("uCameraForward")),
      toLight_(program_.Uniform("uToLight")),
      lightColor_(program_.Uniform("uLightColor")),
      skyLight_(program_.Uniform("uSkyLight")),
      groundLight_(program_.Uniform("uGroundLight")),
      lampPositions_(program_.Uniform("uLampPositions")),
      lampColors_(program_.Uniform("uLampColors")),
      roofAreas_(program_.Uniform("uRoofAreas")),
      roofBottoms_(program_.Uniform("uRoofBottoms")),
      shadowMatrix_(program_.Uniform("uShadowMatrix")),
      shadowOffset_(program_.Uniform("uShadowOffset")),
      shadowTexel_(program_.Uniform("uShadowTexel")),
      exposure_(program_.Uniform("uExposure")),
      fogColor_(program_.Uniform("uFogColor")),
      fogRange_(program_.Uniform("uFogRange")),
      texture_(program_.Uniform("uTexture")),
      shadowMap_(program_.Uniform("uShadowMap")) {}

// glUniform calls write to the program in use, so it is made current first. The whole set is sent
// whichever variant this is; GL ignores a value sent to location -1, which is what it reports for
// a uniform the program does not use.
void GlSceneShader::Use(const SceneLighting& lighting) const {
  glUseProgram(program_.id());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(lighting.viewProjection));
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(lighting.cameraPosition));
  glUniform3fv(cameraForward_, 1, glm::value_ptr(lighting.cameraForward));
  glUniform3fv(toLight_, 1, glm::value_ptr(lighting.toLight));
  glUniform3fv(lightColor_, 1, glm::value_ptr(lighting.lightColor));
  glUniform3fv(skyLight_, 1, glm::value_ptr(lighting.skyLight));
  glUniform3fv(groundLight_, 1, glm::value_ptr(lighting.groundLight));
  std::array<Vec4, SceneLighting::kLamps> positions{};
  std::array<Vec3, SceneLighting::kLamps> colors{};
  // The inverse square is worked out here once rather than for every vertex or pixel. A range of
  // 10 gives w = 0.01, so at distance 5 the shader gets 1 - 25 * 0.01 = 0.75, squared to about
  // 0.56, and at 10 the light reaches zero. An empty slot has w = 0, which alone would mean full
  // strength at any distance; its black colour is what keeps it dark.
  for (std::size_t i = 0; i < SceneLighting::kLamps; ++i) {
    const PointLamp& lamp = lighting.lamps[i];
    const bool lit = lamp.range > 0.0f;
    positions[i] = Vec4(lamp.position, lit ? 1.0f / (lamp.range * lamp.range) : 0.0f);
    colors[i] = lit ? lamp.color : Vec3(0.0f);
  }
  // The arrays are contiguous, so the first element's address serves for the whole upload. The
  // shader text fixes lamps and roofs at four each, in its declarations, its loops and the vec4 of
  // roof bottoms, so kLamps and kRoofs cannot change without it.
  glUniform4fv(lampPositions_, SceneLighting::kLamps, glm::value_ptr(positions[0]));
  glUniform3fv(lampColors_, SceneLighting::kLamps, glm::value_ptr(colors[0]));
  glUniform4fv(roofAreas_, SceneLighting::kRoofs, glm::value_ptr(lighting.roofAreas[0]));
  glUniform4fv(roofBottoms_, 1, glm::value_ptr(lighting.roofBottoms));
  glUniformMatrix4fv(shadowMatrix_, 1, GL_FALSE, glm::value_ptr(lighting.worldToShadowMap));
  glUniform1f(shadowOffset_, lighting.shadowOffset);
  glUniform1f(shadowTexel_, lighting.shadowTexel);
  glUniform1f(exposure_, lighting.exposure);
  // Sent unsquared, unlike the light colours, because the shader mixes it in after the tone curve.
  // That way full fog equals the clear colour behind the scene.
  glUniform3f(fogColor_, lighting.fogColor.r, lighting.fogColor.g, lighting.fogColor.b);
  // The shader divides by end minus start, so the two must differ. With 40 and 100, a depth of 70
  // is half fogged.
  glUniform2f(fogRange_, lighting.fogStart, lighting.fogEnd);
  // These are texture units, matching where GlRenderer::DrawRuns binds the surface texture and the
  // shadow map. They must stay different, since GL refuses to draw when two sampler types share a
  // unit.
  glUniform1i(texture_, 0);
  glUniform1i(shadowMap_, 1);
}

}  // namespace engine
