#pragma once
// One scheduled background job of a device as the interface shows it: the schedule record plus
// the name of the array it runs on, with its frequency and job as words and its start as a date
// and time.

#include <bridgeclient/records/ScheduleBridgeData.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <memory>

namespace Models {

class ScheduleItemPrivate;

class ScheduleItem : public ScheduleBridgeData {
    Q_OBJECT
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString frequency READ frequency NOTIFY frequencyChanged)
    Q_PROPERTY(QString jobName READ jobName NOTIFY jobNameChanged)
    Q_PROPERTY(QDate settingDate READ settingDate NOTIFY settingDateChanged)
    Q_PROPERTY(QTime settingTime READ settingTime NOTIFY settingTimeChanged)
    Q_PROPERTY(QDateTime startDateTime READ startDateTime NOTIFY startDateTimeChanged)

public:
    using Ptr = std::shared_ptr<ScheduleItem>;

    explicit ScheduleItem(QObject* parent = nullptr);
    ~ScheduleItem() override;

    /** An independent copy with the source's parent; null for a null source. */
    static ScheduleItem* clone(const ScheduleItem* other);
    static Ptr clone(const Ptr& other);

    /** The name of the array the job runs on, or "---". */
    QString target() const;
    void setTarget(const QString& value);
    QString frequency() const;
    QString jobName() const;
    QDate settingDate() const;
    QTime settingTime() const;
    /** Local time. */
    QDateTime startDateTime() const;

signals:
    void targetChanged();
    void frequencyChanged();
    void jobNameChanged();
    void settingDateChanged();
    void settingTimeChanged();
    void startDateTimeChanged();

private:
    explicit ScheduleItem(std::unique_ptr<ScheduleItemPrivate> d, QObject* parent);
    void relayChanges();
    ScheduleItemPrivate* d_func() const;
};

} // namespace Models
