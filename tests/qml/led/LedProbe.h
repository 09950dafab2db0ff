#pragma once
// What the LED tests and the LED demo window read and send beside the interface: the state of
// the machine's LED controller and requests sent as the program sends its commands.

#include <bridgeclient/commands/AbstractCommand.h>

#include <QObject>
#include <QString>
#include <QStringList>

/** A bridge request whose text is given; sent with App.execCommand like every command. */
class LedRequest : public Commands::AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit LedRequest(QObject* parent = nullptr);
    QString text() const;
    void setText(const QString& text);

signals:
    void textChanged();
};

class LedProbe : public QObject {
    Q_OBJECT

public:
    /** Registers LedRequest for QML as "LedTest" 1.0. */
    static void registerTypes();

    /** The serial of the machine's first LED controller; empty without one. */
    Q_INVOKABLE QString controllerSerial() const;
    /** The controller's groups (id and LED ids), e.g. "0:0,1 1:2,3". */
    Q_INVOKABLE QString groups() const;
    /** A group's RGB configuration as the MCU answers it, in hexadecimal ("03 03 0f ..."). */
    Q_INVOKABLE QString rgb(int group) const;
    Q_INVOKABLE int brightness(int group) const;
};
