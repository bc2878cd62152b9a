/*
 * Builds a GL program from a vertex and a fragment source: each is given the first line this GL
 * expects and compiled, then the two are linked. A failure at either step throws with the
 * program's name and the driver's log, so a constructed object holds a linked program, which it
 * deletes at its end.
 */
#include "render/ShaderProgram.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace render {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero and is 0 when there is no log; one zeroed byte
  // at least makes that an empty string.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

// The shaders are written in GLSL 330; each GL takes them with its own first line (GlApi::kGlslPreamble).
std::string ForThisGl(std::string_view source) {
  constexpr std::string_view kWrittenFor = "#version 330 core\n";
  // A #version line has to come first, so the written one is removed before the other goes in
  // front.
  if (source.starts_with(kWrittenFor)) source.remove_prefix(kWrittenFor.size());
  return GlApi::kGlslPreamble + std::string(source);
}

GLuint Compile(const char* name, GLenum stage, const char* written) {
  const std::string text = ForThisGl(written);
  const char* source = text.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Read before the shader is deleted, as the log goes with it.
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
  // An attached shader is only marked for deletion here and goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(_program, true);
    glDeleteProgram(_program);
    throw std::runtime_error(std::string("shader ") + name + " (link): " + log);
  }
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(_program);
}

}  // namespace render
