#pragma once

/// Keeps the process small where the C library would hold on to freed memory. Elsewhere these do nothing.
namespace Tavo::Heap {

/// Lets every thread reuse what another has freed. To be called before threads are started.
void ShareAmongThreads();

/// Hands freed memory back to the system. That takes milliseconds, so it is for when megabytes have gone.
void Shrink();
/// The same when the frame ends. Asking often costs nothing more.
void ShrinkLater();
/// For the host.
void ShrinkIfAsked();

}  // namespace Tavo::Heap
