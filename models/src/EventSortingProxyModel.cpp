/*
 * Filters and sorts an event log for one adapter serial number and exports what the view shows.
 * Setting the source model starts the first sort, by date with the newest on top; later sortBy()
 * calls change the role or the direction. filterAcceptsRow() combines the serial number with three
 * severity flags, whose setters refilter after a change. When the source is an EventListModel,
 * filtering and date sorting read its records directly, while another model goes through role
 * lookups. downloadLog() writes the rows in view order, so filter and sort both shape the exported
 * file.
 */
#include "models/EventSortingProxyModel.h"

#include "models/EventListModel.h"

#include <bridgeclient/DeviceText.h>

#include "VariantCompare.h"

#include <QLocale>
#include <QSaveFile>
#include <QtDebug>

namespace ProxyModels {

// An event's place in the view depends on its own fields alone: Qt's proxy files new and removed
// events one by one, which is what an append to a long log must cost.
EventSortingProxyModel::EventSortingProxyModel(QObject* parent)
    : AbstractSortFilterProxyModel(SourceChanges::FollowRows, parent)
{
}

EventSortingProxyModel::~EventSortingProxyModel() = default;

Models::EventListModel* EventSortingProxyModel::eventList() const
{
    return qobject_cast<Models::EventListModel*>(sourceModel());
}

void EventSortingProxyModel::setSourceModel(QAbstractItemModel* model)
{
    AbstractSortFilterProxyModel::setSourceModel(model);
    if (!model) {
        return;
    }
    // The base class already holds the model here, as eventList() looks at sourceModel(). A model
    // of another type stays attached: it is reported and not sorted here, and filtering falls back
    // to roles.
    if (!eventList()) {
        qCritical() << "Can't validate source model" << model
                    << "for EventSortingProxyModel, because EventListModel expected!";
        return;
    }
    sortByEventDate();
}

QString EventSortingProxyModel::sortRoleName() const
{
    return QString::fromUtf8(roleNames().value(sortRole()));
}

void EventSortingProxyModel::setSortRoleName(const QString& name)
{
    // Naming the current role again changes nothing, whereas sortBy() with the same role would
    // flip the direction.
    if (name == sortRoleName()) {
        return;
    }
    sortBy(roleForName(name));
}

void EventSortingProxyModel::sortBy(int role)
{
    const int current = sortRole();
    Qt::SortOrder order = sortOrder();
    // Qt's sort role starts as DisplayRole, which is 0, so 0 here means no sort has been chosen
    // yet. From there, dateTime gives descending, dateTime again gives ascending, and a switch to
    // source keeps ascending.
    if (current == 0) {
        order = Qt::DescendingOrder; // the first sort shows the newest first
    } else if (role == current) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    setSortRole(role);
    sort(0, order);
    emit sortRoleNameChanged();
    emit sortOrderChanged();
}

void EventSortingProxyModel::sortByEventSource()
{
    if (eventList()) {
        sortBy(roleForName(QLatin1String("source")));
    }
}

void EventSortingProxyModel::sortByEventDate()
{
    if (eventList()) {
        sortBy(roleForName(QLatin1String("dateTime")));
    }
}

// Common path of the three severity setters. The field is written first because both the signal's
// handlers and filterAcceptsRow() read it; the filter runs again last, so a handler called
// directly still sees the old rows.
void EventSortingProxyModel::setFilterFlag(bool& field, bool value, void (EventSortingProxyModel::*changed)())
{
    if (field == value) {
        return;
    }
    field = value;
    emit(this->*changed)();
    invalidateFilter();
}

bool EventSortingProxyModel::infoSeverityFilter() const
{
    return m_infoSeverityFilter;
}

void EventSortingProxyModel::setInfoSeverityFilter(bool value)
{
    setFilterFlag(m_infoSeverityFilter, value, &EventSortingProxyModel::infoSeverityFilterChanged);
}

bool EventSortingProxyModel::warningSeverityFilter() const
{
    return m_warningSeverityFilter;
}

void EventSortingProxyModel::setWarningSeverityFilter(bool value)
{
    setFilterFlag(m_warningSeverityFilter, value, &EventSortingProxyModel::warningSeverityFilterChanged);
}

bool EventSortingProxyModel::criticalSeverityFilter() const
{
    return m_criticalSeverityFilter;
}

void EventSortingProxyModel::setCriticalSeverityFilter(bool value)
{
    setFilterFlag(m_criticalSeverityFilter, value, &EventSortingProxyModel::criticalSeverityFilterChanged);
}

QString EventSortingProxyModel::adapterSN() const
{
    return m_adapterSN;
}

void EventSortingProxyModel::setAdapterSN(const QString& value)
{
    if (m_adapterSN == value) {
        return;
    }
    m_adapterSN = value;
    emit adapterSNChanged();
    invalidateFilter();
}

bool EventSortingProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel() ? sourceModel()->index(sourceRow, 0, sourceParent) : QModelIndex();
    // This check guards the direct access below: at() needs a row that exists in the record list.
    if (!index.isValid()) {
        return false;
    }
    int severity = 0;
    const Models::EventListModel* events = eventList();
    if (events) {
        // The log's own records: read directly, as every row is filtered again on each new event.
        const Models::EventRecord& item = events->data().at(sourceRow);
        if (item.adapterSN != m_adapterSN) {
            return false;
        }
        severity = static_cast<int>(item.evtSeverity);
    } else {
        const int serialRole = roleForName(QLatin1String("adapterSN"));
        if (serialRole < 0) {
            qWarning() << "Missing filtering role: adapterSN";
            return false;
        }
        if (index.data(serialRole).toString() != m_adapterSN) {
            return false;
        }
        const int severityRole = roleForName(QLatin1String("evtSeverity"));
        if (severityRole < 0) {
            qWarning() << "Missing filtering role: evtSeverity";
            return false;
        }
        severity = static_cast<int>(index.data(severityRole).value<EnumTypes::EvtSeverityType>());
    }
    // Severities are compared as ordered numbers: everything up to Info follows the info flag,
    // Warning has its own, and what remains up to Fatal shares the critical flag. A value above
    // Fatal is hidden whatever the flags say.
    if (severity <= static_cast<int>(EnumTypes::EvtSeverityType::EvtSeverity_Info)) {
        return m_infoSeverityFilter;
    }
    if (severity == static_cast<int>(EnumTypes::EvtSeverityType::EvtSeverity_Warning)) {
        return m_warningSeverityFilter;
    }
    if (severity <= static_cast<int>(EnumTypes::EvtSeverityType::EvtSeverity_Fatal)) {
        return m_criticalSeverityFilter;
    }
    return false;
}

