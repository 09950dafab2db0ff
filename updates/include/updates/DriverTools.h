#pragma once
// The system's tools as the driver's probes and steps run them: an argument vector (no shell),
// the exit code, and the standard output decoded as UTF-8 up to the first NUL byte.

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace Kelvor::DriverTools {

struct Run {
    /** The tool was started and ended by itself; otherwise exitCode is -1 and output empty. */
    bool ran = false;
    int exitCode = -1;
    QString output;
};

/** Runs `program` (a system path) and waits for it, at most `limit` when one is given. */
Run run(const QString& program, const QStringList& arguments,
        std::optional<std::chrono::milliseconds> limit = std::nullopt);
/** Runs "first | second" and answers for the second. */
Run runPipe(const QString& first, const QStringList& firstArguments, const QString& second,
            const QStringList& secondArguments);

} // namespace Kelvor::DriverTools
