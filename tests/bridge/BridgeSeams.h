#pragma once
// What the bridge tests reach inside the dispatcher and the firmware upload, through the friends
// the two classes name: entries of the tests' own, the selected adapter and the event table, the
// upload percentage, and the upload worker's two seams.

#include "core/Management.h"
#include "firmware/FWOperation.h"

#include <functional>
#include <memory>

class ManagementTestAccess {
public:
    static bool addInfo(std::unique_ptr<Info> info) { return management.addInfo(std::move(info)); }
    static bool addCommand(std::unique_ptr<CommandInterface> command)
    {
        return management.addCommand(std::move(command));
    }
    static bool addCondition(std::unique_ptr<ConditionInterface> condition)
    {
        return management.addCondition(std::move(condition));
    }
    static uint8_t selectedAdapter() { return management.selectedAdapter; }
    static EventSources& eventSources() { return management.eventSources; }
};

class FWOperationTestAccess {
public:
    /** Sets the percentage directly, as a running or reported upload leaves it. */
    static void setPercentage(uint16_t percentage) { FWOperation::getInstance().m_percentage.store(percentage); }
    /** The thread starter fails while this is set. */
    static bool& failThreadStart() { return FWOperation::s_failThreadStart; }
    /** Called by the worker after its last page, before it reports the end. */
    static std::function<void()>& beforeEnd() { return FWOperation::s_beforeEnd; }
};
