#pragma once
// A disk's SMART attributes as a table, one row per attribute, for the SMART status popup. It
// copies the disk's eight attribute lists when the disk is set and does not follow the disk
// afterwards: a refresh of the disk list brings new disk objects, which the popup sets again.

#include "models/PDItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace ProxyModels {

class PDSMARTListProxyModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(Models::PDItem* smartSource READ smartSource WRITE setSmartSource NOTIFY smartSourceChanged)

public:
    enum Roles {
        SmartAttributeNameRole = Qt::UserRole + 1,
        SmartCurrentValueRole,
        SmartIDRole,
        SmartRAWValue0Role,
        SmartRAWValue1Role,
        SmartStatusFlagRole,
        SmartThresholdValueRole,
        SmartWorstValueRole,
    };

    explicit PDSMARTListProxyModel(QObject* parent = nullptr);
    ~PDSMARTListProxyModel() override;

    Models::PDItem* smartSource() const;
    void setSmartSource(Models::PDItem* item);

    /** The number of attributes; 0 when the lists do not all have the same length. */
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void smartSourceChanged();

private:
    const QList<int>* column(int role) const;

    Models::PDItem* m_source = nullptr;
    QStringList m_names;
    QList<int> m_currentValues;
    QList<int> m_ids;
    QList<int> m_rawValues0;
    QList<int> m_rawValues1;
    QList<int> m_statusFlags;
    QList<int> m_thresholdValues;
    QList<int> m_worstValues;
};

} // namespace ProxyModels
