#pragma once

#include "engine/render/gl/Gl.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine::gl {

/// The texture units of the samplers "u_texture", "u_bumpMap" and "u_shadowMap".
enum TextureUnit { kMainUnit, kBumpUnit, kShadowUnit };

struct ShaderSource {
    /// Goes before both stages, with `VARYING` defined as suits each.
    std::string_view shared;
    std::string_view vertex;
    std::string_view fragment;
};

/// A linked shader program. What changes from draw to draw is the one array "u_draw".
class Program {
public:
    /// Throws, with the compiler's message, when it does not build.
    explicit Program(const ShaderSource& source, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(m_name); }
    /// The program must be in use.
    void SetDrawValues(std::span<const Vec4> values) const;

private:
    void Attach(GLenum stage, const std::string& text) const;

    GLuint m_name = glCreateProgram();
    GLint m_drawValues = -1;
};

/// The variants of one shader, each built when it is first used.
class ProgramVariants {
public:
    /// A variant is a bit for each of `switches`, which are defined by their names.
    ProgramVariants(const ShaderSource& source, std::vector<std::string> switches, std::string defines = {})
        : m_source(source), m_switches(std::move(switches)), m_defines(std::move(defines)) {}

    const Program& Use(unsigned variant);

private:
    ShaderSource m_source;
    std::vector<std::string> m_switches;
    std::string m_defines;
    std::map<unsigned, Program> m_programs;
};

}  // namespace engine::gl
