#pragma once
// A simulated machine for the driver's tests: the Darwin release, the processor and the driver,
// each test starting from the default machine and reading the release anew; a loader of another
// bundle; and what a driver loader reports.

#include "SimulatedMachine.h"
#include "TestEnvironment.h"

#include "platform/Paths.h"

#include "sim/DriverModel.h"
#include "sim/ToolsModel.h"
#include "KernelVersionCache.h"
#include "updates/KernelVersion.h"
#include "updates/QuilletDriverLoader.h"

#include <string>
#include <utility>
#include <vector>

namespace tw::test {

class DriverMachine : public SimulatedMachine {
public:
    DriverMachine() { Kelvor::forgetKernelVersion(); }
    ~DriverMachine() { Kelvor::forgetKernelVersion(); }

    void setOs(const std::string& release, const std::string& cpu = "intel", bool translated = false)
    {
        world().setOs({release, cpu, translated});
        Kelvor::forgetKernelVersion();
    }
    platform::sim::DriverState driver() const { return platform::sim::DriverModel::state(); }
    void setDriver(const platform::sim::DriverState& state) { platform::sim::DriverModel::setState(state); }
    /** The default driver with its DriverKit extension gone. */
    static platform::sim::DriverState noDriver()
    {
        platform::sim::DriverState state;
        state.dextEnabled = false;
        return state;
    }
    void installKext(const std::string& path, const std::string& version)
    {
        platform::sim::DriverModel::installKext(path, version);
    }
    /** Every simulated tool's call, in order: the tool's name, then its arguments. */
    static std::vector<std::vector<std::string>> toolCalls() { return platform::sim::ToolState::machineCalls(); }
    /** The calls of one tool. */
    static std::vector<std::vector<std::string>> callsOf(const std::string& tool)
    {
        return platform::sim::ToolState(tool).calls();
    }
};

/** A loader of a bundle other than the program's. */
class BundleLoader : public Kelvor::QuilletDriverLoader {
public:
    explicit BundleLoader(const QString& mainBundlePath) : QuilletDriverLoader(mainBundlePath, nullptr) {}
};

/** What a loader reported, in order: "started", "completed <result> <initErrorCode>" and
 *  "removed <result>". */
class LoaderProgress {
public:
    explicit LoaderProgress(Kelvor::QuilletDriverLoader& loader)
    {
        using Kelvor::QuilletDriverLoader;
        QObject::connect(&loader, &QuilletDriverLoader::initStarted, [this] { m_events.push_back("started"); });
        QObject::connect(&loader, &QuilletDriverLoader::initCompleted, [this, &loader](bool result) {
            m_events.push_back(std::string("completed ") + (result ? "true " : "false ") +
                               std::to_string(loader.initErrorCode()));
        });
        QObject::connect(&loader, &QuilletDriverLoader::deInitCompleted, [this](bool result) {
            m_events.push_back(std::string("removed ") + (result ? "true" : "false"));
        });
    }
    std::vector<std::string> take() { return std::exchange(m_events, {}); }

private:
    std::vector<std::string> m_events;
};

} // namespace tw::test
