#pragma once
// Who and what the machine is, for usage records: a fingerprint of five 16-bit words made from
// the processor type, the host name and the Ethernet addresses (computed once per process), and
// texts for the host model, processor, memory and system disk. Facts that cannot be found come
// back empty or 0; nothing here logs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
struct LinkLayerAddress;
}

namespace Telemetry {

class MachineFingerprintGenerator {
public:
    using Words = std::array<uint16_t, 5>;

    /** The fingerprint: the five words as upper-case hexadecimal of four digits each, joined by
     *  "-" (HHHH-HHHH-HHHH-HHHH-HHHH). */
    static std::string getSystemUniqueId();
    /** The five words, computed on the first call and kept. */
    static Words computeSystemUniqueId();
    /** The unscrambled first word: processor type plus subtype. */
    static uint16_t getCpuHash();
    /** The unscrambled second word: the hash of the host name. */
    static uint16_t getVolumeHash();
    /** The unscrambled third and fourth words from the first two Ethernet addresses, the smaller
     *  first; 0 for a missing address. -1 when the interface list cannot be read (both 0). */
    static int getMacHash(uint16_t& first, uint16_t& second);
    /** The host's node name; "unknown" when it cannot be read. */
    static std::string getMachineName();

    static std::string getBaseBoard();
    static std::string getCpuBrand();
    static std::string getMemoryChip();
    static std::string getDiskDriveModel();
    static int64_t getDiskDriveSize();

private:
    friend struct ProgramTelemetryTestAccess;

    // The computation on given facts.
    /** The sum over the name's bytes, each taken as a signed byte and moved up 8 bits at odd
     *  positions, truncated to 16 bits. */
    static uint16_t nameHash(const std::string& name);
    static void macHash(const std::vector<platform::LinkLayerAddress>& addresses, uint16_t& first, uint16_t& second);
    /** The fifth word and the scrambling of the first four, from the four unscrambled words. */
    static Words scramble(uint16_t cpu, uint16_t name, uint16_t firstMac, uint16_t secondMac);
    static std::string format(const Words& words);
};

} // namespace Telemetry
