// Hands work from other threads (SDK callbacks, image workers) to the main thread.
// The queue is drained once per frame, at the end of the frame.
#pragma once

#include <functional>

namespace engine::main_thread {

// Thread-safe. The work runs on the main thread at the end of the current or next frame.
void Post(std::function<void()> work);

// Runs everything posted so far, in posting order (the engine calls this each frame).
// Work posted while draining runs at the next drain.
void Drain();

// The thread that first called MarkMainThread() (the engine's boot thread).
void MarkMainThread();
bool IsMainThread();

}  // namespace engine::main_thread
