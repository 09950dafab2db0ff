#pragma once
// Info class "Schedule": the list "Schedules" of every schedule in the store. There is no
// single-schedule answer.

#include "core/Info.h"

class ScheduleInfo : public Info {
public:
    ScheduleInfo() : Info("Schedule") {}

    /** No answer; false. */
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override;
    /** Every schedule, whatever the adapter. */
    void getArray(unsigned int adapter, std::string& out) override;
};
