/*
 * Finds out which controller driver, kext or dext, is installed, loaded or enabled, and in which
 * version, by running system tools and reading their text output. Functions that run a tool are
 * kept apart from those that only parse text, so the parsing works on any listing handed in. A
 * tool that fails or finds nothing leaves empty text, which reads as "not loaded" or as a null
 * version.
 */
#include "updates/DriverProbes.h"

#include "updates/ControllerDriver.h"
#include "updates/DriverTools.h"
#include "updates/KernelVersion.h"

#include <platform/FileIdentity.h>
#include <platform/Paths.h>
#include <platform/Tools.h>

#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

#include <chrono>
#include <optional>

namespace Kelvor::DriverProbes {

namespace {

constexpr std::chrono::milliseconds kKextStatLimit{30000};
// An Info.plist is a few kilobytes; more is not read.
constexpr qint64 kMaxPlistBytes = 1 << 20;
// readLine() returns a longer line in pieces of at most this size, so one endless line cannot fill
// the memory.
constexpr qint64 kMaxPlistLine = 4096;

const QString kKextIdentifier = QString::fromLatin1(ControllerDriver::kKextIdentifier);
const QString kDextIdentifier = QString::fromLatin1(ControllerDriver::kDextIdentifier);

QString tool(const char* path)
{
    return QString::fromLatin1(path);
}

// grep leaves only the lines that name the dext. Its exit code is not looked at, since it also
// reports an ordinary "no match" that way.
QString extensionListing()
{
    return DriverTools::runPipe(tool(platform::Tools::kSystemExtensionsCtl), {QStringLiteral("list")},
                                tool(platform::Tools::kGrep), {kDextIdentifier})
        .output;
}

QString registryListing(const QString& className, const QString& pattern)
{
    return DriverTools::runPipe(tool(platform::Tools::kIoReg),
                                {QStringLiteral("-r"), QStringLiteral("-c"), className, QStringLiteral("-l")},
                                tool(platform::Tools::kGrep), {pattern})
        .output;
}

// "." does not cross a line end: the first line with parentheses, to its last ")"; "/" read as ".".
std::optional<QString> textInParentheses(const QString& text)
{
    static const QRegularExpression inParentheses(
        QStringLiteral("\\((.*)\\)"), QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = inParentheses.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).replace(QLatin1Char('/'), QLatin1Char('.'));
}

// The first line of the extension list that shows an enabled extension (an older, ended entry may
// be listed before it).
QString enabledLine(const QString& listing)
{
    // With no enabled line the result is an empty string, in which textInParentheses() finds
    // nothing, so the version comes out null.
    const QStringList lines = listing.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.contains(QLatin1String("enabled"), Qt::CaseInsensitive))
            return line;
    }
    return QString();
}

} // namespace

// Searches the full list under a time limit. If the tool is stopped at that limit, what it had
// written by then is still searched.
bool isKextLoaded()
{
    const QString listing = DriverTools::run(tool(platform::Tools::kKextStat), {}, kKextStatLimit).output;
    return listing.contains(kKextIdentifier, Qt::CaseInsensitive);
}

bool isDextEnabled()
{
    KernelVersion version;
    GetKernelVersion(&version);
    // On a kernel older than the first with dexts the answer is false without running the tool.
    if (version.major < ControllerDriver::kFirstDextDarwin)
        return false;
    const QString listing = extensionListing();
    qWarning().noquote() << "Driver string " + listing;
    return listing.contains(QLatin1String("enabled"), Qt::CaseInsensitive);
}

QVersionNumber enabledDextVersion()
{
    const std::optional<QString> version = textInParentheses(enabledLine(extensionListing()));
    if (!version)
        return {};
    qWarning().noquote() << "Matched DEXT version " + *version;
    return QVersionNumber::fromString(*version);
}

SystemFileInfo findInstalledKext()
{
    // Only the system's own folder is searched: what is found here is removed and compared
    // with administrator rights, so a bundle anybody could have put somewhere ("/tmp") must not
    // count.
    const DriverTools::Run found =
        DriverTools::run(tool(platform::Tools::kKextFind),
                         {QStringLiteral("-search-item"), QString::fromLatin1(ControllerDriver::kExtensionsFolder),
                          QStringLiteral("-b"), kKextIdentifier});
    // The output is used as a path, so the line end that the tool writes after it has to go.
    const SystemFileInfo kext(found.output.trimmed());
    if (kext.exists() && !platform::Paths::isSystemProtected(kext.filePath().toStdString()))
        return SystemFileInfo();
    return kext;
}

