/*
 * Presents the SMART table of one disk as a flat list model with one row per attribute. The disk
 * delivers the table as eight parallel lists; setSmartSource() copies them all within one model
 * reset, and data() picks a list by role and an entry by row. The lists must be equally long for
 * this to work, which rowCount() checks on every call.
 */
#include "models/PDSMARTListProxyModel.h"

#include <QDebug>

namespace ProxyModels {

PDSMARTListProxyModel::PDSMARTListProxyModel(QObject* parent) : QAbstractListModel(parent) {}

PDSMARTListProxyModel::~PDSMARTListProxyModel() = default;

Models::PDItem* PDSMARTListProxyModel::smartSource() const
{
    return m_source;
}

void PDSMARTListProxyModel::setSmartSource(Models::PDItem* item)
{
    // Setting the same item again does nothing, so the columns are not copied anew.
    if (item == m_source) {
        return;
    }
    m_source = item;
    // The columns may change only between begin and end of the reset, so that attached views drop
    // their old indexes and never see a half-replaced table. A null item leaves every column empty
    // and the model without rows.
    beginResetModel();
    m_names = item ? item->smartAttributeNames() : QStringList();
    m_currentValues = item ? item->smartCurrentValues() : QList<int>();
    m_ids = item ? item->smartIDs() : QList<int>();
    m_rawValues0 = item ? item->smartRAWValues0() : QList<int>();
    m_rawValues1 = item ? item->smartRAWValues1() : QList<int>();
    m_statusFlags = item ? item->smartStatusFlags() : QList<int>();
    m_thresholdValues = item ? item->smartThresholdValues() : QList<int>();
    m_worstValues = item ? item->smartWorstValues() : QList<int>();
    endResetModel();
    // Comes after the reset is complete, so a handler already finds the new rows.
    emit smartSourceChanged();
}

int PDSMARTListProxyModel::rowCount(const QModelIndex& parent) const
{
    // List rows have no children, so a valid parent yields zero, as Qt expects of flat models.
    if (parent.isValid()) {
        return 0;
    }
    // The names set the expected length. With 20 names and 19 thresholds the result is 0, not 19,
    // because the entries could no longer be matched to each other.
    const int rows = m_names.size();
    for (const QList<int>* list :
         {&m_currentValues, &m_ids, &m_rawValues0, &m_rawValues1, &m_statusFlags, &m_thresholdValues, &m_worstValues}) {
        if (list->size() != rows) {
            // A table whose columns disagree cannot be shown row by row.
            return 0;
        }
    }
    return rows;
}

// Covers the integer columns only; the names have another type and are handled in data() itself.
// Null marks an unknown role.
const QList<int>* PDSMARTListProxyModel::column(int role) const
{
    switch (role) {
    case SmartCurrentValueRole:
        return &m_currentValues;
    case SmartIDRole:
        return &m_ids;
    case SmartRAWValue0Role:
        return &m_rawValues0;
    case SmartRAWValue1Role:
        return &m_rawValues1;
    case SmartStatusFlagRole:
        return &m_statusFlags;
    case SmartThresholdValueRole:
        return &m_thresholdValues;
    case SmartWorstValueRole:
        return &m_worstValues;
    default:
        return nullptr;
    }
}

QVariant PDSMARTListProxyModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    // This one test guards every column access below, since rowCount() is above zero only when all
    // lists have that length. An invalid index has row -1 and ends here too.
    if (row < 0 || row >= rowCount()) {
        qCritical().nospace() << "SMART row not in range: " << row;
        return QVariant();
    }
    if (role == SmartAttributeNameRole) {
        return m_names.at(row);
    }
    if (const QList<int>* values = column(role)) {
        return values->at(row);
    }
    qCritical().nospace() << "unknown role: " << role;
    return QVariant();
}

QHash<int, QByteArray> PDSMARTListProxyModel::roleNames() const
{
    // These names are what QML delegates bind to, so renaming one breaks its users without a
    // compile error. A new role needs an entry here and a case in column().
    return {{SmartAttributeNameRole, "smartAttributeName"},
            {SmartCurrentValueRole, "smartCurrentValue"},
            {SmartIDRole, "smartID"},
            {SmartRAWValue0Role, "smartRAWValue0"},
            {SmartRAWValue1Role, "smartRAWValue1"},
            {SmartStatusFlagRole, "smartStatusFlag"},
            {SmartThresholdValueRole, "smartThresholdValue"},
            {SmartWorstValueRole, "smartWorstValue"}};
}

} // namespace ProxyModels