int EventSortingProxyModel::dateTimeRole() const
{
    // lessThan() needs this role for each comparison of events, so the name lookup is repeated
    // only when roleNamesGeneration() has moved on since the cached answer.
    if (m_dateTimeRoleGeneration != roleNamesGeneration()) {
        m_dateTimeRole = roleForName(QLatin1String("dateTime"));
        m_dateTimeRoleGeneration = roleNamesGeneration();
    }
    return m_dateTimeRole;
}

bool EventSortingProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Sorting by date compares the items' time stamps: the same order as their local date-times
    // (both whole seconds), without converting two time stamps to local time per comparison.
    const Models::EventListModel* events = eventList();
    // Both indexes belong to the source, so their rows address the records directly. Equal time
    // stamps fall back to id, then severity, which keeps events of the same second in a fixed
    // order: stamps 100 and 100 with ids 7 and 8 put 7 first when ascending.
    if (events && sortRole() == dateTimeRole()) {
        const Models::EventRecord& a = events->data().at(left.row());
        const Models::EventRecord& b = events->data().at(right.row());
        if (a.timeStamp != b.timeStamp) {
            return a.timeStamp < b.timeStamp;
        }
        if (a.id != b.id) {
            return a.id < b.id;
        }
        return static_cast<int>(a.evtSeverity) < static_cast<int>(b.evtSeverity);
    }
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // Values of different types count as equal, because neither is reported as less than the
    // other.
    if (a.userType() != b.userType()) {
        return false;
    }
    // Only the sign matters: negative puts left first, and zero passes the decision on to id and
    // then severity, as in the direct path.
    int order = Models::compareVariants(a, b);
    if (order == 0) {
        const int id = roleForName(QLatin1String("id"));
        order = Models::compareVariants(left.data(id), right.data(id));
    }
    if (order == 0) {
        const int severity = roleForName(QLatin1String("evtSeverity"));
        order = Models::compareVariants(left.data(severity), right.data(severity));
    }
    return order < 0;
}

bool EventSortingProxyModel::removeRows(int row, int count, const QModelIndex&)
{
    if (!sourceModel()) {
        return false;
    }
    return sourceModel()->removeRows(mapToSource(row), count);
}

bool EventSortingProxyModel::remove(int row, int count)
{
    return removeRows(row, count);
}

bool EventSortingProxyModel::remove(int row)
{
    return remove(row, 1);
}

void EventSortingProxyModel::clearAll()
{
    if (Models::EventListModel* events = eventList()) {
        events->clearAll(m_adapterSN);
        events->clearAll(QString());
    }
}

bool EventSortingProxyModel::downloadLog(const QUrl& url)
{
    // toLocalFile() is empty for a URL that is not a local file, and the other overload refuses an
    // empty path.
    return downloadLog(url.toLocalFile());
}

bool EventSortingProxyModel::downloadLog(const QString& absoluteFilePath)
{
    if (absoluteFilePath.isEmpty()) {
        qWarning() << "Save file path is empty.";
        return false;
    }
    // Everything that can refuse the export is settled before the file is touched, and the file is
    // replaced only once the export is whole: a refused export leaves an existing file as it was.
    const int dateRole = roleForName(QLatin1String("dateTime"));
    if (dateRole < 0) {
        qWarning() << "Missing sorting role: dateTime";
        return false;
    }
    const int textRole = roleForName(QLatin1String("description"));
    if (textRole < 0) {
        qWarning() << "Missing sorting role: description";
        return false;
    }
    // A default-constructed QLocale is the application's current default, so dates follow the
    // locale given to QLocale::setDefault().
    const QLocale locale;
    QString format;
    if (locale.name() == QLatin1String("zh_CN") || locale.name() == QLatin1String("zh_TW")) {
        format = QString::fromUtf8("yyyy年MM月dd日 aph点m分");
    } else if (locale.name() == QLatin1String("ja_JP")) {
        format = QString::fromUtf8("yyyy年MM月dd日 aph時m分");
    } else {
        format = QStringLiteral("d MMMM yyyy %1").arg(locale.timeFormat(QLocale::ShortFormat));
    }
    QStringList lines;
    // rowCount() and index() are the proxy's own, so only accepted rows are written. With no rows
    // the export is an empty file, and it is still committed.
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex shown = index(row, 0);
        // One line per event, whatever a text held.
        lines << locale.toString(shown.data(dateRole).toDateTime(), format) + QStringLiteral(",\t") +
                     Models::DeviceText::clean(shown.data(textRole).toString());
    }
    QSaveFile file(absoluteFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "Couldn't open save file.";
        return false;
    }
    // Lines are joined, so the last one has no line break after it. A write error needs no check
    // here, because commit() then returns false.
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    // A file not written whole is no export: the one that was there stays.
    return file.commit();
}

} // namespace ProxyModels
