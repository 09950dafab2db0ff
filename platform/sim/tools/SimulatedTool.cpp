// The simulated command-line tool: stands in for a system tool (its name in TARNWELL_SIM_TOOL)
// on the simulated machine. It records the arguments it was given in the machine's state folder
// and answers with the exit status and output scripted there for its subcommand (its first
// argument), or else with what the machine put there about the call's target (the listing of an
// erased disk); without either it does what the tool does on the machine (ToolBehaviours.h), and
// a tool without a behaviour succeeds silently.

#include "ToolBehaviours.h"

#include "platform/FileIdentity.h"
#include "sim/ToolsModel.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The system's tools work with the administrator's rights they are started with.
TARNWELL_ADMINISTRATOR_TOOL

int main(int argc, char** argv)
{
    const char* tool = std::getenv("TARNWELL_SIM_TOOL");
    if (!tool || !*tool) {
        std::fprintf(stderr, "simulated tool: no tool named\n");
        return 64;
    }
    if (argc < 1 || static_cast<size_t>(argc - 1) > platform::sim::ToolState::kMaxArguments) {
        std::fprintf(stderr, "%s: too many arguments\n", tool);
        return 64;
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument.size() > platform::sim::ToolState::kMaxArgumentBytes) {
            std::fprintf(stderr, "%s: argument too long\n", tool);
            return 64;
        }
        arguments.push_back(std::move(argument));
    }
    const platform::sim::ToolState state(tool);
    if (!state.recordCall(arguments))
        std::fprintf(stderr, "%s: call not recorded\n", tool);
    std::string error;
    const auto answer = state.answerFor(arguments, &error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
        return 70;
    }
    if (!answer) {
        const auto behaviour = platform::sim::tools::behaviourOf(tool);
        if (!behaviour)
            return 0;
        const int status = behaviour(arguments);
        std::fflush(stdout);
        return status;
    }
    std::fwrite(answer->output.data(), 1, answer->output.size(), stdout);
    return answer->exitStatus;
}
