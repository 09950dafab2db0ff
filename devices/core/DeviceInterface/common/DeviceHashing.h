#pragma once
// The integrity digest the kit and its kernel extension compute over every command and every
// block of returned data: XXH64, seeded from the session value and closed with four bytes of
// it. It shows that both ends speak the kit's format over the same session; it is no protection
// against a deliberate forger.

#include <cstdint>

class DeviceHashing {
public:
    /** Starts cleared, with a copy of the 8-byte session value. */
    explicit DeviceHashing(const uint8_t* session);
    ~DeviceHashing() { clear(); }
    DeviceHashing(const DeviceHashing&) = delete;
    DeviceHashing& operator=(const DeviceHashing&) = delete;

    /** Digests the first part, then the second and third when given with a non-zero length,
     *  then the session's closing bytes. Always true. */
    bool hash(const uint8_t* first, int firstLength, const uint8_t* second, uint8_t secondLength, const uint8_t* third,
              int thirdLength);
    /** Writes the digest in host byte order. Always true. */
    bool store(uint8_t* output) const;
    bool match(const uint8_t* digest) const;
    void clear();

    /** Session value: each byte the exclusive-or of a byte of `first`, in the kit's own order,
     *  and the same-numbered byte of `second`. */
    static void initializeIv(uint8_t* output, uint64_t first, uint64_t second);
    static bool IsNull(const uint8_t* value);

private:
    uint8_t m_value[8] = {};
    uint8_t m_session[8] = {};
};
