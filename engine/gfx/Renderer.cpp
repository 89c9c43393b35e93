/*
 * Paints a DrawList with OpenGL ES 2 and repaints only what changed where it can. `draw` keeps a
 * canvas as large as the window, paints the changed areas into it and copies it over; without a
 * canvas it paints the whole list straight into the window. `paint` uploads all quads once, then
 * walks the batches for each area, while `prepare` sets up shader and textures. Programs other
 * than the plain picture one are linked at first use, and textures are created at first bind. The
 * buffers bound in the constructor must stay bound, since nothing here binds them again.
 */
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Image.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// These values are the attribute locations themselves: `link` assigns them and `drawQuads` points
// them at the vertex data.
enum Attribute : GLuint { kPosition, kUv, kColor };

/// As many as 16-bit indexes can reach.
constexpr std::size_t kQuadsPerCall = 16384;

// `link` puts the feature macros in front of both sources, so a stage that is not wanted is not
// compiled in.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform mat3 toClip;
uniform mat3 toStencil;
varying vec2 vUv;
varying vec2 vStencil;
varying vec4 vColor;
void main() {
    gl_Position = vec4((toClip * vec3(position, 1.0)).xy, 0.0, 1.0);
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
#if PICTURE
    pixel *= texture2D(picture, vUv);
#elif COVERAGE
    pixel *= texture2D(picture, vUv).a;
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

// The compile status is not asked for here; a shader that failed makes the program fail to link,
// which `link` logs. Deleting only marks the shader, which lives on while the program holds it.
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
    // The default filter expects mipmaps, which are not made here, and ES 2 samples sizes that are
    // no power of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This only allocates; the pixels come as patches in `bind`. ES 2 wants the internal format
    // and the data format to be the same.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    return id;
}

// One fixed index buffer serves every draw call. Quad 1 becomes 4, 5, 6 and 4, 6, 7, and the last
// quad ends at vertex 65535, the highest a GLushort holds.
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

// ES 2 cannot add a base vertex to the indexes, so the attribute pointers are moved to the first
// vertex instead and the indexes start from 0 in each call.
void drawQuads(std::size_t firstVertex, std::size_t quads) {
    const auto point = [firstVertex](Attribute attribute, int count, GLenum type, std::size_t member) {
        const auto* offset = reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr): GL's way
            firstVertex * sizeof(Vertex) + member);
        // Only the colour is not float; its bytes are normalised from 0..255 to 0..1.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), offset);
        glEnableVertexAttribArray(attribute);
    };
    point(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
}

// GL reads the matrix by columns, so each row written here is one column; ES 2 does not transpose
// on upload.
void setUniform(GLint location, const Transform& map) {
    const std::array<GLfloat, 9> matrix{map.xAxis.x,  map.xAxis.y,  0,  //
                                        map.yAxis.x,  map.yAxis.y,  0,  //
                                        map.offset.x, map.offset.y, 1};
    glUniformMatrix3fv(location, 1, GL_FALSE, matrix.data());
}

/// The pixels whose centres lie in a rectangle.
Rect wholePixels(const Rect& area) {
    // Pixel centres lie at halves, so rounding the edges picks them: 2.4 to 5.6 becomes 2 to 6,
    // the pixels with centres 2.5 to 5.5.
    return Rect::between({std::round(area.left()), std::round(area.bottom())},
                         {std::round(area.right()), std::round(area.top())});
}

/// Black, also where the design space does not reach.
void clearAll() {
    // The scissor also limits clearing, so it has to be off to reach the whole target.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The casts cut off fractions, so callers pass rectangles that went through `wholePixels`.
void scissor(const Rect& pixels) {
    glScissor(static_cast<GLint>(pixels.left()), static_cast<GLint>(pixels.bottom()),
              static_cast<GLsizei>(pixels.size.width), static_cast<GLsizei>(pixels.size.height));
}

}  // namespace

