#pragma once
// The drives an enclosure presents to the host for its arrays, as its USB storage bridge does:
// one drive per array the host can reach, carrying the bridge's USB vendor and product and the
// unit's serial. The enclosure states which arrays the host sees; an array it no longer lists
// goes, a new one comes blank (the enclosure has just made it and nothing formatted it yet).
// Arrays stated with a volume (those present when the enclosure is plugged) come formatted.
//
// Not thread-safe on its own: the enclosure calls it from one place at a time, and never while
// it holds a lock of its own, since a drive's volumes are offered to the mount approvals.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::sim {

class HostArrayDrives {
public:
    /** What the bridge says of itself on the USB bus. */
    struct Bridge {
        std::string serial;
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        std::string vendorName;
        std::string productName;
    };
    /** An array the host sees now. */
    struct Array {
        std::string key; // stays the same while the enclosure keeps the array
        uint64_t bytes = 0;
        /** Empty: the drive comes blank; else with one volume of that name. */
        std::string volumeName;

        bool operator==(const Array& other) const
        {
            return key == other.key && bytes == other.bytes && volumeName == other.volumeName;
        }
    };

    /** Array drives are named from this unit on, past the names machine descriptions use. */
    static constexpr unsigned kFirstUnit = 16;

    explicit HostArrayDrives(Bridge bridge) : bridge_(std::move(bridge)) {}
    ~HostArrayDrives() = default;
    HostArrayDrives(const HostArrayDrives&) = delete;
    HostArrayDrives& operator=(const HostArrayDrives&) = delete;

    /** The host sees exactly these arrays now: drives of arrays not listed are unplugged, those of
     *  new ones plugged. */
    void present(const std::vector<Array>& arrays);
    /** Every drive goes (the enclosure is unplugged or its arrays are being re-made). */
    void clear();
    /** The BSD names of the drives plugged now, in the order of their keys. */
    std::vector<std::string> bsdNames() const;

private:
    Bridge bridge_;
    std::map<std::string, std::string> drives_; // array key -> whole-disk BSD name
};

} // namespace platform::sim
