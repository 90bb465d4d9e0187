/*
 * Gathers triangles in a queue in memory and sends each batch to OpenGL as one draw call. Queue
 * and QueueQuads write the indices themselves and hand back vertices that the caller must fill
 * before anything else is queued or flushed. The setters compare the wanted state with the one
 * kept in Device, and on a difference run Flush before they touch OpenGL. Start has to come before
 * the setters and the queue, because they use the device pointer unchecked.
 */
#include "engine/render/gpu/device.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Tavo::Gpu {
namespace {

std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// In the order of BlendFactor.
constexpr GLenum Factors[] = {GL_ZERO,      GL_ONE,
                              GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                              GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                              GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                              GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};

/// A list that only ever grows its storage, and hands out new entries without initialising them again.
template <class T>
class Scratch {
public:
    std::span<T> Append(std::size_t count) {
        // Doubling what is needed keeps growth rare: 4 entries make room for 8, and growing to 12
        // makes room for 24. Growth moves the storage, so spans handed out earlier are void.
        if (used + count > storage.size()) storage.resize((used + count) * 2);
        used += count;
        return {storage.data() + used - count, count};
    }
    std::span<const T> Entries() const { return {storage.data(), used}; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(used); }
    void Clear() { used = 0; }

private:
    std::vector<T> storage;
    std::size_t used = 0;
};

/// The queue, and what the context's state is known to be.
struct Device {
    Scratch<Vertex> vertices;
    Scratch<std::uint32_t> indices;
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    // The defaults match a new context: no blending, culling or clip. The viewport starts empty,
    // so the first box with a size counts as a change and gets through.
    Blending blending;
    Culling culling = Culling::Off;
    PixelBox viewport;
    std::optional<PixelBox> clip;
};

// Plain values, because textures held by statics ask for them while the program ends.
Device* device = nullptr;
int starts = 0;
Statistics counts;

GLenum ToGl(BlendFactor factor) { return Factors[static_cast<int>(factor)]; }
GLenum ToGl(BlendOperation operation) { return operation == BlendOperation::Max ? GL_MAX : GL_FUNC_ADD; }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Stores a new value of some state, drawing the queue first. False when the state had that value.
template <class T>
bool Change(T& state, const T& value) {
    if (state == value) return false;
    // Comes before the store and before the caller's own OpenGL calls, so that the queue is drawn
    // while the old state still holds.
    Flush();
    state = value;
    return true;
}

void DeclareAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0. The offset counts from
    // the start of the bound array buffer.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void Send(GLenum buffer, std::span<const T> entries) {
    glBufferData(buffer, static_cast<GLsizeiptr>(entries.size_bytes()), entries.data(), GL_STREAM_DRAW);
}

}  // namespace

void Start() {
    Stop();
    device = new Device;
    ++starts;
    glGenVertexArrays(1, &device->vertexArray);
    // The vertex array records the index buffer binding and, for each attribute, the array buffer
    // bound when it is declared. So it is bound first and the attributes come last. Flush relies
    // on these bindings staying in place.
    glBindVertexArray(device->vertexArray);
    glGenBuffers(2, device->buffers);
    glBindBuffer(GL_ARRAY_BUFFER, device->buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device->buffers[1]);
    DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DeclareAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv1));
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void Stop() {
    if (!device) return;
    glDeleteBuffers(2, device->buffers);
    glDeleteVertexArrays(1, &device->vertexArray);
    // Whatever is still queued is dropped undrawn.
    delete device;
    device = nullptr;
}

bool IsAvailable() { return device != nullptr; }
// The count of starts outlives Stop: an object made under generation 1 is void at 0, when there is
// no context, and at 2, under the next.
int Generation() { return device ? starts : 0; }
Statistics& Counts() { return counts; }

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

void SetBlending(const Blending& blending) {
    if (!Change(device->blending, blending)) return;
    Switch(GL_BLEND, blending != Blending{});
    glBlendFuncSeparate(ToGl(blending.sourceColor), ToGl(blending.targetColor), ToGl(blending.sourceAlpha),
                        ToGl(blending.targetAlpha));
    glBlendEquationSeparate(ToGl(blending.colorOperation), ToGl(blending.alphaOperation));
}

void SetCulling(Culling culling) {
    if (!Change(device->culling, culling)) return;
    Switch(GL_CULL_FACE, culling != Culling::Off);
    glCullFace(culling == Culling::Front ? GL_FRONT : GL_BACK);
}

void SetViewport(const PixelBox& box) {
    if (Change(device->viewport, box)) glViewport(box.x, box.y, box.width, box.height);
}

void SetClip(const std::optional<PixelBox>& box) {
    if (!Change(device->clip, box)) return;
    Switch(GL_SCISSOR_TEST, box.has_value());
    if (box) glScissor(box->x, box->y, box->width, box->height);
}

void Clear(const Color& color) {
    Flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::span<Vertex> Queue(std::size_t vertexCount, std::span<const int> indices) {
    for (const int index : indices) {
        // Checked before anything is appended, so a throw leaves the queue as it was. A negative
        // index becomes huge in the cast and fails too.
        if (static_cast<std::size_t>(index) >= vertexCount) throw std::out_of_range("A triangle names no vertex");
    }
    // Moves indices from the caller's numbering to the queue's: with 100 vertices waiting, 0, 1, 2
    // become 100, 101, 102. The count must be read before the new vertices are appended.
    const std::uint32_t first = device->vertices.Count();
    std::uint32_t* queued = device->indices.Append(indices.size()).data();
    for (const int index : indices) *queued++ = first + index;
    return device->vertices.Append(vertexCount);
}

std::span<Vertex> QueueQuads(std::size_t quadCount) {
    std::uint32_t first = device->vertices.Count();
    std::uint32_t* queued = device->indices.Append(quadCount * QuadIndices.size()).data();
    // With 8 vertices waiting, the first quad gets 8, 9, 10, 8, 10, 11 and the second starts at
    // 12.
    for (std::size_t quad = 0; quad < quadCount; ++quad, first += 4) {
        for (const int index : QuadIndices) *queued++ = first + index;
    }
    return device->vertices.Append(quadCount * 4);
}

void Flush() {
    // No vertices means no indices either, since Queue refuses every index when there are none.
    if (!device || device->vertices.Count() == 0) return;
    const auto started = std::chrono::steady_clock::now();
    const auto startedOnThread = ThreadTime();
    const auto indexCount = static_cast<GLsizei>(device->indices.Count());
    Send(GL_ARRAY_BUFFER, device->vertices.Entries());
    Send(GL_ELEMENT_ARRAY_BUFFER, device->indices.Entries());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    device->vertices.Clear();
    device->indices.Clear();

    ++counts.drawCalls;
    counts.triangles += indexCount / 3;
    counts.driverTime += std::chrono::steady_clock::now() - started;
    counts.driverThreadTime += ThreadTime() - startedOnThread;
}

void Finish() {
    Flush();
    glFinish();
}

}  // namespace Tavo::Gpu
