#pragma once

#include <cstdint>
#include <random>

// Uniform draws on [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual double next() = 0;
};

// Made once per run with a fixed seed and never reseeded: every run draws the same
// sequence, and the number of draws taken is what varies a game's first player.
class SeededRandom final : public RandomSource
{
public:
    double next() override
    {
        // The top 53 bits as a fraction: exactly uniform on [0, 1), never 1.
        return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 m_engine{20071};
};
