/*
 * Plain in-memory QObject types whose state a test writes and QML reads back through properties,
 * model roles and invokable calls. The list model keeps its rows as maps and derives its roles
 * from them, and the job model builds on it with a call log and status counters that are set apart
 * from the rows. Changes made through the invokable methods emit the matching signals, so bindings
 * and views follow without polling. The icon reader stands apart: it decodes a picture itself and
 * counts its pixels.
 */
#pragma once
// Stand-ins for the list models and the event poller that the storage drawings and the job list
// read: rows a test sets in one call, counters it writes, and a log of the controls called.

#include <QAbstractListModel>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cstdlib>

class TestListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int fetchCount MEMBER m_fetchCount NOTIFY fetchCountChanged)

public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The list is flat, so a valid parent, which would be one of the rows, has no children.
        return parent.isValid() ? 0 : m_rows.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Roles are numbered from Qt::UserRole + 1, so a built-in role such as Qt::DisplayRole
        // gives an invalid value here.
        if (!index.isValid() || index.row() >= m_rows.size() || !m_roles.contains(role))
            return {};
        // The role number leads to a name and the name to the map entry; a row without that key
        // gives an invalid QVariant.
        return m_rows.at(index.row()).value(QString::fromUtf8(m_roles.value(role)));
    }
    QHash<int, QByteArray> roleNames() const override { return m_roles; }
    int count() const { return m_rows.size(); }

    // Replaces every row; the roles are the keys of the first row.
    Q_INVOKABLE void setRows(const QVariantList& rows)
    {
        // Rows and roles both change inside one reset, because role names may not change under an
        // attached view otherwise.
        beginResetModel();
        m_rows.clear();
        m_roles.clear();
        for (const QVariant& row : rows)
            m_rows.append(row.toMap());
        if (!m_rows.isEmpty()) {
            // QMap returns its keys sorted, so numbering follows the alphabet: a first row with
            // size and name gives name Qt::UserRole + 1 and size Qt::UserRole + 2. An empty list
            // leaves no roles.
            int role = Qt::UserRole + 1;
            for (const QString& key : m_rows.first().keys())
                m_roles.insert(role++, key.toUtf8());
        }
        endResetModel();
        emit countChanged();
    }
    Q_INVOKABLE QVariantMap get(int row) const
    {
        return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QVariantMap();
    }
    Q_INVOKABLE void setProperty(int row, const QString& name, const QVariant& value)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        // A name that is not a key of the first row is stored too, but it shows only through
        // get(), as no role leads to it.
        m_rows[row].insert(name, value);
        // Without a role list, views treat all roles of the row as changed.
        emit dataChanged(index(row), index(row));
    }
    Q_INVOKABLE void removeRow(int row)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        // The range includes both ends, so row to row announces exactly one removal.
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }
    Q_INVOKABLE bool fetchAll()
    {
        // Only the call is counted; the rows stay as they were set.
        ++m_fetchCount;
        emit fetchCountChanged();
        return true;
    }

signals:
    void countChanged();
    void fetchCountChanged();

protected:
    QVector<QVariantMap> m_rows;
    QHash<int, QByteArray> m_roles;
    int m_fetchCount = 0;
};

class TestBackgroundTaskListModel : public TestListModel {
    Q_OBJECT
    Q_PROPERTY(int readyStatusCount MEMBER m_ready NOTIFY jobCountChanged)
    Q_PROPERTY(int runningStatusCount MEMBER m_running NOTIFY jobCountChanged)
    Q_PROPERTY(int pausedStatusCount MEMBER m_paused NOTIFY jobCountChanged)
    Q_PROPERTY(int autoPausedStatusCount MEMBER m_autoPaused NOTIFY jobCountChanged)
    Q_PROPERTY(int abortedStatusCount MEMBER m_aborted NOTIFY jobCountChanged)
    Q_PROPERTY(int failedStatusCount MEMBER m_failed NOTIFY jobCountChanged)
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)

public:
    Q_INVOKABLE bool pause(int row) { return log("pause", row); }
    Q_INVOKABLE bool resume(int row) { return log("resume", row); }
    Q_INVOKABLE bool restart(int row) { return log("restart", row); }
    Q_INVOKABLE bool abort(int row) { return log("abort", row); }
    Q_INVOKABLE bool remove(int row)
    {
        // The call is logged even for a row out of range, where removeRow() then does nothing and
        // the result is still true.
        log("remove", row);
        removeRow(row);
        return true;
    }
    Q_INVOKABLE void setCounts(int ready, int running, int paused, int autoPaused, int aborted, int failed)
    {
        m_ready = ready;
        m_running = running;
        m_paused = paused;
        m_autoPaused = autoPaused;
        m_aborted = aborted;
        m_failed = failed;
        // Emitted once after all six are stored, so no binding sees a mix of old and new counts.
        emit jobCountChanged();
    }

signals:
    void jobCountChanged();
    void callsChanged();

private:
    bool log(const char* what, int row)
    {
        // Pausing row 2 adds "pause:2"; entries stay in call order.
        m_calls << QStringLiteral("%1:%2").arg(QLatin1String(what)).arg(row);
        emit callsChanged();
        return true;
    }
    int m_ready = 0, m_running = 0, m_paused = 0, m_autoPaused = 0, m_aborted = 0, m_failed = 0;
    QStringList m_calls;
};

class TestNotificationReceiver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool eventsFound MEMBER m_eventsFound NOTIFY changed)
    Q_PROPERTY(int fetchCount MEMBER m_fetchCount NOTIFY changed)

public:
    Q_INVOKABLE bool fetchAllEvents()
    {
        ++m_fetchCount;
        emit changed();
        // The answer is whatever the test last put in eventsFound, false until then.
        return m_eventsFound;
    }

signals:
    void changed();

private:
    bool m_eventsFound = false;
    int m_fetchCount = 0;
};

// The current device is whatever a test assigns (an object with subDevice and maxPD), or null.
class TestAdapterListModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant currentItem MEMBER m_currentItem NOTIFY currentItemChanged)

signals:
    void currentItemChanged();

private:
    QVariant m_currentItem;
};

/** The pixels of an icon as the window draws it, read here: Qt's canvas keeps its drawing past its
 *  end on the software renderer. */
class IconPixels : public QObject {
    Q_OBJECT

public:
    /** [pixels drawn, of them coloured (channels more than 8 apart)] of the picture at `url` drawn
     *  `size` pixels square; [-1, -1] when it cannot be read. */
    Q_INVOKABLE QVariantList count(const QString& url, int size) const
    {
        const QUrl address(url);
        // A resource address such as qrc:/a/b.svg becomes the path :/a/b.svg, which QImageReader
        // can open.
        const QString path =
            address.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + address.path() : address.toLocalFile();
        QImageReader reader(path);
        // Must be set before read(); the picture is stretched to the square whatever its own
        // proportions.
        reader.setScaledSize(QSize(size, size));
        // ARGB32 is not premultiplied, so half-transparent pixels are compared by their real
        // colour.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return {-1, -1};
        int drawn = 0;
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                ++drawn;
                const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
                // The comparison adds 0 or 1: channels 100, 104, 109 differ by up to 9 and count,
                // while 100, 104, 108 reach only 8 and do not.
                coloured += std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}) > 8;
            }
        }
        return {drawn, coloured};
    }
};
