#pragma once
// One RAID level as the array wizards offer it: its name, the short note on how many drives it
// needs, and the level itself.

#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QString>

namespace ProxyModels {

class SimpleRAIDItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(EnumTypes::RAIDType type READ type WRITE setType NOTIFY typeChanged)

public:
    explicit SimpleRAIDItem(QObject* parent = nullptr);

    QString label() const { return m_label; }
    QString description() const { return m_description; }
    EnumTypes::RAIDType type() const { return m_type; }

    void setLabel(const QString& label);
    void setDescription(const QString& description);
    void setType(EnumTypes::RAIDType type);

signals:
    void labelChanged();
    void descriptionChanged();
    void typeChanged();

private:
    QString m_label;
    QString m_description;
    EnumTypes::RAIDType m_type = EnumTypes::RAIDType::RAID_Undefined;
};

} // namespace ProxyModels
