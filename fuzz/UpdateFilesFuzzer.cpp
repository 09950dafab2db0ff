// The update check's inputs. The first byte chooses the reader:
//   0: "update.dat" as the bytes that follow, read by the update helper at its start;
//   1: the published update description as the bytes that follow, kept in a well-formed
//      "update.dat" the way a check leaves it;
//   2: a downloaded update archive: its folders listed, then extracted, and the extraction
//      checked: everything lands in the new folder (no entry and no link leads outside it), and
//      nothing else appears beside it.
// For 0 and 1 the second byte is the current device's model (its SubDevice code); the versions,
// links and checksums are derived for it and every property of the helper is read.

#include "FuzzClock.h"
#include "FullLeakStacks.h"

#include <models/AdapterItem.h>
#include <models/CurrentItemsAggregator.h>
#include <platform/Paths.h>
#include <updates/ActualVersionHelper.h>
#include <updates/UpdateArchive.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "fuzz_update_files";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QTemporaryDir& scratch()
{
    static QTemporaryDir folder;
    return folder;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void readEverything(const Helpers::ActualVersionHelper& helper)
{
    helper.lastCheckString();
    helper.tarnwellUpToDate();
    helper.tarnwellDownloadLink();
    helper.tarnwellFileMD5();
    helper.raidFirmwareUpToDate();
    helper.raidFirmwareOutOfDate();
    helper.raidFirmwareDownloadLink();
    helper.raidFirmwareFileMD5();
    helper.systemFirmwareUpToDate();
    helper.systemFirmwareOutOfDate();
    helper.systemFirmwareDownloadLink();
    helper.systemFirmwareFileMD5();
    helper.usbFirmwareLink();
    helper.actualTarnwellVersion();
    helper.actualRAIDFirmwareVersion();
    helper.actualSystemFirmwareVersion();
    helper.minimumRAIDFirmwareVersion();
    helper.minimumSystemFirmwareVersion();
}

void readUpdateData(const QByteArray& contents, uint8_t subDevice)
{
    const QString path = QDir(scratch().path()).filePath(QStringLiteral("update.dat"));
    if (!writeFile(path, contents))
        return;
    ProxyModels::CurrentItemsAggregator currentItems;
    Helpers::ActualVersionHelper helper(&currentItems, nullptr, path);
    readEverything(helper);
    auto adapter = std::make_shared<Models::AdapterItem>();
    adapter->setSubDevice(static_cast<EnumTypes::SubDeviceType>(subDevice));
    adapter->setFirmware(QStringLiteral("3.2.0.41"));
    adapter->setNXPVersion(QStringLiteral("1.3"));
    currentItems.setCurrentAdapterItemPtr(adapter);
    readEverything(helper);
}

[[noreturn]] void escaped(const QString& what)
{
    std::fprintf(stderr, "fuzz: the archive's extraction left its folder: %s\n", qPrintable(what));
    std::abort();
}

/** Everything below `root` is a folder, a file or a link that leads to a place inside `root`. */
void checkInside(const QString& root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (!entry.isSymLink())
            continue;
        // A link whose target exists must lead inside; one that leads nowhere writes nothing.
        const QString target = entry.canonicalFilePath();
        if (!target.isEmpty() && target != canonicalRoot && !target.startsWith(canonicalRoot + QLatin1Char('/')))
            escaped(entry.filePath() + QStringLiteral(" -> ") + target);
    }
}

void extractArchive(const QByteArray& bytes)
{
    // A folder of its own per input, with a file beside the extraction that a link leading out
    // of it would find.
    QTemporaryDir parent(QDir(scratch().path()).filePath(QStringLiteral("archive-XXXXXX")));
    if (!parent.isValid())
        return;
    const QDir around(parent.path());
    writeFile(around.filePath(QStringLiteral("outside")), "outside");
    const UpdateArchive archive(bytes);
    archive.directories();
    QString why;
    const QString folder = archive.extract(around.filePath(QStringLiteral("Tarnwell-XXXXXX")), &why);
    QStringList beside = around.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList expected{QStringLiteral("outside")};
    if (!folder.isEmpty())
        expected << QFileInfo(folder).fileName();
    beside.sort();
    expected.sort();
    if (beside != expected)
        escaped(QStringLiteral("beside the folder: ") + beside.join(QLatin1Char(' ')));
    if (!folder.isEmpty()) {
        if (QFileInfo(folder).dir().canonicalPath() != QFileInfo(around.path()).canonicalFilePath())
            escaped(QStringLiteral("the folder itself: ") + folder);
        checkInside(folder);
        platform::Paths::isBundle(folder.toStdString());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    application();
    tw::fuzz::manualClock();
    registerVocabularyTypes();
    // The helper reports every damaged file; thousands of reports would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 2), static_cast<int>(size - 2));
    switch (data[0] % 3) {
    case 0:
        readUpdateData(rest, data[1]);
        break;
    case 1: {
        const QJsonObject kept{{QStringLiteral("DownloadedJSONData"), QString::fromUtf8(rest)},
                               {QStringLiteral("LastCheckDateTime"), QStringLiteral("Thu Jan 1 10:00:00 2026")}};
        readUpdateData(QJsonDocument(kept).toJson(), data[1]);
        break;
    }
    default:
        extractArchive(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));
        break;
    }
    tw::fuzz::afterInput();
    return 0;
}
