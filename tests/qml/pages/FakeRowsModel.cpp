#include "FakeRowsModel.h"

namespace {

// Every role the interface reads from the disk, array, event and SMART rows. Disk rows have a role
// "model" (the disk's model name) as the real ones do: it hides a delegate's own `model` object.
const QList<QByteArray> kRoles = {"id",
                                  "model",
                                  "name",
                                  "sizeStr",
                                  "raid",
                                  "disks",
                                  "isAssigned",
                                  "isSpare",
                                  "isOffline",
                                  "isOnline",
                                  "pdSmart",
                                  "isDedicatedSpare",
                                  "isGlobalSpare",
                                  "isFree",
                                  "mediaPatrolRunningOnDrive",
                                  "isSmartChecking",
                                  "bgaPercentage",
                                  "evtSeverity",
                                  "evtClass",
                                  "description",
                                  "source",
                                  "dateTime",
                                  "dateTimeElapsedString",
                                  "smartAttributeName",
                                  "smartCurrentValue",
                                  "smartID",
                                  "smartRAWValue0",
                                  "smartRAWValue1",
                                  "smartStatusFlag",
                                  "smartThresholdValue",
                                  "smartWorstValue"};

} // namespace

FakeRowsModel::FakeRowsModel(const QString& kind, QObject* parent) : QAbstractListModel(parent), m_kind(kind)
{
    m_rows = FakeRows::instance()->rows(kind);
    FakeRows::instance()->attach(this);
}

FakeRowsModel::~FakeRowsModel()
{
    FakeRows::instance()->detach(this);
}

int FakeRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant FakeRowsModel::data(const QModelIndex& index, int role) const
{
    const int column = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= kRoles.size())
        return {};
    return m_rows.at(index.row()).toMap().value(QString::fromLatin1(kRoles.at(column)));
}

QHash<int, QByteArray> FakeRowsModel::roleNames() const
{
    const bool diskRows =
        m_kind.endsWith(QLatin1String("PDFilterProxyModel")) || m_kind == QLatin1String("GlobalSpareProxyModel");
    QHash<int, QByteArray> names;
    for (int i = 0; i < kRoles.size(); ++i)
        if (diskRows || kRoles.at(i) != "model")
            names.insert(Qt::UserRole + 1 + i, kRoles.at(i));
    return names;
}

void FakeRowsModel::setRows(const QVariantList& rows)
{
    const int before = m_rows.size();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (before != m_rows.size())
        emit countChanged();
}

int FakeRowsModel::mapToSource(int row) const
{
    const QVariantMap map = get(row);
    return map.contains(QStringLiteral("sourceRow")) ? map.value(QStringLiteral("sourceRow")).toInt() : row;
}

QVariantMap FakeRowsModel::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).toMap() : QVariantMap();
}

bool FakeRowsModel::remove(int row)
{
    record(QStringLiteral("remove %1").arg(row));
    if (row < 0 || row >= m_rows.size())
        return false;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
    return true;
}

void FakeRowsModel::clearAll()
{
    record(QStringLiteral("clearAll"));
    setRows({});
}

void FakeRowsModel::sortByEventSource()
{
    record(QStringLiteral("sortByEventSource"));
    m_sortOrder = m_sortRoleName == QLatin1String("source") && m_sortOrder == Qt::DescendingOrder ? Qt::AscendingOrder
                                                                                                  : Qt::DescendingOrder;
    m_sortRoleName = QStringLiteral("source");
    emit sortChanged();
}

void FakeRowsModel::sortByEventDate()
{
    record(QStringLiteral("sortByEventDate"));
    m_sortOrder = m_sortRoleName == QLatin1String("dateTime") && m_sortOrder == Qt::DescendingOrder
                      ? Qt::AscendingOrder
                      : Qt::DescendingOrder;
    m_sortRoleName = QStringLiteral("dateTime");
    emit sortChanged();
}

bool FakeRowsModel::downloadLog(const QUrl& url)
{
    record(QStringLiteral("downloadLog %1").arg(url.toString()));
    return true;
}

void FakeRowsModel::updateElapsedTime()
{
    record(QStringLiteral("updateElapsedTime"));
}

void FakeRowsModel::record(const QString& call)
{
    m_calls << call;
    emit callsChanged();
}

FakeRows* FakeRows::instance()
{
    static FakeRows rows;
    return &rows;
}

void FakeRows::setRows(const QString& kind, const QVariantList& rows)
{
    m_rows.insert(kind, rows);
    for (FakeRowsModel* model : m_models)
        if (model->kind() == kind)
            model->setRows(rows);
}

QObject* FakeRows::last(const QString& kind) const
{
    for (int i = m_models.size() - 1; i >= 0; --i)
        if (m_models.at(i)->kind() == kind)
            return m_models.at(i);
    return nullptr;
}

void FakeRows::reset()
{
    const QList<QString> kinds = m_rows.keys();
    for (const QString& kind : kinds)
        setRows(kind, {});
    m_rows.clear();
}
