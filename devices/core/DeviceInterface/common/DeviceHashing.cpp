/*
 * Computes an XXH64 digest over up to three byte runs, mixed with the session bytes given at
 * construction. hash leaves the digest in the object, where store copies it out and match compares
 * it; until hash has run, both work with zeros.
 */
#include "DeviceInterface/common/DeviceHashing.h"

#define XXH_STATIC_LINKING_ONLY // the hash state on the stack
#include <xxhash.h>

#include <cstring>

namespace {
constexpr uint8_t kIvPermutation[8] = {5, 2, 7, 0, 3, 6, 1, 4};

uint32_t readU32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}
} // namespace

DeviceHashing::DeviceHashing(const uint8_t* session)
{
    clear();
    if (session)
        std::memcpy(m_session, session, sizeof m_session);
}

// Null or empty runs are skipped and lengths are not mixed in, so the runs count as one joined
// sequence. The session enters twice: its two 32-bit halves XORed give the seed, and four of its
// bytes end the data.
bool DeviceHashing::hash(const uint8_t* first, int firstLength, const uint8_t* second, uint8_t secondLength,
                         const uint8_t* third, int thirdLength)
{
    const uint32_t seed = readU32(m_session) ^ readU32(m_session + 4);
    const uint8_t tail[4] = {m_session[7], m_session[5], m_session[3], m_session[1]};
    XXH64_state_t state;
    XXH64_reset(&state, seed);
    if (first && firstLength > 0)
        XXH64_update(&state, first, static_cast<size_t>(firstLength));
    if (second && secondLength != 0)
        XXH64_update(&state, second, secondLength);
    if (third && thirdLength > 0)
        XXH64_update(&state, third, static_cast<size_t>(thirdLength));
    XXH64_update(&state, tail, sizeof tail);
    const uint64_t digest = XXH64_digest(&state);
    std::memcpy(m_value, &digest, sizeof m_value);
    return true;
}

bool DeviceHashing::store(uint8_t* output) const
{
    std::memcpy(output, m_value, sizeof m_value);
    return true;
}

bool DeviceHashing::match(const uint8_t* digest) const
{
    return std::memcmp(digest, m_value, sizeof m_value) == 0;
}

// Zeroes the session as well, so a later hash runs with seed 0 and a zero tail.
void DeviceHashing::clear()
{
    std::memset(m_value, 0, sizeof m_value);
    std::memset(m_session, 0, sizeof m_session);
}

// Output byte i is byte kIvPermutation[i] of first XORed with byte i of second, counted from the
// lowest. With first 0x0706050403020100 and second 0, the output is 5, 2, 7, 0, 3, 6, 1, 4.
void DeviceHashing::initializeIv(uint8_t* output, uint64_t first, uint64_t second)
{
    for (int i = 0; i < 8; ++i)
        output[i] = static_cast<uint8_t>((first >> (8 * kIvPermutation[i])) ^ (second >> (8 * i)));
}

bool DeviceHashing::IsNull(const uint8_t* value)
{
    for (int i = 0; i < 8; ++i) {
        if (value[i] != 0)
            return false;
    }
    return true;
}
