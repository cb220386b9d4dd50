/*
 * Builds GLSL programs and hands them out by variant. A Program composes both stages from one
 * source, links them and sets the sampler units, which then stay fixed. ProgramVariants turns a
 * bit mask into defines, builds that program on first request and leaves it in use, ready for
 * SetDrawValues.
 */
#include "engine/render/gl/Program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine::gl {
namespace {

template <class GetStatus, class GetLog>
void Check(GLuint name, GLenum status, GetStatus getStatus, GetLog getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(name, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> log{};
    getLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not build: {}", log.data()));
}

}  // namespace

Program::Program(const ShaderSource& source, std::string_view defines) {
    const auto compose = [&](std::string_view varying, std::string_view stage) {
        // GLSL wants the version on the first line, and defines must precede the text that tests
        // them.
        return fmt::format("#version 300 es\nprecision highp float;\n#define VARYING {}\n{}{}{}", varying, defines,
                           source.shared, stage);
    };
    Attach(GL_VERTEX_SHADER, compose("out", source.vertex));
    Attach(GL_FRAGMENT_SHADER, compose("in", source.fragment));
    glLinkProgram(m_name);
    Check(m_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    // glUniform1i writes to the program in use. A sampler that a variant lacks has location -1,
    // which GL ignores.
    Use();
    glUniform1i(glGetUniformLocation(m_name, "u_texture"), kMainUnit);
    glUniform1i(glGetUniformLocation(m_name, "u_bumpMap"), kBumpUnit);
    glUniform1i(glGetUniformLocation(m_name, "u_shadowMap"), kShadowUnit);
    m_drawValues = glGetUniformLocation(m_name, "u_draw");
}

Program::~Program() {
    glDeleteProgram(m_name);
}

void Program::SetDrawValues(std::span<const Vec4> values) const {
    glUniform4fv(m_drawValues, static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Attach(GLenum stage, const std::string& text) const {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(m_name, shader);
    // An attached shader is only marked for deletion, so Check can still read its status and log.
    glDeleteShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

const Program& ProgramVariants::Use(unsigned variant) {
    if (!m_programs.contains(variant)) {
        std::string defines = m_defines;
        for (std::size_t bit = 0; bit < m_switches.size(); ++bit) {
            // Variant 5 has bits 0 and 2 set and so defines the first and third switch.
            if (variant >> bit & 1) defines += fmt::format("#define {}\n", m_switches[bit]);
        }
        m_programs.try_emplace(variant, m_source, defines);
    }
    const Program& program = m_programs.at(variant);
    program.Use();
    return program;
}

}  // namespace engine::gl
