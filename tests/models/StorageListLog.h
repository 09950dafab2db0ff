#pragma once
// Watches an array or disk list model: checks its invariants with Qt's model tester and records
// its signals in emission order as short text ("count", "inserted:1-2", "removed:0-0",
// "changed:0-1", "current:<key>"), so a test compares a whole refresh at once. The key of the
// current item is its id for arrays and its serial for disks; "-" stands for none.

#include <QAbstractItemModelTester>
#include <QStringList>

namespace modelstest {

class StorageListLog {
public:
    template <typename Model, typename KeyOf>
    StorageListLog(Model& model, KeyOf keyOf) : tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        QObject::connect(&model, &Model::currentItemChanged, [this, keyOf](const auto& item) {
            entries << QStringLiteral("current:") + (item ? keyOf(*item) : QStringLiteral("-"));
        });
        QObject::connect(&model, &Model::countChanged, [this] { entries << QStringLiteral("count"); });
        QObject::connect(&model, &Model::rowsInserted, [this](const QModelIndex&, int first, int last) {
            entries << QStringLiteral("inserted:%1-%2").arg(first).arg(last);
        });
        QObject::connect(&model, &Model::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            entries << QStringLiteral("removed:%1-%2").arg(first).arg(last);
        });
        QObject::connect(&model, &Model::dataChanged, [this](const QModelIndex& from, const QModelIndex& to) {
            entries << QStringLiteral("changed:%1-%2").arg(from.row()).arg(to.row());
        });
    }

    /** The entries so far, cleared. */
    QStringList take()
    {
        QStringList taken = entries;
        entries.clear();
        return taken;
    }

    QAbstractItemModelTester tester;
    QStringList entries;
};

} // namespace modelstest
