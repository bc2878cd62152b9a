/*
 * Builds a GLSL program from vertex and fragment source. The constructor compiles both stages,
 * links them and throws a runtime_error carrying the program's name and the driver's log if a step
 * fails.
 */
#include "render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace render {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so an empty log (length 0) still yields a valid, terminated empty
  // string.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log has to be read before the shader is deleted, since it goes with the object.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader ") + name +
                             (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  _program = glCreateProgram();
  glAttachShader(_program, vs);
  glAttachShader(_program, fs);
  glLinkProgram(_program);
  // An attached shader is only flagged for deletion here; GL frees it once the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(_program, true);
    // A throwing constructor never runs the destructor, so the program is released here.
    glDeleteProgram(_program);
    throw std::runtime_error(std::string("shader ") + name + " (link): " + log);
  }
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(_program);
}

}  // namespace render
