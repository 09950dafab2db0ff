// The event cache file: any bytes as the file, loaded by the event log (bounded per device, damage
// recovered), every role of the rows read, then a removal that writes the file anew and a second
// load of what was written.

#include <models/EventListModel.h>

#include <vocabulary/VocabularyRegistration.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Reading every role of every row of a large file would only slow the fuzzer down.
constexpr int RowsRead = 64;

void readRows(const Models::EventListModel& log)
{
    const QHash<int, QByteArray> roles = log.roleNames();
    for (int row = 0; row < qMin(log.rowCount(), RowsRead); ++row) {
        const QModelIndex index = log.index(row, 0);
        for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
            log.data(index, role.key());
        }
        for (int role = Models::EventListModel::Role_AdapterSN; role <= Models::EventListModel::Role_EvtSeverity;
             ++role) {
            log.data(index, role);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_event_cache";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The log reports every damaged file; thousands of reports would only slow the run down.
    static const bool quiet = (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}),
                               registerVocabularyTypes(), true);
    static QTemporaryDir folder;
    (void)quiet;
    const QString path = folder.filePath(QStringLiteral("events.dat"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    Models::EventListModel log(nullptr, path);
    readRows(log);
    if (log.rowCount() > 0) {
        log.remove(0);
    }
    Models::EventListModel reloaded(nullptr, path);
    readRows(reloaded);
    return 0;
}
