#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "engine/render/gpu/state.h"
#include "engine/render/gpu/vertex.h"

/// The only code that speaks OpenGL. Triangles gather in a queue, and whatever would change how they look draws the
/// queue first. Setting a state to the value it has changes nothing, so equal draws share one call by themselves.
namespace Tavo::Gpu {

/// What has been sent to the driver since the counts were last reset.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Time inside the driver's draw calls, on the wall clock and in processor time of the thread that made them.
    std::chrono::nanoseconds driverTime{};
    std::chrono::nanoseconds driverThreadTime{};
};

/// Begins and ends the use of the current context. Without one nothing else here may be called but IsAvailable,
/// Flush and Counts.
void Start();
void Stop();
bool IsAvailable();

/// Tells one context from the next; 0 while there is none. Objects of an earlier context are void.
int Generation();

bool IsSoftwareRenderer();
Statistics& Counts();

void SetBlending(const Blending& blending);
void SetCulling(Culling culling);
void SetViewport(const PixelBox& box);
void SetClip(const std::optional<PixelBox>& box);

/// Fills the clip rectangle, or without one the whole target.
void Clear(const Color& color);

/// Queues triangles over `vertexCount` new vertices, which the caller fills at once. Throws std::out_of_range for an
/// index that is not below that count.
std::span<Vertex> Queue(std::size_t vertexCount, std::span<const int> indices);

/// Queues quads over four new vertices each.
std::span<Vertex> QueueQuads(std::size_t quadCount);

/// Draws the queue.
void Flush();

/// Waits until everything has been drawn.
void Finish();

}  // namespace Tavo::Gpu