// Prefers the version in the installed bundle and falls back to that of the loaded kext when the
// bundle is missing, fails the protection check, cannot be opened or names no version.
QVersionNumber installedKextVersion()
{
    const SystemFileInfo installed = findInstalledKext();
    const SystemFileInfo infoPlist(installed.filePath() + QStringLiteral("/Contents/Info.plist"));
    // With nothing installed the path above would be just "/Contents/Info.plist", so the bundle's
    // own existence is tested as well.
    if (installed.exists() && platform::Paths::isSystemProtected(infoPlist.filePath().toStdString())) {
        QFile plist(infoPlist.localFilePath());
        bool opened = false;
        {
            // The rights are held only for the opening and end with this block; reading goes on
            // through the open file without them.
            const platform::AdministratorFileRights system; // the system's folder of extensions
            opened = plist.open(QIODevice::ReadOnly | QIODevice::Text);
        }
        if (opened) {
            const QVersionNumber version = bundleVersionInInfoPlist(plist);
            if (!version.isNull())
                return version;
        }
    }
    return loadedKextVersion();
}

QVersionNumber loadedKextVersion()
{
    return versionInParentheses(
        DriverTools::runPipe(tool(platform::Tools::kKextStat), {}, tool(platform::Tools::kGrep), {kKextIdentifier})
            .output);
}

// grep ends each matching line with a line feed, so counting those counts the matches; no output
// gives 0.
int countRegistryClassInstances(const QString& className)
{
    return registryListing(className, QStringLiteral("class %1").arg(className)).count(QLatin1Char('\n'));
}

QStringList listBsdNamesOfClass(const QString& className)
{
    return bsdNamesInListing(registryListing(className, QStringLiteral("BSD Name")));
}

void syncFileSystems()
{
    DriverTools::run(tool(platform::Tools::kSync), {});
}

QVersionNumber versionInParentheses(const QString& text)
{
    const std::optional<QString> version = textInParentheses(text);
    return version ? QVersionNumber::fromString(*version) : QVersionNumber();
}

QVersionNumber enabledVersionInListing(const QString& listing)
{
    const std::optional<QString> version = textInParentheses(enabledLine(listing));
    return version ? QVersionNumber::fromString(*version) : QVersionNumber();
}

// The line | "BSD Name" = "disk4" becomes disk4. An empty listing gives a list with one empty
// string, not an empty list.
QStringList bsdNamesInListing(const QString& listing)
{
    QString cleaned = listing;
    cleaned.remove(QLatin1Char('"')).remove(QLatin1Char(' ')).remove(QLatin1Char('|'));
    // Works only after the spaces and quotes are gone, which turns the key into this form.
    cleaned.remove(QLatin1String("BSDName="), Qt::CaseSensitive);
    QStringList names = cleaned.trimmed().split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (QString& name : names)
        name = name.trimmed();
    return names;
}

// Expects the key on one line and its value on the next, as in a text plist. Gives a null version
// when no such pair is found within the size limit.
QVersionNumber bundleVersionInInfoPlist(QIODevice& plist)
{
    qint64 read = 0;
    while (read < kMaxPlistBytes && !plist.atEnd()) {
        const QByteArray line = plist.readLine(kMaxPlistLine);
        if (line.isEmpty())
            break; // a read error
        read += line.size();
        if (!line.contains("CFBundleVersion"))
            continue;
        const QByteArray next = plist.readLine(kMaxPlistLine);
        read += next.size();
        const int open = next.indexOf("<string>");
        const int close = next.indexOf("</string>");
        // In "<string>1.3.21</string>" the tags are at 0 and 14; skipping the 8 characters of the
        // opening tag leaves 14 - 0 - 8 = 6 characters, "1.3.21".
        if (open >= 0 && close >= 0 && close > open)
            return QVersionNumber::fromString(QString::fromUtf8(next.mid(open + 8, close - open - 8)));
    }
    return {};
}

} // namespace Kelvor::DriverProbes
