#pragma once
// "CheckSchedule": starts the tasks of the schedules due now. The library has no timer: this
// request is the only time schedules are looked at.

#include "core/CommandInterface.h"

class CheckSchedule : public CommandInterface {
public:
    CheckSchedule() : CommandInterface("CheckSchedule") {}
    void prepare(unsigned char) override {}
    void replacePara(const StructMiddle&) override {}
    /** Always succeeds; each schedule's outcome is written to its row. */
    void run() override;
};
