#pragma once
// The program's application object. It owns the single-instance peer: constructing it takes the
// instance lock when no other process of this user serves, and the lock is given up as soon as
// the program begins to quit. The serving instance obeys two messages, "ActivateInstanceCmd"
// (raise the window) and "CloseInstanceCmd" (quit).

#include <QApplication>
#include <QPointer>
#include <QString>

class QtLocalPeer;
class QWindow;

class QtSingleApplication : public QApplication {
    Q_OBJECT

public:
    static const QString activateInstanceCommandStr;
    static const QString closeInstanceCommandStr;

    QtSingleApplication(const QString& appId, int& argc, char** argv);

    bool isRunning();
    bool sendMessage(const QString& message, int timeout = 5000);
    void setBlock(bool block);
    QString applicationId() const;
    QtLocalPeer* peer() const { return m_peer; }

    void setActivationWindow(QWindow* window, bool activateOnMessage = true);
    QWindow* activationWindow() const;

public slots:
    void activateWindow();
    void onCommandReceived(const QString& message, QObject* socket);

signals:
    void messageReceived(const QString& message, QObject* socket);
    void fileOpenRequest(const QString& file);

protected:
    bool event(QEvent* e) override;

private:
    QtLocalPeer* m_peer;
    QPointer<QWindow> m_activationWindow;
    QString m_id;
    bool m_block = false;
};
