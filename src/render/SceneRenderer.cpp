#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/BlobShadow.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Rotation.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace render {

namespace {

constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uEye;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  // Flat shapes are seen from both sides: light the side that faces the eye.
  if (dot(n, uEye - vWorld) < 0.0) n = -n;
  // Wrapped a little past the terminator, so sides turned from the light keep some shape.
  float diffuse = max((dot(n, uLightDirection) + 0.4) / 1.4, 0.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 rim = vec3(pow(1.0 - max(dot(n, normalize(uEye - vWorld)), 0.0), 3.0) * 0.08);
  fragColor = vec4(uColor.rgb * (ambient + uLightColor * diffuse) + rim, uColor.a);
}
)";

constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec2 vLocal;
void main() {
  vLocal = aPosition.xz * 2.0;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(#version 330 core
in vec2 vLocal;
uniform float uOpacity;
out vec4 fragColor;
void main() {
  float r = length(vLocal);
  float a = uOpacity * (1.0 - smoothstep(0.35, 1.0, r));
  if (a <= 0.001) discard;
  fragColor = vec4(0.05, 0.05, 0.1, a);
}
)";

constexpr int kRoundSegments = 24;
constexpr int kRoundRings = 16;
constexpr float kShadowLift = 0.015f;  // above the floor the character stands on

// The fallback view: the origin seen from above at an isometric angle.
constexpr float kFallbackPitch = 35.0f;
constexpr float kFallbackYaw = 45.0f;
constexpr float kFallbackDistance = 32.0f;
constexpr float kFallbackFieldOfView = 40.0f;

struct View {
  glm::mat4 view;
  glm::mat4 projection;
  glm::vec3 eye;
  glm::vec3 forward;
  glm::vec4 clear;
};

View MakeView(int width, int height) {
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  if (const engine::Camera* camera = engine::Camera::main()) {
    return {camera->worldToCameraMatrix(), camera->ProjectionMatrix(aspect), camera->node().position(),
            camera->node().forward(), camera->clearColor};
  }
  const glm::quat rotation = engine::EulerToQuat({kFallbackPitch, kFallbackYaw, 0.0f});
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  const glm::vec3 eye = -forward * kFallbackDistance;
  const glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation));
  return {view, glm::perspectiveLH_NO(glm::radians(kFallbackFieldOfView), aspect, 0.3f, 500.0f), eye, forward,
          glm::vec4(0.55f, 0.78f, 0.92f, 1.0f)};
}

}  // namespace

SceneRenderer::SceneRenderer()
    : _lit("lit", kLitVertex, kLitFragment),
      _shadow("blob shadow", kShadowVertex, kShadowFragment),
      _box(std::make_unique<GpuMesh>(PrimitiveMesh::Box())),
      _cylinder(std::make_unique<GpuMesh>(PrimitiveMesh::Cylinder(kRoundSegments))),
      _sphere(std::make_unique<GpuMesh>(PrimitiveMesh::Sphere(kRoundRings, kRoundSegments))),
      _quad(std::make_unique<GpuMesh>(PrimitiveMesh::Quad())),
      _plane(std::make_unique<GpuMesh>(PrimitiveMesh::Plane())) {}

SceneRenderer::~SceneRenderer() = default;

const GpuMesh& SceneRenderer::MeshFor(const engine::MeshRenderer& renderer, glm::vec3& scale) {
  using Shape = engine::MeshRenderer::Shape;
  scale = renderer.size;
  switch (renderer.shape) {
    case Shape::Box:
      return *_box;
    case Shape::Cylinder:
      return *_cylinder;
    case Shape::Sphere:
      return *_sphere;
    case Shape::Quad:
      scale.z = 1.0f;
      return *_quad;
    case Shape::Plane:
      scale.y = 1.0f;
      return *_plane;
    case Shape::Capsule: {
      // Stretching one capsule would squash its caps; keep a mesh per height-to-width ratio instead.
      const float width = std::max(0.5f * (renderer.size.x + renderer.size.z), 1e-4f);
      const int key = std::clamp(static_cast<int>(std::lround(renderer.size.y / width * 16.0f)), 16, 16 * 16);
      auto& mesh = _capsules[key];
      const float height = static_cast<float>(key) / 16.0f;
      if (!mesh)
        mesh = std::make_unique<GpuMesh>(PrimitiveMesh::Capsule(height, kRoundRings, kRoundSegments));
      scale.y = renderer.size.y / height;
      return *mesh;
    }
  }
  return *_box;
}

