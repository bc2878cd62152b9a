/*
 * Draws a frame in two stages. Prepare picks the view, walks the active nodes into one draw list
 * and a list of shadows, and uploads both; Render then draws one band of that from the GPU buffers
 * and can be called once for each band without gathering again. The view and projection are stored
 * before the walk begins, because the walk reads them to choose how finely round meshes are cut.
 * PrepareWarmUp fills the same lists with stand-alone draws, so Render works the same after
 * either.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "render/RoundDetail.h"
#include "render/WarmUpDraws.h"

namespace render {

namespace {

// Lit per vertex: the gym is built of flat faces, whose light is the same at every pixel of a face, so
// the pixels only interpolate colours (at a phone's 1080x1920 the fragment work is most of a frame).
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;  // per instance, as are the two below
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec4 vColor;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 toEye = uEye - world.xyz;
  vec3 n = normalize(aNormalMatrix * aNormal);
  float facing = dot(n, toEye);
  // Flat shapes are seen from both sides: light the side that faces the eye.
  n = facing < 0.0 ? -n : n;
  // Wrapped a little past the terminator, so sides turned from the light keep some shape.
  float diffuse = max((dot(n, uLightDirection) + 0.4) * (1.0 / 1.4), 0.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  // A faint rim where the surface turns away from the eye.
  float edge = 1.0 - min(abs(facing) * inversesqrt(dot(toEye, toEye)), 1.0);
  float rim = edge * edge * edge * 0.08;
  vColor = vec4(aColor.rgb * (ambient + uLightColor * diffuse) + rim, aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// Blending is off in the opaque pass, so the alpha passed on here shows only in the see-through
// pass.
constexpr const char* kLitFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// Both factors of 2 belong together: a vertex at x = 0.5 lands one radius from the centre and gets
// a vLocal of 1, so a vLocal length of 1 is the shadow's rim. The mesh's own y is ignored, which
// keeps the shadow level.
constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aCentreRadius;  // per shadow, as is the opacity
layout(location = 3) in float aOpacity;
uniform mat4 uViewProjection;
out vec2 vLocal;
flat out float vOpacity;
void main() {
  vLocal = aPosition.xz * 2.0;
  vOpacity = aOpacity;
  vec3 world = aCentreRadius.xyz + vec3(aPosition.x, 0.0, aPosition.z) * (aCentreRadius.w * 2.0);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Full opacity up to 0.35 of the radius, then a smooth fade to nothing at the rim: an opacity of
// 0.5 is down to 0.25 at r = 0.675. The plane's corners lie past the rim and are discarded.
constexpr const char* kShadowFragment = R"(#version 330 core
in vec2 vLocal;
flat in float vOpacity;
out vec4 fragColor;
void main() {
  float r = length(vLocal);
  float a = vOpacity * (1.0 - smoothstep(0.35, 1.0, r));
  if (a <= 0.001) discard;
  fragColor = vec4(0.05, 0.05, 0.1, a);
}
)";

constexpr float kShadowLift = 0.015f;  // above the floor the character stands on

// The fallback view: the origin seen from above at an isometric angle.
constexpr float kFallbackPitch = 35.0f;
constexpr float kFallbackYaw = 45.0f;
constexpr float kFallbackDistance = 32.0f;
constexpr float kFallbackFieldOfView = 40.0f;

// What a frame takes from its camera, or from the fallback when there is none, so that Prepare
// need not know which it got. Only the colour of `clear` is used: Render clears alpha to 1.
struct View {
  glm::mat4 view;
  glm::mat4 projection;
  glm::vec3 eye;
  glm::vec3 forward;
  glm::vec3 right;
  glm::vec3 up;
  glm::vec4 clear;
};

View MakeView(int width, int height) {
  // A height of 0 counts as 1 so the division holds; 540x960 gives 0.5625.
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  if (const engine::Camera* camera = engine::Camera::main()) {
    const engine::Node& node = camera->node();
    return {camera->worldToCameraMatrix(),
            camera->ProjectionMatrix(aspect),
            node.position(),
            node.forward(),
            node.right(),
            node.up(),
            camera->clearColor};
  }
  // No main camera: the eye is set back from the origin along its own view direction, which keeps
  // the origin in the middle of the picture.
  const glm::quat rotation = engine::EulerToQuat({kFallbackPitch, kFallbackYaw, 0.0f});
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  const glm::vec3 eye = -forward * kFallbackDistance;
  // Translation times rotation places the camera in the world; the inverse takes the world into
  // camera space. Forward is +z there, hence the left-handed projection below.
  const glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation));
  return {view,
          glm::perspectiveLH_NO(glm::radians(kFallbackFieldOfView), aspect, 0.3f, 500.0f),
          eye,
          forward,
          rotation * glm::vec3(1, 0, 0),
          rotation * glm::vec3(0, 1, 0),
          glm::vec4(0.55f, 0.78f, 0.92f, 1.0f)};
}

}  // namespace

// Needs a current GL context, and throws when a shader does not compile or link. What stays the
// same from frame to frame is set here: the shadows' attribute layout, the light and the uniform
// locations.
SceneRenderer::SceneRenderer()
    : _lit("lit", kLitVertex, kLitFragment),
      _shadow("blob shadow", kShadowVertex, kShadowFragment),
      _shadowPlane(PrimitiveMesh::Plane()) {
  glGenBuffers(1, &_instanceBuffer);
  glGenBuffers(1, &_shadowBuffer);
  // The shadows' plane reads its per-shadow attributes from the start of their buffer, always.
  _shadowPlane.Bind();
  // Each attribute pointer records the buffer bound at the time of the call, so this comes first.
  // The plane's vertex array then keeps pointing at this buffer, even when Upload gives it new
  // storage.
  glBindBuffer(GL_ARRAY_BUFFER, _shadowBuffer);
  constexpr GLsizei stride = sizeof(Shadow);
  glEnableVertexAttribArray(2);
  // Four floats starting at `centre` run on into `radius`, which the shader reads as w: the two
  // fields must stay next to each other, in this order.
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Shadow, centre)));
  glVertexAttribDivisor(2, 1);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Shadow, opacity)));
  glVertexAttribDivisor(3, 1);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // The light never changes: set once, the program keeps it.
  _lit.Use();
  // Unit length, because the shader uses the dot product with it directly as the cosine.
  const glm::vec3 toLight = glm::normalize(glm::vec3(0.25f, 1.0f, -0.55f));
  glUniform3fv(_lit.Location("uLightDirection"), 1, glm::value_ptr(toLight));
  glUniform3f(_lit.Location("uLightColor"), 0.6f, 0.58f, 0.54f);
  glUniform3f(_lit.Location("uSkyAmbient"), 0.44f, 0.46f, 0.5f);
  glUniform3f(_lit.Location("uGroundAmbient"), 0.3f, 0.29f, 0.28f);
  _litViewProjection = _lit.Location("uViewProjection");
  _litEye = _lit.Location("uEye");
  _shadowViewProjection = _shadow.Location("uViewProjection");
  glUseProgram(0);
}

SceneRenderer::~SceneRenderer() {
  glDeleteBuffers(1, &_instanceBuffer);
  glDeleteBuffers(1, &_shadowBuffer);
}

// Takes the widest x or z extent of the node's meshes; height adds nothing to a footprint, and the
// absolute value allows for mirroring scales. The factor 0.6 reaches a little past half the width:
// a body 0.5 wide gets a radius of 0.3. With no mesh of any width it is 0.4.
float SceneRenderer::AutoShadowRadius(const engine::Node& node) const {
  float widest = 0.0f;
  for (const engine::MeshRenderer* mesh : node.GetComponentsInChildren<engine::MeshRenderer>()) {
    const glm::vec3 scale = mesh->node().lossyScale();
    widest = std::max({widest, std::abs(mesh->size.x * scale.x), std::abs(mesh->size.z * scale.z)});
  }
  return widest > 0.0f ? widest * 0.6f : 0.4f;
}

// Reads _viewProjection and _pixelsPerUnit, so both must be this frame's. A radius of 0.5 at 400
// pixels per unit and a clip w of 20 shows 10 pixels wide from its axis: 8 segments would be off
// by 0.76 pixels, 12 by 0.34, so level 1 is chosen.
int SceneRenderer::DetailOf(const engine::MeshRenderer& mesh, const glm::mat4& world) const {
  // Half the wider of the shape's two round axes, as the node's transform stretches them.
  const float radius = 0.5f * std::max(glm::length(glm::vec3(world[0])) * std::abs(mesh.size.x),
                                       glm::length(glm::vec3(world[2])) * std::abs(mesh.size.z));
  const glm::vec4 clip = _viewProjection * world * glm::vec4(mesh.offset, 1.0f);
  // At the eye or behind it there is no size on screen to go by.
  if (clip.w <= 1e-3f) return RoundDetail::kFinest;
  return RoundDetail::For(radius * _pixelsPerUnit / clip.w);
}

// Expects a node that is active itself: Collect checks the roots, and the loop at the end checks
// children, so an inactive node leaves out everything below it.
void SceneRenderer::Visit(const engine::Node& node) {
  for (const auto& component : node.components()) {
    if (!component->enabled()) continue;
    if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(component.get())) {
      if (!mesh->visible || mesh->color.a <= 0.0f) continue;
      const glm::mat4 world = node.localToWorldMatrix();
      glm::vec3 scale;
      // `scale` is filled in by this call, so it has to come before the model matrix is built.
      const GpuMesh& gpu = _meshes.For(*mesh, DetailOf(*mesh, world), scale);
      MeshInstance instance;
      // Applied from right to left: the shape is scaled to size, then moved by its offset, then
      // placed by the node. The offset is therefore not multiplied by the mesh's size.
      instance.model =
          world * glm::translate(glm::mat4(1.0f), mesh->offset) * glm::scale(glm::mat4(1.0f), scale);
      // The inverse transpose keeps normals at right angles to surfaces under uneven scaling:
      // stretching x by 2 turns the normal (1, 1, 0) into (0.5, 1, 0). The shader restores its
      // length.
      instance.normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.model)));
      instance.color = mesh->color;
      // From an alpha of 0.999 up a mesh counts as opaque and is drawn without blending.
      _list.Add(&gpu, instance, mesh->color.a < 0.999f);
    } else if (const auto* shadow = dynamic_cast<const engine::BlobShadow*>(component.get())) {
      // A radius of 0 or less asks for one measured from the node's meshes.
      const float radius = shadow->radius > 0.0f ? shadow->radius : AutoShadowRadius(node);
      _shadows.push_back({node.position() + glm::vec3(0, kShadowLift, 0), radius, shadow->opacity});
    } else if (const auto* effect = dynamic_cast<const engine::ParticleEffect*>(component.get())) {
      // Particles and trails go into the same list as the meshes, so one order covers them and the
      // see-through meshes.
      _effects.AddParticles(*effect, _meshes.quad(), _list);
    } else if (const auto* trail = dynamic_cast<const engine::TrailRenderer*>(component.get())) {
      _effects.AddTrail(*trail, _meshes.quad(), _list);
    }
  }
  for (const auto& child : node.children())
    if (child->activeSelf()) Visit(*child);
}

void SceneRenderer::Collect(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up,
                            const glm::vec3& viewForward) {
  // The list and the effects need the view before the walk, since Visit adds to both as it goes;
  // Build comes last, once everything has been added.
  _list.Clear(eye, viewForward);
  _effects.SetView(eye, right, up, viewForward);
  _shadows.clear();
  for (const engine::Scene* scene : engine::SceneManager::Instance().LoadedScenes())
    for (const engine::Node* root : scene->GetRootNodes())
      if (root->activeInHierarchy()) Visit(*root);
  _list.Build();
}

// The mesh's vertex array and the instance buffer must both be bound. The draw counts its
// instances from 0, so a batch further along is reached by moving the pointers: with `first` at
// 10, each attribute starts 10 * sizeof(MeshInstance) bytes later.
void SceneRenderer::PointInstanceAttributes(size_t first) const {
  // Attributes 2-5 are the model matrix' columns, 6-8 the normal matrix' and 9 the colour, one per instance.
  constexpr GLsizei stride = sizeof(MeshInstance);
  const size_t base = first * sizeof(MeshInstance);
  auto point = [&](GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offset));
    glVertexAttribDivisor(location, 1);
  };
  // A matrix attribute takes one location per column, so the mat4 fills 2 to 5 at 16-byte steps
  // and the mat3 6 to 8 at 12-byte steps.
  for (GLuint column = 0; column < 4; ++column)
    point(2 + column, 4, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
  for (GLuint column = 0; column < 3; ++column)
    point(6 + column, 3, offsetof(MeshInstance, normalMatrix) + column * sizeof(glm::vec3));
  point(9, 4, offsetof(MeshInstance, color));
}

// Expects the lit program in use. Culling and winding are set for each batch and put back to GL's
// defaults at the end, so no later draw inherits them.
void SceneRenderer::DrawBatches(const std::vector<DrawList::Batch>& batches, bool cullClosed) {
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  for (const DrawList::Batch& batch : batches) {
    if (cullClosed && batch.mesh->closed()) {
      glEnable(GL_CULL_FACE);
      // Seen through the engine's left-handed camera, outward triangles wind clockwise on screen; a
      // mirroring transform turns them the other way.
      glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    } else {
      glDisable(GL_CULL_FACE);
    }
    // The vertex array has to be bound before the attributes are pointed, as it is what stores
    // them; batches that share a mesh overwrite each other's pointers.
    batch.mesh->Bind();
    PointInstanceAttributes(batch.first);
    batch.mesh->DrawInstances(static_cast<GLsizei>(batch.count));
  }
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

// Draws every shadow in each band and leaves it to clipping to drop those outside. The attribute
// pointers stand from the constructor, so only the program and the matrix are set.
void SceneRenderer::DrawShadows() {
  if (_shadows.empty()) return;
  _shadow.Use();
  glUniformMatrix4fv(_shadowViewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
  _shadowPlane.Bind();
  _shadowPlane.DrawInstances(static_cast<GLsizei>(_shadows.size()));
}

// Zeroes the counts so they do not report the frame before; what was gathered stays as it is.
void SceneRenderer::Skip() {
  _lastMeshCount = 0;
  _lastDrawCalls = 0;
}

void SceneRenderer::Prepare(int width, int height, int bands, int bandHeight) {
  const View view = MakeView(width, height);
  _viewProjection = view.projection * view.view;
  // Clip space is 2 high across the whole frame, hence half the height. With a 90 degree field of
  // view the projection's term is 1, so 960 rows give 480 pixels per unit at w = 1 and 48 at w =
  // 10. Must be set before Collect, which leads to DetailOf.
  _pixelsPerUnit = view.projection[1][1] * static_cast<float>(height) * 0.5f;
  _eye = view.eye;
  _clear = view.clear;
  Collect(view.eye, view.right, view.up, view.forward);
  Upload(height, bands, bandHeight);
}

// Bypasses the camera and the node walk but ends in the same Upload. The clear colour is left as
// it was. The one shadow is needed because DrawShadows returns early on an empty list, and its
// opacity must be above 0 or every pixel would be discarded.
void SceneRenderer::PrepareWarmUp(int height, int bands, int bandHeight) {
  _viewProjection = WarmUpDraws::ViewProjection();
  _eye = glm::vec3(0.0f, 0.0f, -1.0f);
  _list.Clear(_eye, glm::vec3(0.0f, 0.0f, 1.0f));
  WarmUpDraws::Fill(_list, &_meshes.box(), &_meshes.quad());
  _list.Build();
  _shadows = {{WarmUpDraws::kShadowCentre, WarmUpDraws::kShadowRadius, 0.5f}};
  Upload(height, bands, bandHeight);
}

void SceneRenderer::Upload(int height, int bands, int bandHeight) {
  // A batch's `first` counts within the array that was uploaded, so Upload and Render both go by
  // this flag: instances and batches come either both from the split or both from the list.
  _banded = bands > 1;
  if (_banded) {
    _rows.resize(_list.instances().size());
    // An instance does not know its mesh, whose bounds are needed to find the rows it covers, so
    // the walk goes through the batches. _rows is indexed like the list's instances.
    for (const auto* batches : {&_list.opaqueBatches(), &_list.transparentBatches()})
      for (const DrawList::Batch& batch : *batches)
        for (size_t i = batch.first; i < batch.first + batch.count; ++i)
          _rows[i] = BandSplit::RowsOf(batch.mesh->boundsMin(), batch.mesh->boundsMax(),
                                       _viewProjection * _list.instances()[i].model, height);
    _split.Split(_list, _rows, bands, bandHeight);
  }

  // Every mesh and shadow of the frame in one upload each, however many bands draw them.
  const std::vector<MeshInstance>& instances = _banded ? _split.instances() : _list.instances();
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // Fresh storage each frame lets the driver keep the old data for draws still reading it instead
  // of waiting for them.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, _shadowBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_shadows.size() * sizeof(Shadow)), _shadows.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // Counted from the list rather than the split: a mesh that crosses three bands counts once, and
  // so does its batch.
  _lastMeshCount = _list.meshCount();
  _lastDrawCalls =
      _list.opaqueBatches().size() + _list.transparentBatches().size() + (_shadows.empty() ? 0 : 1);
}

// Needs a Prepare or PrepareWarmUp before it. It changes nothing that was gathered, so bands can
// be drawn one after another; `band` is ignored when the frame is not split.
void SceneRenderer::Render(int band) {
  const auto& opaque = _banded ? _split.bands()[static_cast<size_t>(band)].opaque : _list.opaqueBatches();
  const auto& transparent =
      _banded ? _split.bands()[static_cast<size_t>(band)].transparent : _list.transparentBatches();
  glClearColor(_clear.r, _clear.g, _clear.b, 1.0f);
  GlApi::ClearDepth(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  _lit.Use();
  glUniformMatrix4fv(_litViewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
  glUniform3fv(_litEye, 1, glm::value_ptr(_eye));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Opaque meshes go first and write depth, which then hides the shadows and see-through surfaces
  // behind them.
  DrawBatches(opaque, true);

  glEnable(GL_BLEND);
  // Alpha has its own factors so that the frame stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 = 1,
  // where the colour's factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested but no longer written, so see-through surfaces do not cut holes in one
  // another.
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the shadows slightly towards the eye, so they win the depth test against the floor just
  // beneath them.
  glPolygonOffset(-1.0f, -1.0f);
  DrawShadows();
  glDisable(GL_POLYGON_OFFSET_FILL);
  // See-through meshes show their far side through the near one, as they always have: no culling.
  _lit.Use();
  // The matrix and eye set above still hold: a program keeps its uniforms while another is in use.
  DrawBatches(transparent, false);

  // glClear leaves depth untouched while the mask is off, so the next band's clear depends on
  // this.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace render
