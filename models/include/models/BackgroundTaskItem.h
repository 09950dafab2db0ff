#pragma once
// One background activity of the selected device as the task list shows it: an array activity
// (rebuild, check, initialisation, migration) or a disk media patrol, read from the array or disk
// record itself. The task list adds two marks: final (an event told the outcome) and lost (the
// array or disk has gone).

#include <bridgeclient/records/AbstractBridgeData.h>
#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class BackgroundTaskItemPrivate;
struct BackgroundTaskFields;

class BackgroundTaskItem : public QObject, public AbstractBridgeData {
    Q_OBJECT
    Q_INTERFACES(Models::AbstractBridgeData)
    Q_PROPERTY(EnumTypes::VDBGAType vdBGAType READ vdBGAType WRITE setVDBGAType NOTIFY featureChanged)
    Q_PROPERTY(bool vdTaskType READ isVDTaskType WRITE setVDTaskType NOTIFY featureChanged)
    Q_PROPERTY(EnumTypes::PDBGAType pdBGAType READ pdBGAType WRITE setPDBGAType NOTIFY featureChanged)
    Q_PROPERTY(bool pdTaskType READ isPDTaskType WRITE setPDTaskType NOTIFY featureChanged)
    Q_PROPERTY(QString description READ description NOTIFY featureChanged)
    Q_PROPERTY(int deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(int percentage READ percentage WRITE setPercentage NOTIFY percentageChanged)
    Q_PROPERTY(EnumTypes::BGAStatusType status READ status WRITE setStatus NOTIFY featureChanged)
    Q_PROPERTY(bool supportBGAControl READ supportBGAControl WRITE setSupportBGAControl NOTIFY supportBGAControlChanged)
    Q_PROPERTY(bool supportBGAPercentage READ supportBGAPercentage WRITE setSupportBGAPercentage NOTIFY
                   supportBGAPercentageChanged)
    Q_PROPERTY(bool supportAbort READ supportAbort NOTIFY featureChanged)
    Q_PROPERTY(bool supportRetry READ supportRetry NOTIFY featureChanged)
    Q_PROPERTY(bool aborted READ isAborted NOTIFY featureChanged)
    Q_PROPERTY(bool autoPaused READ isAutoPaused NOTIFY featureChanged)
    Q_PROPERTY(bool failed READ isFailed NOTIFY featureChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY featureChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY featureChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY featureChanged)

public:
    using Ptr = std::shared_ptr<BackgroundTaskItem>;

    explicit BackgroundTaskItem(QObject* parent = nullptr);
    BackgroundTaskItem(std::unique_ptr<BackgroundTaskItemPrivate>&& d, QObject* parent);
    ~BackgroundTaskItem() override;

    /** A field-by-field copy (marks and text included) with the source's parent; null for null. */
    static BackgroundTaskItem* clone(const BackgroundTaskItem* other);
    static Ptr clone(const Ptr& other);

    bool isVDTaskType() const;
    EnumTypes::VDBGAType vdBGAType() const;
    bool isPDTaskType() const;
    EnumTypes::PDBGAType pdBGAType() const;
    int deviceID() const;
    EnumTypes::BGAStatusType status() const;
    int percentage() const;
    /** "<activity> [<array name>]" or "<activity> [HDD <number>]"; empty for neither kind. */
    QString description() const;
    bool supportBGAControl() const;
    bool supportBGAPercentage() const;
    bool supportAbort() const;
    bool supportRetry() const;
    bool isReady() const;
    bool isRunning() const;
    bool isAutoPaused() const;
    bool isAborted() const;
    bool isPaused() const;
    bool isFailed() const;
    bool isMarkedAsFinal() const;
    bool isMarkedAsLost() const;

    void setVDTaskType(bool value);
    void setPDTaskType(bool value);
    void setVDBGAType(EnumTypes::VDBGAType value);
    void setPDBGAType(EnumTypes::PDBGAType value);
    /** Ready always shows 100 %: the percentage signal comes before featureChanged. */
    void setStatus(EnumTypes::BGAStatusType value);
    void setDeviceID(int value);
    void setPercentage(int value);
    /** Emits also when the value is unchanged. */
    void setSupportBGAControl(bool value);
    void setSupportBGAPercentage(bool value);
    void setMarkedAsFinal(bool value);
    void setMarkedAsLost(bool value);

signals:
    void deviceIDChanged();
    void featureChanged();
    void percentageChanged();
    void supportBGAControlChanged();
    void supportBGAPercentageChanged();

private:
    friend class BackgroundTaskItemPrivate;
    // The task list makes its candidates from the fields the storage lists' records already hold,
    // and keeps a candidate that still shows them, instead of decoding every record's text again.
    friend class BackgroundTaskListModel;

    /** The item a decoded record with these fields gives, without a parent. */
    static Ptr fromFields(const BackgroundTaskFields& fields);
    /** Whether the item is still what fromFields() made of these fields: no event, pause or loss
     *  has changed or marked it since. */
    bool showsFields(const BackgroundTaskFields& fields) const;

    BackgroundTaskItemPrivate* d_func() const;
};

} // namespace Models

Q_DECLARE_METATYPE(Models::BackgroundTaskItem::Ptr)
