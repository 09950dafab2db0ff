/*
 * Runs one system tool, or two joined by a pipe, through the platform layer and hands the result
 * back in Qt types. Both entry points convert their arguments with argv() and their result with
 * outcome(), so failures look the same to callers.
 */
#include "updates/DriverTools.h"

#include <platform/Tools.h>

#include <string>
#include <vector>

namespace Kelvor::DriverTools {

namespace {

// Each argument stays one word, even with spaces in it, and is converted to UTF-8.
std::vector<std::string> argv(const QStringList& arguments)
{
    std::vector<std::string> words;
    words.reserve(static_cast<size_t>(arguments.size()));
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    return words;
}

// A nonzero exit code still counts as having run: grep without a match gives ran true and exitCode
// 1. After a timeout ran is false and exitCode -1, but there may be output.
Run outcome(platform::ReturnCode code, const platform::ToolResult& result)
{
    Run run;
    // A tool killed by a signal ended with -1 and counts as not having run to its end.
    run.ran = code == platform::ret::kSuccess && result.exitStatus >= 0;
    run.exitCode = code == platform::ret::kSuccess ? result.exitStatus : -1;
    // A tool stopped at its time limit still leaves what it wrote until then.
    if (code == platform::ret::kSuccess || code == platform::ret::kTimeout) {
        // Text ends at the first NUL byte, if there is one.
        const size_t end = result.output.find('\0');
        run.output = QString::fromUtf8(result.output.data(),
                                       static_cast<int>(end == std::string::npos ? result.output.size() : end));
    }
    return run;
}

} // namespace

Run run(const QString& program, const QStringList& arguments, std::optional<std::chrono::milliseconds> limit)
{
    platform::ToolResult result;
    const platform::ReturnCode code =
        limit ? platform::Tools::run(program.toStdString(), argv(arguments), &result, *limit)
              : platform::Tools::run(program.toStdString(), argv(arguments), &result);
    return outcome(code, result);
}

Run runPipe(const QString& first, const QStringList& firstArguments, const QString& second,
            const QStringList& secondArguments)
{
    platform::ToolResult result;
    const platform::ReturnCode code = platform::Tools::runPipe(first.toStdString(), argv(firstArguments),
                                                               second.toStdString(), argv(secondArguments), &result);
    return outcome(code, result);
}

} // namespace Kelvor::DriverTools
