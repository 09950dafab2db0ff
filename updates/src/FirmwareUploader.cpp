/*
 * Hands a firmware image's path to the bridge, then polls the bridge until the flash reaches 100
 * percent or reports an error. An accepted upload() starts a repeating timer whose ticks run
 * updateProgress(), and finish() lowers the bridge's in-progress flag, stops the timer and sets
 * the end state. m_state ties them together: InProgress blocks a second upload() and is the one
 * state in which a tick is acted on.
 */
#include "updates/FirmwareUploader.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/Upload.h>
#include <bridgeclient/records/UpdateProcessBridgeData.h>
#include <mail/ClockTimer.h>


FirmwareUploader::FirmwareUploader(QObject* parent) : QObject(parent) {}

FirmwareUploader::~FirmwareUploader()
{
    stopTimer();
}

bool FirmwareUploader::upload(const QString& absoluteFilePath)
{
    // A second Upload would be refused by the bridge, and lowering the flag then would let
    // other requests reach a controller that is still being flashed.
    if (m_state == InProgress)
        return false;
    stopTimer();
    setState(Started);
    m_percentage = 0;
    emit percentageChanged(0);

    Commands::Upload command;
    command.setAddress(absoluteFilePath);
    Bridge::sendCommand(&command);
    if (command.answer() != EnumTypes::ErrorType::Error_NoError) {
        Bridge::setFirmwareUploadInProgress(false);
        setState(FinishedError);
        return false;
    }
    // Raised only once the bridge has accepted the command; finish() lowers it again.
    Bridge::setFirmwareUploadInProgress(true);
    setState(InProgress);
    m_uploadProgressTimer = std::make_unique<ClockTimer>();
    m_uploadProgressTimer->setSingleShot(false);
    m_uploadProgressTimer->setInterval(kPollIntervalMs);
    connect(m_uploadProgressTimer.get(), &ClockTimer::timeout, this, &FirmwareUploader::updateProgress,
            Qt::QueuedConnection);
    m_uploadProgressTimer->start();
    return true;
}

void FirmwareUploader::updateProgress()
{
    // The connection is queued, so a tick posted before finish() stopped the timer can still
    // arrive afterwards; it must not end the run a second time.
    if (m_state != InProgress)
        return;
    Models::UpdateProcessBridgeData record;
    if (!record.parseXMLContent(Bridge::getSingleInfo(Bridge::SingleInfo_UpdateProcess, 0))) {
        finish(FinishedError);
        return;
    }
    m_percentage = record.percentage();
    emit percentageChanged(m_percentage);
    // An error ends the run at whatever percentage it comes: 40 with an error and 100 with an
    // error both give FinishedError, while 40 without one waits for the next tick.
    const bool failed = record.lastRet() != EnumTypes::ErrorType::Error_NoError;
    if (m_percentage == 100 || failed)
        finish(failed ? FinishedError : FinishedOK);
}

void FirmwareUploader::setState(State state)
{
    m_state = state;
    emit stateChanged();
}

void FirmwareUploader::finish(State state)
{
    Bridge::setFirmwareUploadInProgress(false);
    stopTimer();
    setState(state);
}

void FirmwareUploader::stopTimer()
{
    if (!m_uploadProgressTimer)
        return;
    m_uploadProgressTimer->disconnect(this);
    m_uploadProgressTimer->stop();
}
