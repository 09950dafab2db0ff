#pragma once
// Info class "Adapter": one adapter described (versions, PCI identity, limits, supported RAID
// levels and stripe sizes, settings, alias, serial, enclosure version, identify support, link
// type), or the list of every adapter with its id, alias and limits.
//
// The enclosure version is read once per adapter and kept in the dispatcher with the serial of
// the adapter it came from, so a different enclosure at the same index is read afresh.

#include "core/Info.h"

class AdapterInfo : public Info {
public:
    AdapterInfo() : Info("Adapter") {}

    /** `id` names the adapter; the selected adapter is not used. True when the adapter's
     *  settings were read. */
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override;
    void getArray(unsigned int adapter, std::string& out) override;
};
