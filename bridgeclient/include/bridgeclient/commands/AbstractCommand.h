#pragma once
// Base of the request objects that change something on the current device. A command renders
// itself as one bridge XML request element and reports the device's answer through its signals;
// Bridge::sendCommand drives one send: reportStarted(), toXML(), setAnswer(code), reportFinished().

#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QString>

#include <memory>

namespace Commands {

class AbstractCommandPrivate;

class AbstractCommand : public QObject {
    Q_OBJECT
    Q_PROPERTY(EnumTypes::ErrorType answer READ answer NOTIFY answerChanged)

public:
    ~AbstractCommand() override;

    /** Emits success() for 0 and error(code) otherwise; then, if the code differs from the stored
     *  one, stores it and emits answerChanged(code). */
    void setAnswer(EnumTypes::ErrorType answer);
    /** The last outcome; -1 before the first send. */
    EnumTypes::ErrorType answer() const;
    /** The request text; empty (with a critical log line) when a needed field is not set. */
    QString toXML() const;
    void reportStarted();
    void reportFinished();

signals:
    void started();
    void success();
    void error(EnumTypes::ErrorType error);
    void finished();
    void answerChanged(EnumTypes::ErrorType answer);

protected:
    /** Takes the private part over and points it back at this command. */
    AbstractCommand(std::unique_ptr<AbstractCommandPrivate> d, QObject* parent);

    AbstractCommandPrivate* m_private;

private:
    Q_DISABLE_COPY(AbstractCommand)
};

} // namespace Commands
