#pragma once
// The program's telemetry front: the user's consent in two settings keys, shown to QML, and the
// door through which the usage records of the models and the update helper reach the telemetry
// library. Records pass as the consent allows; a change of consent after the question was
// answered is recorded itself.

#include "telemetry/ActionData.h"
#include "telemetrymanager/StorageDatabaseWriter.h"

#include <models/AdapterItem.h>

#include <QObject>

#include <memory>
#include <vector>

class QSettings;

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
    /** Sets the telemetry library up and follows the adapter the aggregator (may be null) holds. */
    explicit Manager(const ProxyModels::CurrentItemsAggregator* aggregator, QObject* parent = nullptr);
    ~Manager() override;

    /** Start-up: writes false for both consent keys when they are absent. */
    static void init();

    bool telemetryEnabled() const;
    void setTelemetryEnabled(bool value);
    bool telemetryWizardAccepted() const;
    void setTelemetryWizardAccepted(bool value);

public slots:
    /** True when a payload was handed to the telemetry library; false for no record. */
    bool addAction(const Telemetry::ActionData::Ptr& data);
    /** The same for a batch, sent as one message; false for an empty batch. */
    bool addAction(const std::vector<Telemetry::ActionData::Ptr>& data);
    /** Before the program quits: lets the library post what it stores, waiting about 10 s at
     *  most. */
    void waitForSendPayloads();

signals:
    void telemetryEnabledChanged();
    void telemetryWizardAcceptedChanged();

private slots:
    void onCurrentAdapterItemChanged(Models::AdapterItem::Ptr item);
    void onAggregatorDestroyed();

private:
    void follow(const ProxyModels::CurrentItemsAggregator* aggregator);

    StorageDatabaseWriter m_writer;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace Telemetry
