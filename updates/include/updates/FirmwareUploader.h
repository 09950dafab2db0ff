#pragma once
// Flashes a RAID controller firmware image into the current device through the bridge. Once the
// device has accepted the upload, the bridge's upload flag is raised, so every other device
// request is refused while the controller is being flashed; the progress record is polled once a
// second and the flag is lowered when the upload ends, whichever way it ends.

#include <QObject>
#include <QString>

#include <memory>

class ClockTimer;

class FirmwareUploader : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool started READ isStarted NOTIFY stateChanged)
    Q_PROPERTY(bool inProgress READ isInProgress NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ isFinished NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(int percentage READ percentage NOTIFY percentageChanged)

public:
    enum State { NotStarted = 0, Started = 1, InProgress = 2, FinishedOK = 3, FinishedError = 4 };
    Q_ENUM(State)

    static constexpr int kPollIntervalMs = 1000;

    explicit FirmwareUploader(QObject* parent = nullptr);
    ~FirmwareUploader() override;

    bool isStarted() const { return m_state == Started; }
    bool isInProgress() const { return m_state == InProgress; }
    bool isFinished() const { return m_state == FinishedOK || m_state == FinishedError; }
    bool hasError() const { return m_state == FinishedError; }
    int percentage() const { return m_percentage; }

public slots:
    /** Starts uploading the image at the path; true when the device accepted it. Refused (false,
     *  nothing changes) while an upload runs: the device is still being flashed. */
    bool upload(const QString& absoluteFilePath);
    /** One look at the progress record; does nothing unless an upload is in progress. */
    void updateProgress();

signals:
    void stateChanged();
    void percentageChanged(int percentage);

private:
    // The tests' own way to the poll timer, which they fire on the process clock.
    friend class FirmwareUploaderSeam;

    void setState(State state);
    void finish(State state);
    void stopTimer();

    State m_state = NotStarted;
    int m_percentage = 0;
    std::unique_ptr<ClockTimer> m_uploadProgressTimer;
};
