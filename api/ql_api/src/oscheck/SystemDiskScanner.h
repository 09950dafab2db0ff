#pragma once
// Finds the host's system disks: the whole disk under the root file system, among the
// SMART-capable block storage devices.

#include "SystemDisk.h"

#include <memory>
#include <vector>

class SystemDiskScanner {
public:
    virtual ~SystemDiskScanner() { clearList(); }
    virtual void scan() = 0;
    virtual void scanAll() = 0;
    const std::vector<std::unique_ptr<SystemDisk>>& getList() const { return m_list; }
    void clearList() { m_list.clear(); }

protected:
    std::vector<std::unique_ptr<SystemDisk>> m_list;
};

class MacSystemDiskScanner : public SystemDiskScanner {
public:
    void scan() override;
    void scanAll() override;
    void addSystemDisk(platform::RegistryEntryId entry, const std::string& bsdName);

private:
    /** Calls `visit` with each SMART-capable block storage device and its BSD name. */
    template <class Visit>
    void forEachDevice(Visit visit);
};

SystemDiskScanner* getSystemDiskScannerInstance();
