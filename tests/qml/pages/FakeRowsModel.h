#pragma once
// A list model that stands in for the program's filter and sort proxies in the interface tests:
// its rows are set by the test (per proxy kind, through FakeRows), its inputs are plain properties
// the page writes, and the calls a page makes are kept in `calls`. Like the real proxies, its roles
// are the real rows' role names (a row holding any other fails the test), and its rows map to the
// list's rows the test gives them ("sourceRow"), never to themselves.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class FakeRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)
    Q_PROPERTY(QVariant packageVDID MEMBER m_packageVDID NOTIFY inputChanged)
    Q_PROPERTY(QVariant targetDisks MEMBER m_targetDisks NOTIFY inputChanged)
    Q_PROPERTY(QVariant disks MEMBER m_disks NOTIFY inputChanged)
    Q_PROPERTY(QVariant spareDisks MEMBER m_spareDisks NOTIFY inputChanged)
    Q_PROPERTY(QString targetRole MEMBER m_targetRole NOTIFY inputChanged)
    Q_PROPERTY(QString adapterSN MEMBER m_adapterSN NOTIFY adapterSNChanged)
    Q_PROPERTY(int sortOrder MEMBER m_sortOrder NOTIFY sortChanged)
    Q_PROPERTY(QString sortRoleName MEMBER m_sortRoleName NOTIFY sortChanged)
    Q_PROPERTY(bool infoSeverityFilter MEMBER m_info NOTIFY filterChanged)
    Q_PROPERTY(bool warningSeverityFilter MEMBER m_warning NOTIFY filterChanged)
    Q_PROPERTY(bool criticalSeverityFilter MEMBER m_critical NOTIFY filterChanged)
    Q_PROPERTY(int lastNthCount MEMBER m_lastNthCount NOTIFY inputChanged)
    Q_PROPERTY(QObject* smartSource MEMBER m_smartSource NOTIFY smartSourceChanged)
    Q_PROPERTY(QObject* sourceModel MEMBER m_sourceModel NOTIFY sourceModelChanged)
public:
    explicit FakeRowsModel(const QString& kind, QObject* parent = nullptr);
    ~FakeRowsModel() override;

    QString kind() const { return m_kind; }
    int count() const { return m_rows.size(); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(const QVariantList& rows);

    Q_INVOKABLE int mapToSource(int row) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE bool remove(int row);
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void sortByEventSource();
    Q_INVOKABLE void sortByEventDate();
    Q_INVOKABLE bool downloadLog(const QUrl& url);
    Q_INVOKABLE void updateElapsedTime();

signals:
    void countChanged();
    void callsChanged();
    void inputChanged();
    void adapterSNChanged();
    void sortChanged();
    void filterChanged();
    void smartSourceChanged();
    void sourceModelChanged();

private:
    void record(const QString& call);

    QString m_kind;
    QHash<int, QByteArray> m_roles;
    QVariantList m_rows;
    QStringList m_calls;
    QVariant m_packageVDID = -1;
    QVariant m_targetDisks;
    QVariant m_disks;
    QVariant m_spareDisks;
    QString m_targetRole;
    QString m_adapterSN;
    int m_sortOrder = Qt::DescendingOrder;
    QString m_sortRoleName = QStringLiteral("dateTime");
    bool m_info = true;
    bool m_warning = true;
    bool m_critical = true;
    int m_lastNthCount = 10;
    QObject* m_smartSource = nullptr;
    QObject* m_sourceModel = nullptr;
};

// The rows of every kind of fake proxy, shared by all its instances; QML singleton "FakeRows".
class FakeRows : public QObject {
    Q_OBJECT
public:
    static FakeRows* instance();
    Q_INVOKABLE void setRows(const QString& kind, const QVariantList& rows);
    Q_INVOKABLE QVariantList rows(const QString& kind) const { return m_rows.value(kind); }
    // The newest live instance of a kind, or null.
    Q_INVOKABLE QObject* last(const QString& kind) const;
    Q_INVOKABLE void reset();

    void attach(FakeRowsModel* model) { m_models.append(model); }
    void detach(FakeRowsModel* model) { m_models.removeAll(model); }

private:
    QHash<QString, QVariantList> m_rows;
    QList<FakeRowsModel*> m_models;
};

#define TW_FAKE_PROXY(Name)                                                                                            \
    class Name : public FakeRowsModel {                                                                                \
    public:                                                                                                            \
        explicit Name(QObject* parent = nullptr) : FakeRowsModel(QStringLiteral(#Name), parent) {}                     \
    };

TW_FAKE_PROXY(ArrayTemplatePDFilterProxyModel)
TW_FAKE_PROXY(AssignedOnlyPDFilterProxyModel)
TW_FAKE_PROXY(DedicatedSpareFreeFilterProxyModel)
TW_FAKE_PROXY(GlobalSpareProxyModel)
TW_FAKE_PROXY(AvailablePackageVDTargetFilter)
TW_FAKE_PROXY(EventSortingProxyModel)
TW_FAKE_PROXY(EventLastNthProxyModel)
TW_FAKE_PROXY(PDSMARTListProxyModel)
