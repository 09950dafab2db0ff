#pragma once
// The table of one model's connected enclosures that the bridge wrappers of the two-bay and the
// HID families keep: adapters by serial (the low bytes of the HID serial number) in bytewise
// order, behind a reader-writer lock, with the start-up listing and the hot-plug steps both
// families take. The lock is never held while an adapter is made, prepared or released.

#include "devices/core/HIDEnumerator.h"
#include "devices/core/Logging.h"
#include "devices/core/WideText.h"

#include <cstdint>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Kelvor {

template <class AdapterType> class EnclosureAdapterTable {
public:
    using Adapter = std::shared_ptr<AdapterType>;
    using Entries = std::map<std::string, Adapter>;
    using MakeAdapter = std::function<Adapter(const std::wstring& path)>;
    /** The level of the table's log lines: Logging::info or Logging::error. */
    using Log = Logging::LogStream (*)();

    explicit EnclosureAdapterTable(Log log) : m_log(log) {}

    Adapter find(const std::string& serial) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        const auto found = m_entries.find(serial);
        return found == m_entries.end() ? nullptr : found->second;
    }
    /** The 1-based position of the serial in the table; 0 when it is not there. */
    uint8_t idOf(const std::string& serial) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        const auto found = m_entries.find(serial);
        if (found == m_entries.end())
            return 0;
        return static_cast<uint8_t>(std::distance(m_entries.begin(), found) + 1);
    }
    std::vector<Adapter> list() const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        std::vector<Adapter> adapters;
        adapters.reserve(m_entries.size());
        for (const auto& entry : m_entries)
            adapters.push_back(entry.second);
        return adapters;
    }
    /** Every adapter under the shared lock, in key order. */
    template <class F> void forEach(F&& f) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (const auto& entry : m_entries)
            f(entry.second);
    }
    /** Inserts unless the serial is there, then runs `after` (may be empty) over the whole table,
     *  all under the exclusive lock. */
    void insert(const std::string& serial, Adapter adapter, const std::function<void(const Entries&)>& after = {})
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_entries.emplace(serial, std::move(adapter));
        if (after)
            after(m_entries);
    }
    /** Puts `entries` in place of the whole table. */
    void replaceAll(Entries entries)
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_entries = std::move(entries);
    }
    /** Puts the result of `listing` in place of the whole table, waiting for it under the
     *  exclusive lock, so every lookup and hot-plug step waits for the start-up listing. An
     *  exception of the listing reaches the caller and leaves the table as it was. */
    void replaceAllWhenListed(std::future<Entries>& listing)
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_entries = listing.get();
    }
    /** Runs `f` over the whole table under the exclusive lock. */
    void exclusive(const std::function<void(const Entries&)>& f)
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        f(m_entries);
    }
    /** Takes out the adapter of the device at `path` and every one whose device is no longer
     *  open; the caller releases them outside the lock. */
    std::vector<Adapter> takeGone(const std::wstring& path)
    {
        std::vector<Adapter> gone;
        std::unique_lock<std::shared_mutex> lock(m_lock);
        for (auto entry = m_entries.begin(); entry != m_entries.end();) {
            const Adapter& adapter = entry->second;
            if (adapter->getHIDPath() == path || !adapter->isHIDOpen()) {
                m_log() << "Found disconnected adapter: " << narrowLow8(adapter->getHIDPath()) << " "
                        << narrowLow8(adapter->getHIDSerialNumber());
                gone.push_back(std::move(entry->second));
                entry = m_entries.erase(entry);
            } else {
                ++entry;
            }
        }
        return gone;
    }
    /** Releases every adapter, in key order, and empties the table. */
    void releaseAll()
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        for (auto entry = m_entries.begin(); entry != m_entries.end();) {
            entry->second->safeRelease();
            entry = m_entries.erase(entry);
        }
    }

    /** The start-up listing: an adapter for each present device of the model that has a serial,
     *  prepared for first use (its full preparation started when that pass fell short), handed
     *  to `found`. A device whose adapter cannot be made or prepared is left out. */
    void listPresent(uint16_t vendorId, uint16_t productId, int subDevice, const MakeAdapter& make,
                     const std::function<void(const std::string&, Adapter)>& found) const
    {
        for (const HIDDeviceInfo& device : HIDEnumerator::enumerate(vendorId, productId)) {
            if (device.serialNumber.empty())
                continue;
            Adapter adapter = make(device.path);
            if (!adapter)
                continue;
            m_log() << "Insert new adapter into cache: " << subDevice << " " << narrowLow8(adapter->getHIDPath()) << " "
                    << narrowLow8(adapter->getHIDSerialNumber());
            const std::shared_future<bool> prepared = adapter->safePrepareForFirstUsage();
            if (!prepared.valid())
                continue;
            if (!prepared.get())
                adapter->safeFullInit();
            found(narrowLow8(device.serialNumber), std::move(adapter));
        }
    }

    /** An arrival: a new adapter, its full preparation started, for a serial not yet in the
     *  table; null for one already there (a reconnect) or that cannot be made. */
    Adapter arrived(const std::wstring& path, const std::wstring& serialNumber, const MakeAdapter& make) const
    {
        if (path.empty() || serialNumber.empty())
            return nullptr;
        if (find(narrowLow8(serialNumber))) {
            m_log() << "Reconnect adapter: " << narrowLow8(path) << " " << narrowLow8(serialNumber);
            return nullptr;
        }
        m_log() << "Found newly connected adapter: " << narrowLow8(path) << " " << narrowLow8(serialNumber);
        Adapter adapter = make(path);
        if (!adapter)
            return nullptr;
        adapter->safeFullInit();
        m_log() << "Insert new adapter into cache: " << narrowLow8(adapter->getHIDPath()) << " "
                << narrowLow8(adapter->getHIDSerialNumber());
        return adapter;
    }

private:
    const Log m_log;
    mutable std::shared_mutex m_lock;
    Entries m_entries;
};

} // namespace Kelvor
