#pragma once
// A switch on the save files' steps, so that a test can prove that a kill or a failure at any one of them
// leaves a set the next start can trust. Every step that changes the disk counts once: opening, writing,
// closing and renaming a file being written, and each removal. Nothing happens unless a test arms a step.
namespace reversi::battle::save::savefile::fault {

enum class E_Fault { None, Fail, Kill };

// The step numbered `step` (0 is the next one) fails as on a full disk, or ends the process there and then
// as a kill does; a write killed at its writing step leaves half its bytes behind. Counting starts again.
void arm(int step, E_Fault fault);
// Nothing fails any more; counting starts again.
void disarm();
// The steps counted since the last arm or disarm.
int steps();

// Counts one step and says what is to happen to it. A kill of any step but the writing one has already
// happened when this returns.
E_Fault take(bool writing = false);
// Ends the process at once: no destructor runs and nothing buffered reaches the disk.
[[noreturn]] void kill();

} // namespace reversi::battle::save::savefile::fault
