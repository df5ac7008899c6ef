#include "crash_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A read far from any object, which AddressSanitizer reports itself as a crash.
void ReadWildAddress() {
    volatile std::uintptr_t Address = 16;
    [[maybe_unused]] const int Value = *reinterpret_cast<volatile int*>(Address);
}

std::string ExpectedReport(std::uint64_t Seed) {
    const std::string Position =
        "random_events: crashed in seed " + std::to_string(Seed) + " during event 7 ";
#ifdef RIZ_UNDER_ADDRESS_SANITIZER
    // The sanitizer's account and stack first, the position after them.
    return "AddressSanitizer: SEGV on unknown address.*#0 .*" + Position;
#else
    return Position;
#endif
}

// Campaigns run seeds far beyond 32 bits; a crash names its seed whole.
TEST(CrashReportDeathTest, NamesTheSeedAndTheEventAfterTheSanitizersReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const std::uint64_t Seed : {std::uint64_t{2147483647}, std::uint64_t{2147483648},
                                     std::uint64_t{4294967297}, UINT64_MAX}) {
        EXPECT_DEATH(
            {
                ReportCrashesFromNowOn("random_events");
                NoteCrashPosition(Seed, 7);
                ReadWildAddress();
            },
            ExpectedReport(Seed))
            << "seed " << Seed;
    }
}

} // namespace
