#pragma once
// The main of a benchmark over the demo machine through the program's bridge: a Qt application,
// the vocabulary types, the machine, then the bridge for as long as the benchmarks run.

#include "ControllerExchanges.h"

#include <bridgeclient/Bridge.h>
#include <vocabulary/VocabularyRegistration.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <functional>

namespace tw::bench {

/** `ready` runs once the bridge is up; false ends the program without measuring. */
inline int runOverDemoBridge(int argc, char** argv, const char* machine, const std::function<bool()>& ready = {})
{
    QCoreApplication app(argc, argv);
    registerVocabularyTypes();
    if (!loadDemoMachine(machine))
        return 1;
    Bridge::init();
    if (ready && !ready())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Bridge::destroy();
    return 0;
}

} // namespace tw::bench
