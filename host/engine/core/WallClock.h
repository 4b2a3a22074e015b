#pragma once
// The calendar time of the whole program, in seconds since 1970. Tests move it (a day later, a fixed
// moment) without sleeping; everything that asks "what time is it" asks here.
namespace engine::wallclock {

// Seconds since 1970-01-01 UTC, with microseconds.
double now();
// Shifts every later reading by `seconds` (accumulating).
void advance(double seconds);
// Pins the clock at `seconds` until `reset`.
void freezeAt(double seconds);
// Back to the system clock.
void reset();

} // namespace engine::wallclock
