#pragma once

// Names the seed and the event in which the driver crashed, since a crash leaves no chance to
// shrink in-process: replaying that seed up to that event shows the fault again. Under
// AddressSanitizer its own report of the crash, with its stack, comes first.

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define RIZ_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RIZ_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

// Program names the driver in the report.
void ReportCrashesFromNowOn(const char* Program);
void NoteCrashPosition(std::uint64_t Seed, int Event);