Renderer::Renderer() {
    makeBuffers();
    // Coverage has one byte per pixel and its rows are packed tightly; the default alignment of 4
    // would misread widths such as 13.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours are expected with alpha multiplied in, which is why the shader scales all four
    // channels by coverage and stencil alike.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    // Linked at once so that `isUsable` has a result to report.
    programs_[kPicture] = link(kPicture);
}

bool Renderer::isUsable() const {
    return programs_[kPicture].id != 0;
}

Renderer::Program Renderer::link(unsigned features) {
    // A macro is 0 or the feature's own bit, such as 8 for the stencil; `#if` takes any value but
    // 0 as true.
    const std::string defines =
        fmt::format("#define PICTURE {}\n#define COVERAGE {}\n#define GREY {}\n#define STENCIL {}\n",
                    features & kPicture, features & kCoverage, features & kGrey, features & kStencil);
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, defines + kVertexShader);
    attachShader(id, GL_FRAGMENT_SHADER, defines + kFragmentShader);
    // Locations take effect only when the program is linked, so they must be set before that.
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
    // Samplers start at unit 0, which suits the picture; only the stencil must be moved to unit 1.
    // Without the stencil stage the location is -1, which GL ignores.
    glUniform1i(glGetUniformLocation(id, "stencil"), 1);
    return {id, glGetUniformLocation(id, "toClip"), glGetUniformLocation(id, "toStencil"),
            glGetUniformLocation(id, "stencilUv"), glGetUniformLocation(id, "threshold")};
}

