#pragma once
// Info class "Buzzer": whether the enclosure's buzzer is sounding, for the selected adapter or
// for every adapter.

#include "core/Info.h"

class RingInfo : public Info {
public:
    RingInfo() : Info("Buzzer") {}

    /** The selected adapter (`id` is not used); true when the buzzer state was read. */
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override;
    void getArray(unsigned int adapter, std::string& out) override;
};
