#pragma once
// A switch on the steps that change the disk, so that a test can prove that a kill or a failure at any one
// of them leaves files the next start can trust. The writers that keep state across a restart (the battle's
// save files, the preferences and other files written whole, the downloaded contents) count every step that
// changes the disk once: opening, writing, closing, syncing and renaming a file being written, each removal
// and each folder made. Nothing happens unless a test arms a step.
#include <cstddef>
#include <cstdio>

namespace engine::filefault {

enum class E_Fault { None, Fail, Kill };

// The step numbered `step` (0 is the next one) fails as on a full disk, or ends the process there and then
// as a kill does; a write killed at its writing step leaves part of its bytes behind. Counting starts again.
void arm(int step, E_Fault fault);
// Nothing fails any more; counting starts again.
void disarm();
// The steps counted since the last arm or disarm.
int steps();

// Counts one step and says what is to happen to it. A kill of any step but a writing one has already
// happened when this returns; a writer told to kill at its writing step puts part of its bytes on the disk
// and then calls `kill`.
E_Fault take(bool writing = false);
// Counts one step that writes no bytes (an open, close, sync, rename, removal or new folder): true when it is
// to fail, and then `errno` says that the disk is full. A kill has already happened.
bool fails();
// True for a failure, with `errno` set as `fails` sets it.
bool failed(E_Fault fault);
// Writes `length` bytes to `file` as one counted writing step: a failure writes nothing, a kill writes half
// of them, flushes and ends the process. True when every byte went.
bool write(std::FILE* file, const char* bytes, std::size_t length);
// Ends the process at once: no destructor runs and nothing buffered reaches the disk.
[[noreturn]] void kill();

} // namespace engine::filefault
