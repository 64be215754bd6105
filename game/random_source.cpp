#include "random_source.h"

double SeededRandom::next()
{
    // The top 53 bits as a fraction: exactly uniform on [0, 1), never 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}
