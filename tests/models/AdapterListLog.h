#pragma once
// Watches an adapter list model: checks its invariants with Qt's model tester, and records every
// signal in emission order as short text ("current:A", "inserted:1-1", "changed:0-1",
// "postfix:0-1", "connected:C", "selected", "telemetry:C,D", "count"), so a test compares a
// whole refresh at once. It also notes which adapter the gateway had selected each time the
// current item was announced, and keeps a copy of every telemetry record.

#include <models/AdapterListModel.h>
#include <telemetry/DeviceConnectedData.h>

#include <bridgeclient/Bridge.h>

#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>
#include <vector>

namespace modelstest {

struct ReportedDevice {
    QString serial;
    int subDevice;
    int link;
    qint64 timeMs;
};

class AdapterListLog {
public:
    explicit AdapterListLog(Models::AdapterListModel& model)
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        using M = Models::AdapterListModel;
        const int postfixRole = model.roleForName(QStringLiteral("subDeviceCurrentNamePostfix"));
        QObject::connect(&model, &M::currentItemChanged, [this](const Models::AdapterItem::Ptr& item) {
            entries << QStringLiteral("current:") + (item ? item->serial() : QStringLiteral("-"));
            selectedWhenAnnounced << Bridge::selectedAdapterSerial();
        });
        QObject::connect(&model, &M::newAdapterSelected, [this] { entries << QStringLiteral("selected"); });
        QObject::connect(&model, &M::newAdapterConnected,
                         [this](const QString& serial, const QString&, const QString&) {
                             entries << QStringLiteral("connected:") + serial;
                         });
        QObject::connect(
            &model, &M::telemetryRecordFound, [this](const std::vector<Telemetry::ActionData::Ptr>& records) {
                QStringList serials;
                std::vector<ReportedDevice> batch;
                for (const auto& record : records) {
                    const auto& device = dynamic_cast<const Telemetry::DeviceConnectedData&>(*record);
                    serials << device.serial();
                    batch.push_back({device.serial(), device.subDevice(), device.linkType(), device.timestamp()});
                }
                reports.push_back(batch);
                entries << QStringLiteral("telemetry:") + serials.join(QLatin1Char(','));
            });
        QObject::connect(&model, &M::countChanged, [this] { entries << QStringLiteral("count"); });
        QObject::connect(&model, &M::rowsInserted, [this](const QModelIndex&, int first, int last) {
            entries << QStringLiteral("inserted:%1-%2").arg(first).arg(last);
        });
        QObject::connect(&model, &M::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            entries << QStringLiteral("removed:%1-%2").arg(first).arg(last);
        });
        QObject::connect(
            &model, &M::dataChanged,
            [this, postfixRole](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                const QString kind = roles.isEmpty()                      ? QStringLiteral("changed")
                                     : roles == QVector<int>{postfixRole} ? QStringLiteral("postfix")
                                                                          : QStringLiteral("roles?");
                entries << QStringLiteral("%1:%2-%3").arg(kind).arg(from.row()).arg(to.row());
            });
    }

    /** The entries so far, cleared. */
    QStringList take()
    {
        QStringList taken = entries;
        entries.clear();
        selectedWhenAnnounced.clear();
        return taken;
    }

    QAbstractItemModelTester tester;
    QStringList entries;
    QStringList selectedWhenAnnounced;
    std::vector<std::vector<ReportedDevice>> reports;
};

} // namespace modelstest
