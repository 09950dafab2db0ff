#pragma once
// The program's telemetry front: the consent settings and the door through which usage records
// reach the telemetry store. Until that store exists, records are counted and dropped; nothing is
// kept or sent.

#include "telemetry/ActionData.h"

#include <QObject>

#include <memory>
#include <vector>

namespace ProxyModels {
class CurrentItemsAggregator;
}

namespace Telemetry {

class Manager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool telemetryEnabled READ telemetryEnabled WRITE setTelemetryEnabled NOTIFY telemetryEnabledChanged)
    Q_PROPERTY(bool telemetryWizardAccepted READ telemetryWizardAccepted WRITE setTelemetryWizardAccepted NOTIFY
                   telemetryWizardAcceptedChanged)

public:
    using Record = std::unique_ptr<ActionData>;

    explicit Manager(ProxyModels::CurrentItemsAggregator* currentItems, QObject* parent = nullptr);

    /** Start-up: writes false for both consent keys when they are absent. */
    static void init();

    bool telemetryEnabled() const;
    void setTelemetryEnabled(bool value);
    bool telemetryWizardAccepted() const;
    void setTelemetryWizardAccepted(bool value);

    /** Records handed over so far (the store that will keep them is not there yet). */
    int recordsHandedOver() const { return m_recordsHandedOver; }

public slots:
    /** Hands a record to the store with the current consent; false for an empty record. */
    bool addAction(Record& record);
    /** The same for a batch; an empty batch is ignored (false). */
    bool addAction(std::vector<Record>& records);
    /** Flushes the store before the program quits. */
    void waitForSendPayloads();

signals:
    void telemetryEnabledChanged();
    void telemetryWizardAcceptedChanged();

private:
    ProxyModels::CurrentItemsAggregator* m_currentItems;
    int m_recordsHandedOver = 0;
};

} // namespace Telemetry
