#pragma once
// Info class "PDSMARTStatus": what a disk's record ("PD") says of its SMART state, read alone: the
// disk's answer to SMART RETURN STATUS when the adapter polls SMART, as "PDSMART" and
// "SMARTStatus" say it there. One or two requests a disk where its record takes a dozen, for a
// caller that keeps the rest of the record and only needs to know whether this part changed.

#include "core/Info.h"

class PdSmartStatusInfo : public Info {
public:
    PdSmartStatusInfo() : Info("PDSMARTStatus") {}

    /** "PDSMARTStatus" with the disk's "ID", "PDSMART" (1 when the verdict was read) and, when it
     *  was, "SMARTStatus"; true whenever the record is written. */
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override;
    /** The same record for every disk of the adapter, in a "PDSMARTStatuses" list. */
    void getArray(unsigned int adapter, std::string& out) override;
};