float SceneRenderer::AutoShadowRadius(const engine::Node& node) const {
  float widest = 0.0f;
  for (const engine::MeshRenderer* mesh : node.GetComponentsInChildren<engine::MeshRenderer>()) {
    const glm::vec3 scale = mesh->node().lossyScale();
    widest = std::max({widest, std::abs(mesh->size.x * scale.x), std::abs(mesh->size.z * scale.z)});
  }
  return widest > 0.0f ? widest * 0.6f : 0.4f;
}

void SceneRenderer::Visit(const engine::Node& node, const glm::vec3& eye, const glm::vec3& viewForward) {
  for (const auto& component : node.components()) {
    if (!component->enabled()) continue;
    if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(component.get())) {
      if (!mesh->visible || mesh->color.a <= 0.0f) continue;
      glm::vec3 scale;
      const GpuMesh& gpu = MeshFor(*mesh, scale);
      const glm::mat4 model = node.localToWorldMatrix() * glm::translate(glm::mat4(1.0f), mesh->offset) *
                              glm::scale(glm::mat4(1.0f), scale);
      const float depth = glm::dot(glm::vec3(model[3]) - eye, viewForward);
      (mesh->color.a < 0.999f ? _transparent : _opaque).push_back({&gpu, model, mesh->color, depth});
    } else if (const auto* shadow = dynamic_cast<const engine::BlobShadow*>(component.get())) {
      const float radius = shadow->radius > 0.0f ? shadow->radius : AutoShadowRadius(node);
      _shadows.push_back({node.position(), radius, shadow->opacity});
    }
  }
  for (const auto& child : node.children())
    if (child->activeSelf()) Visit(*child, eye, viewForward);
}

void SceneRenderer::Collect(const glm::vec3& eye, const glm::vec3& viewForward) {
  _opaque.clear();
  _transparent.clear();
  _shadows.clear();
  for (const engine::Scene* scene : engine::SceneManager::Instance().LoadedScenes())
    for (const engine::Node* root : scene->GetRootNodes())
      if (root->activeInHierarchy()) Visit(*root, eye, viewForward);
  // Far to near, so what is behind shows through.
  std::sort(_transparent.begin(), _transparent.end(),
            [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void SceneRenderer::DrawItems(const std::vector<Item>& items, const glm::mat4& viewProjection,
                              const glm::vec3& eye) {
  _lit.Use();
  glUniformMatrix4fv(_lit.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(_lit.Location("uEye"), 1, glm::value_ptr(eye));
  const glm::vec3 toLight = glm::normalize(glm::vec3(0.25f, 1.0f, -0.55f));
  glUniform3fv(_lit.Location("uLightDirection"), 1, glm::value_ptr(toLight));
  glUniform3f(_lit.Location("uLightColor"), 0.6f, 0.58f, 0.54f);
  glUniform3f(_lit.Location("uSkyAmbient"), 0.44f, 0.46f, 0.5f);
  glUniform3f(_lit.Location("uGroundAmbient"), 0.3f, 0.29f, 0.28f);
  const GLint model = _lit.Location("uModel");
  const GLint normal = _lit.Location("uNormalMatrix");
  const GLint color = _lit.Location("uColor");
  for (const Item& item : items) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(color, 1, glm::value_ptr(item.color));
    item.mesh->Draw();
  }
}

void SceneRenderer::DrawShadows(const glm::mat4& viewProjection) {
  if (_shadows.empty()) return;
  _shadow.Use();
  glUniformMatrix4fv(_shadow.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const GLint model = _shadow.Location("uModel");
  const GLint opacity = _shadow.Location("uOpacity");
  for (const Shadow& s : _shadows) {
    const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), s.position + glm::vec3(0, kShadowLift, 0)),
                                   glm::vec3(s.radius * 2.0f, 1.0f, s.radius * 2.0f));
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(m));
    glUniform1f(opacity, s.opacity);
    _plane->Draw();
  }
}

void SceneRenderer::Draw(int width, int height) {
  const View view = MakeView(width, height);
  const glm::mat4 viewProjection = view.projection * view.view;
  glClearColor(view.clear.r, view.clear.g, view.clear.b, 1.0f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Collect(view.eye, view.forward);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  DrawItems(_opaque, viewProjection, view.eye);

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  DrawShadows(viewProjection);
  glDisable(GL_POLYGON_OFFSET_FILL);
  DrawItems(_transparent, viewProjection, view.eye);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  _lastMeshCount = _opaque.size() + _transparent.size();
}

}  // namespace render