void Renderer::draw(const DrawList& list, std::span<const Rect> changed, Size pixels, const Rect& area) {
    // Both values are exchanged in statements of their own, so that a resize does not keep the new
    // area from being remembered.
    const bool resized = std::exchange(windowPixels_, pixels) != pixels;
    const bool moved = std::exchange(windowArea_, area) != area;
    if (resized) {
        // The old canvas goes first, so that two of them are not held at once.
        canvas_.reset();
        canvas_ = Canvas::forWindow(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    }
    const std::array whole{Rect{{}, list.designSize()}};
    if (!canvas_) {
        clearAll();
        paint(list, whole, pixels, area, false);
        return;
    }
    canvas_->bind();
    // The bars around the design space are not repainted by `paint`, so they are cleared when they
    // may have moved.
    if (resized || moved) {
        clearAll();
    }
    paint(list, resized || moved ? whole : changed, pixels, area, true);
    canvas_->copyToWindow();
}

// The canvas is a separate one, leaving `canvas_` and the remembered window as they were, so the
// next `draw` can still go by its changed areas.
Image Renderer::capture(const DrawList& list, Size pixels, const Rect& area) {
    const Canvas canvas(static_cast<int>(pixels.width), static_cast<int>(pixels.height), GL_RGBA);
    clearAll();
    paint(list, std::array{Rect{{}, list.designSize()}}, pixels, area, true);
    return canvas.read();
}

void Renderer::paint(const DrawList& list, std::span<const Rect> areas, Size pixels, const Rect& designArea,
                     bool topRowFirst) {
    forgetDeadTextures();
    upload(list);
    const Size design = list.designSize();
    const float up = topRowFirst ? -1 : 1;
    // Maps the design space to -1..1 on both axes. With the top row first, y is mirrored: the
    // design's top lands at -1, where the buffer's first row is.
    const Transform toClip{{2 / design.width, 0}, {0, 2 * up / design.height}, {-1, -up}};
    // GL counts rows from the start of the buffer, which is the top of a picture kept top row first.
    const Rect viewport = topRowFirst
                              ? Rect{{designArea.left(), pixels.height - designArea.top()}, designArea.size}
                              : designArea;
    const Vec2 half = viewport.size.centre();
    // Repeats what GL does with the viewport, so that rectangles of the design space can be turned
    // into scissor pixels.
    const Transform toPixels = Transform{{half.x, 0}, {0, half.y}, viewport.centre()} * toClip;
    glViewport(static_cast<GLint>(viewport.left()), static_cast<GLint>(viewport.bottom()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));

    glEnable(GL_SCISSOR_TEST);
    for (const Rect& area : areas) {
        // With a margin, for the pixels on its very edge.
        const Rect exact = toPixels.apply(area);
        // The size grows by 2 about the centre, which is one pixel on each side.
        const Rect repainted = wholePixels(Rect::around(exact.centre(), exact.size + Size{2, 2}));
        // Back in design units, to skip batches that do not touch the area.
        const Rect reach = toPixels.inverse().apply(repainted);
        scissor(repainted);
        // Blending would add to the old pixels, so the area starts out black; the scissor keeps
        // the rest.
        glClear(GL_COLOR_BUFFER_BIT);
        std::size_t first = 0;
        for (const auto& batch : list.batches()) {
            const Rect allowed = wholePixels(toPixels.apply(batch.style.clip)).intersection(repainted);
            if (!allowed.empty() && batch.touches(reach)) {
                prepare(batch.style, toClip);
                scissor(allowed);
                // A batch of 20000 quads takes two calls, of 16384 and 3616.
                for (std::size_t done = 0; done < batch.quads.size(); done += kQuadsPerCall) {
                    drawQuads((first + done) * 4, std::min(kQuadsPerCall, batch.quads.size() - done));
                }
            }
            // Skipped batches count too, since `upload` put every batch into the buffer.
            first += batch.quads.size();
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// Puts the quads one after another in batch order, which `paint` relies on to find them. The
// stream is a member so that its memory is reused from frame to frame.
void Renderer::upload(const DrawList& list) {
    stream_.clear();
    for (const auto& batch : list.batches()) {
        for (const auto& quad : batch.quads) {
            stream_.insert(stream_.end(), quad.corners.begin(), quad.corners.end());
        }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_.size() * sizeof(Vertex)), stream_.data(),
                 GL_STREAM_DRAW);
}

void Renderer::prepare(const DrawList::Style& style, const Transform& toClip) {
    unsigned features = (style.grey ? kGrey : 0U) | (style.stencil ? kStencil : 0U);
    // Without a texture neither bit is set, and the shader uses the vertex colour alone.
    if (style.texture) {
        features |= style.texture->format() == Texture::Format::Rgba ? kPicture : kCoverage;
    }
    // Picture and coverage exclude each other, so the highest index is 14, within the 16 entries.
    Program& program = programs_.at(features);
    if (program.id == 0) {
        program = link(features);
    }
    glUseProgram(program.id);
    // Uniforms belong to a program, so they are set again after each switch.
    setUniform(program.toClip, toClip);
    if (const auto& stencil = style.stencil) {
        setUniform(program.toStencil, stencil->toPicture);
        glUniform4f(program.stencilUv, stencil->uv.origin.x, stencil->uv.origin.y, stencil->uv.size.width,
                    stencil->uv.size.height);
        // Alpha fades in above the threshold over at most 0.25: with 0.5, nothing shows up to 0.5
        // and all of it from 0.75.
        glUniform1f(program.threshold, stencil->threshold);
        bind(*stencil->texture, 1);
    }
    if (style.texture) {
        bind(*style.texture, 0);
    }
}

void Renderer::bind(Texture& texture, unsigned unit) {
    // The unit comes first, because both making and binding a texture act on the active one.
    glActiveTexture(GL_TEXTURE0 + unit);
    const GLenum format = texture.format() == Texture::Format::Rgba ? GL_RGBA : GL_ALPHA;
    // The key is the texture's id rather than its address, which a later texture could be given
    // again.
    const auto [entry, isNew] = textures_.try_emplace(texture.id());
    if (isNew) {
        entry->second = {&texture, makeTexture(format, texture.width(), texture.height())};
    }
    glBindTexture(GL_TEXTURE_2D, entry->second.id);
    // Letters that `FontLibrary` adds to its atlas reach GL here, so this has to come before the
    // draw call that shows them.
    for (const auto& patch : texture.takePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, format,
                        GL_UNSIGNED_BYTE, patch.bytes.data());
    }
}

// The renderer refers to textures only weakly and so does not keep them alive; once one is gone,
// its GL object is deleted here, at the start of the next paint.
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
