#pragma once
// The simulated machine's command-line tools behind platform::Tools. A system tool path maps to
// a simulated tool program built with the platform library (or to a program a test names); the
// program runs as a real process. What it must share with the test (the calls it received, the
// answers it gives per subcommand) lies in the machine's state folder, one folder per tool.
// What a tool changes on the machine (a disk it unmounted) is applied here once it succeeded.
// A tool started as a user other than the machine's own (Tools::startAsRealUser) may not write
// the machine's state: it records its calls in a folder of that user's the machine prepares for
// it before the start, with the identity it ran as and what its standard streams were.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

/** A scripted answer of a simulated tool to one subcommand. */
struct ToolAnswer {
    int exitStatus = 0;
    std::string output;
};

/** A call a tool received as a user other than the machine's own: what it was given, whom it ran
 *  as, and what its standard streams were. */
struct ToolCall {
    std::vector<std::string> arguments;
    uint32_t realUid = 0;
    uint32_t effectiveUid = 0;
    /** Standard input, output and error as the kernel names what each is ("/dev/null", a file's
     *  path, "pipe:[...]"); "closed" for one the tool did not have. */
    std::vector<std::string> streams;
};

/** The state folder of one simulated tool, shared by the tool program and the tests. */
class ToolState {
public:
    static constexpr size_t kMaxArguments = 64;
    static constexpr size_t kMaxArgumentBytes = 4096;
    static constexpr size_t kMaxAnswerBytes = 64 * 1024;
    static constexpr size_t kMaxCallLogBytes = 1 << 20;

    /** `tool` is the program's base name ("diskutil"). */
    explicit ToolState(std::string tool);

    std::string folder() const;
    /** Appends one call (its arguments) to the call log; false when the log is full. A tool that
     *  runs as a user other than the machine's own appends it, with its identity and streams, to
     *  that user's call log instead (prepareUserCalls), and not to the machine's log of every
     *  tool's calls. */
    bool recordCall(const std::vector<std::string>& arguments) const;
    /** Every recorded call, in order. */
    std::vector<std::vector<std::string>> calls() const;
    /** Makes the folder of user `uid`'s call log (his own, with group `gid`) and lets him pass
     *  through the machine's folders down to it: they gain search rights for others, and no
     *  more. Done with the machine's rights before a tool starts as the user. */
    bool prepareUserCalls(uint32_t uid, uint32_t gid) const;
    /** Every call the tool received as user `uid`, in order. */
    std::vector<ToolCall> userCalls(uint32_t uid) const;
    /** Every call of every simulated tool of the machine in the order they came: the tool's name
     *  ("kextload"), then its arguments. */
    static std::vector<std::vector<std::string>> machineCalls();
    /** The scripted answer for a subcommand; nothing when none is scripted. A malformed answer
     *  file gives an error text instead. */
    std::optional<ToolAnswer> answerFor(const std::string& subcommand, std::string* error) const;
    bool setAnswer(const std::string& subcommand, const ToolAnswer& answer) const;
    /** What the machine answers to a subcommand about one target (its last argument, such as
     *  "list disk4"); a scripted answer for the subcommand comes first. */
    bool setTargetAnswer(const std::string& subcommand, const std::string& target, const ToolAnswer& answer) const;
    /** The answer to a call: the subcommand's scripted answer, else the machine's answer about
     *  the call's target; nothing when neither is there. */
    std::optional<ToolAnswer> answerFor(const std::vector<std::string>& arguments, std::string* error) const;
    /** Removes the calls (users' among them) and the answers, and the machine's log of every
     *  tool's calls. */
    void clear() const;

private:
    std::string answerPath(const std::string& subcommand) const;
    std::string userFolder(uint32_t uid) const;
    std::optional<ToolAnswer> readAnswer(const std::string& path, std::string* error) const;
    bool writeAnswer(const std::string& path, const ToolAnswer& answer) const;
    std::string tool_;
};

class ToolsModel {
public:
    /** What the machine does after the tool at a path ran: arguments and exit status. */
    using Effect = std::function<void(const std::vector<std::string>& arguments, int exitStatus)>;

    ToolsModel();

    /** The program that stands in for the system tool at `path`; empty when there is none. */
    std::string programFor(const std::string& path) const;
    /** The simulated tool's name ("diskutil") when the simulated tool program serves `path`. */
    std::string simulatedToolName(const std::string& path) const;
    void afterRun(const std::string& path, const std::vector<std::string>& arguments, int exitStatus) const;
    /** A simulated tool is about to start as user `uid` (group `gid`) for a process that works on
     *  his behalf: its log of his calls is made ready. False when it cannot be. */
    bool beforeUserStart(const std::string& path, uint32_t uid, uint32_t gid) const;
    /** A tool started without waiting is running; it has ended (its effect is applied). */
    void startedToolBegan();
    void startedToolEnded(const std::string& path, const std::vector<std::string>& arguments, int exitStatus);

    // Test control.
    /** Runs `program` in place of the tool at `path` (until reset). */
    void setProgram(const std::string& path, const std::string& program);
    void setEffect(const std::string& path, Effect effect);
    /** Blocks until every tool started without waiting has ended (they are simulated tools that
     *  end by themselves), so a test can read their calls. */
    void waitForStartedTools();
    /** Back to the simulated tools; their calls and answers are cleared. */
    void reset();

private:
    mutable std::mutex mutex_;
    std::condition_variable startedEnded_;
    size_t startedRunning_ = 0;
    std::map<std::string, std::string> builtin_;
    std::map<std::string, std::string> overrides_;
    std::map<std::string, Effect> effects_;
};

} // namespace platform::sim
