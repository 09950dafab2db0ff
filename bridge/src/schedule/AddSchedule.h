#pragma once
// "AddSchedule": stores a new schedule for the adapter in "AdapterID". The object serves every
// request, so a field a request leaves out keeps the last request's text; the serial number is
// always the current adapter's.

#include "core/CommandInterface.h"
#include "schedule/ScheduleRecord.h"

class AddSchedule : public CommandInterface {
public:
    static constexpr uint8_t kNotAdded = 4; // Error table "Resource not available"

    AddSchedule() : CommandInterface("AddSchedule", "AdapterID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    _Schedule_Info m_record;
};
