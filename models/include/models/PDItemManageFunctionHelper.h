#pragma once
// Which actions the interface offers for one disk right now: add it to an array, run a disk check,
// free it from or make it a spare; and, when a disk check cannot run, a short and a specific text
// saying why. Recomputed from the disk list and the array list whenever either changes.

#include <QObject>
#include <QString>

#include <memory>

namespace Helpers {

class PDItemManageFunctionHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pdID READ pdID WRITE setPDID NOTIFY pdIDChanged)
    Q_PROPERTY(bool canRunMigration READ canRunMigration NOTIFY statusChanged)
    Q_PROPERTY(bool canRunMediaPatrol READ canRunMediaPatrol NOTIFY statusChanged)
    Q_PROPERTY(bool canRunFreePD READ canRunFreePD NOTIFY statusChanged)
    Q_PROPERTY(bool canRunSparePD READ canRunSparePD NOTIFY statusChanged)
    Q_PROPERTY(
        QString mediaPatrolGeneralProhibitionString READ mediaPatrolGeneralProhibitionString NOTIFY statusChanged)
    Q_PROPERTY(
        QString mediaPatrolExtendedProhibitionString READ mediaPatrolExtendedProhibitionString NOTIFY statusChanged)

public:
    explicit PDItemManageFunctionHelper(QObject* parent = nullptr);
    ~PDItemManageFunctionHelper() override;

    int pdID() const;
    /** -1 means no disk; the flags and texts then keep their values, so nothing flickers while
     *  the lists are fetched again. */
    void setPDID(int id);

    bool canRunMigration() const;
    bool canRunMediaPatrol() const;
    bool canRunFreePD() const;
    bool canRunSparePD() const;
    QString mediaPatrolGeneralProhibitionString() const;
    QString mediaPatrolExtendedProhibitionString() const;

signals:
    void pdIDChanged();
    void statusChanged();

public slots:
    void updateStatus();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Helpers
