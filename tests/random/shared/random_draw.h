#pragma once

// The seeded stream that a random driver draws its events from: the same numbers from the same
// seed on every machine and with every standard library, since the standard engine is fixed
// and its distributions are not.

#include <cstdint>
#include <random>

class Draw {
public:
    explicit Draw(std::uint64_t Seed) : FEngine(Seed) {}
    // A seed's stream, spread out so that neighbouring seeds start far apart.
    static Draw ForSeed(std::uint64_t Seed) { return Draw(Seed * 0x9e3779b97f4a7c15ull + 1); }

    int Below(int Bound) { return static_cast<int>(FEngine() % static_cast<std::uint64_t>(Bound)); }
    int Between(int Low, int High) { return Low + Below(High - Low + 1); }
    bool Chance(int Percent) { return Below(100) < Percent; }
    std::int64_t Int32() { return static_cast<std::int32_t>(FEngine() & 0xffffffffu); }

    // One of the entries of Table, each as likely as its Weight says.
    template <class Entry> const Entry& Weighted(const Entry* Table, int Count) {
        int Total = 0;
        for (int K = 0; K < Count; ++K)
            Total += Table[K].Weight;
        int Roll = Below(Total);
        for (int K = 0; K < Count; ++K) {
            if (Roll < Table[K].Weight)
                return Table[K];
            Roll -= Table[K].Weight;
        }
        return Table[Count - 1];
    }

private:
    std::mt19937_64 FEngine;
};
