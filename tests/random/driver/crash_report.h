#pragma once

// Names the seed and the event in which the driver crashed, since a crash leaves no chance to
// shrink in-process: replaying that seed up to that event shows the fault again.

#include <cstdint>

void ReportCrashesFromNowOn();
void NoteCrashPosition(std::uint64_t Seed, int Event);
