#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Image.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

enum Attribute : GLuint { kPosition, kUv, kColor };

/// As many as 16-bit indexes can reach.
constexpr std::size_t kQuadsPerCall = 16384;

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 designSize;
uniform mat3 toStencil;
varying vec2 vUv;
varying vec2 vStencil;
varying vec4 vColor;
void main() {
    gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = uv;
    vColor = color;
#if STENCIL
    vStencil = (toStencil * vec3(position, 1.0)).xy;
#endif
})";

// The stencil is sampled rather than written to a stencil buffer, which gives it a smooth edge.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D stencil;
uniform vec4 stencilUv;
uniform float threshold;
varying vec2 vUv;
varying vec2 vStencil;
varying vec4 vColor;
void main() {
    vec4 pixel = vColor;
#if TEXTURED
    pixel *= texture2D(picture, vUv);
#endif
#if GREY
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if STENCIL
    vec2 inside = step(0.0, vStencil) * step(vStencil, vec2(1.0));
    float alpha = texture2D(stencil, stencilUv.xy + stencilUv.zw * vStencil).a * inside.x * inside.y;
    pixel *= clamp((alpha - threshold) / clamp(1.0 - threshold, 0.001, 0.25), 0.0, 1.0);
#endif
    gl_FragColor = pixel;
})";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeTexture(GLenum format, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    return id;
}

void makeBuffers() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    std::vector<GLushort> indexes;
    indexes.reserve(kQuadsPerCall * 6);
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            indexes.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexes.size() * sizeof(GLushort)),
                 indexes.data(), GL_STATIC_DRAW);
}

void drawQuads(std::size_t firstVertex, std::size_t quads) {
    const auto point = [firstVertex](Attribute attribute, int count, GLenum type, std::size_t member) {
        const auto* offset = reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr): GL's way
            firstVertex * sizeof(Vertex) + member);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), offset);
        glEnableVertexAttribArray(attribute);
    };
    point(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
}

void scissor(const Rect& area, Vec2 pixelsPerUnit) {
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const GLint left = pixel(area.left() * pixelsPerUnit.x);
    const GLint bottom = pixel(area.bottom() * pixelsPerUnit.y);
    glScissor(left, bottom, pixel(area.right() * pixelsPerUnit.x) - left,
              pixel(area.top() * pixelsPerUnit.y) - bottom);
}

/// A framebuffer that is bound while it lives.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : texture_(makeTexture(GL_RGBA, width, height)) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

private:
    GLuint texture_;
    GLuint framebuffer_ = 0;
};

}  // namespace

Renderer::Renderer() {
    makeBuffers();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    programs_[kTextured] = link(kTextured);
}

bool Renderer::isUsable() const {
    return programs_[kTextured].id != 0;
}

Renderer::Program Renderer::link(unsigned features) {
    const std::string defines = fmt::format("#define TEXTURED {}\n#define GREY {}\n#define STENCIL {}\n",
                                            features & kTextured, features & kGrey, features & kStencil);
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, defines + kVertexShader);
    attachShader(id, GL_FRAGMENT_SHADER, defines + kFragmentShader);
    glBindAttribLocation(id, kPosition, "position");
    glBindAttribLocation(id, kUv, "uv");
    glBindAttribLocation(id, kColor, "color");
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        log::error("Cannot build a shader: {}", reason.data());
        glDeleteProgram(id);
        return {};
    }
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "stencil"), 1);
    return {id, glGetUniformLocation(id, "designSize"), glGetUniformLocation(id, "toStencil"),
            glGetUniformLocation(id, "stencilUv"), glGetUniformLocation(id, "threshold")};
}

void Renderer::draw(const DrawList& list, int width, int height) {
    forgetDeadTextures();
    upload(list);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    const Size design = list.designSize();
    const Vec2 pixelsPerUnit{static_cast<float>(width) / design.width,
                             static_cast<float>(height) / design.height};
    std::size_t first = 0;
    for (const auto& batch : list.batches()) {
        prepare(batch, design);
        scissor(batch.clip, pixelsPerUnit);
        const std::size_t quads = batch.vertices.size() / 4;
        for (std::size_t done = 0; done < quads; done += kQuadsPerCall) {
            drawQuads(first + done * 4, std::min(kQuadsPerCall, quads - done));
        }
        first += batch.vertices.size();
    }
}

Image Renderer::capture(const DrawList& list, int width, int height) {
    const OffscreenTarget target(width, height);
    draw(list, width, height);
    const std::ptrdiff_t row = std::ptrdiff_t{4} * width;
    Image image{width, height, std::vector<std::uint8_t>(row * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < height / 2; ++y) {
        const auto upper = image.pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, image.pixels.end() - (y + 1) * row);
    }
    return image;
}

void Renderer::upload(const DrawList& list) {
    stream_.clear();
    for (const auto& batch : list.batches()) {
        stream_.insert(stream_.end(), batch.vertices.begin(), batch.vertices.end());
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_.size() * sizeof(Vertex)), stream_.data(),
                 GL_STREAM_DRAW);
}

void Renderer::prepare(const DrawList::Batch& batch, Size designSize) {
    const unsigned features =
        (batch.texture ? kTextured : 0U) | (batch.grey ? kGrey : 0U) | (batch.stencil ? kStencil : 0U);
    Program& program = programs_.at(features);
    if (program.id == 0) {
        program = link(features);
    }
    glUseProgram(program.id);
    glUniform2f(program.designSize, designSize.width, designSize.height);
    if (const auto& stencil = batch.stencil) {
        const Transform& map = stencil->toPicture;
        const std::array<GLfloat, 9> matrix{map.xAxis.x,  map.xAxis.y,  0,  //
                                            map.yAxis.x,  map.yAxis.y,  0,  //
                                            map.offset.x, map.offset.y, 1};
        glUniformMatrix3fv(program.toStencil, 1, GL_FALSE, matrix.data());
        glUniform4f(program.stencilUv, stencil->uv.origin.x, stencil->uv.origin.y, stencil->uv.size.width,
                    stencil->uv.size.height);
        glUniform1f(program.threshold, stencil->threshold);
        bind(*stencil->texture, 1);
    }
    if (batch.texture) {
        bind(*batch.texture, 0);
    }
}

void Renderer::bind(Texture& texture, unsigned unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const GLenum format = texture.format() == Texture::Format::Rgba ? GL_RGBA : GL_LUMINANCE_ALPHA;
    const auto [entry, isNew] = textures_.try_emplace(texture.id());
    if (isNew) {
        entry->second = {&texture, makeTexture(format, texture.width(), texture.height())};
    }
    glBindTexture(GL_TEXTURE_2D, entry->second.id);
    for (const auto& patch : texture.takePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, format,
                        GL_UNSIGNED_BYTE, patch.bytes.data());
    }
}

void Renderer::forgetDeadTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        const bool dead = entry.second.texture.get() == nullptr;
        if (dead) {
            glDeleteTextures(1, &entry.second.id);
        }
        return dead;
    });
}

}  // namespace engine
