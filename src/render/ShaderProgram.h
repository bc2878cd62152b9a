#pragma once

#include <string>

#include <glm/glm.hpp>
#include "render/GlApi.h"

namespace render {

// A linked GLSL program. Compile and link errors throw with the driver's log.
class ShaderProgram {
 public:
  ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(_program); }
  GLint Location(const char* uniform) const { return glGetUniformLocation(_program, uniform); }

 private:
  GLuint _program = 0;
};

}  // namespace render
