#pragma once
// New objects of the registered bridge commands, by request element name. A schedule's task runs
// through a command object of its own, so it neither takes nor leaves fields in the object that
// serves the program's requests.

#include "core/CommandInterface.h"

#include <memory>
#include <string>

class ScheduleTaskFactory {
public:
    /** A new object of the command registered first under `element`; null when none is. */
    static std::unique_ptr<CommandInterface> make(const std::string& element);
};
