/*
 * Joins the Qt application object to a QtLocalPeer made for the application id. Messages reported
 * by the peer go out again through messageReceived and also reach onCommandReceived, which raises
 * the window, quits or does nothing. Sending and the question whether another instance runs are
 * passed to the same peer.
 */
#include "app/QtSingleApplication.h"

#include "app/QtLocalPeer.h"
#include "app/SingleInstanceCommands.h"

#include <QFileOpenEvent>
#include <QWindow>

const QString QtSingleApplication::activateInstanceCommandStr = QStringLiteral("ActivateInstanceCmd");
const QString QtSingleApplication::closeInstanceCommandStr = QStringLiteral("CloseInstanceCmd");

QtSingleApplication::QtSingleApplication(const QString& appId, int& argc, char** argv)
    : QApplication(argc, argv), m_peer(new QtLocalPeer(this, appId)), m_id(appId)
{
    // Direct connections run in the order they were made, so listeners of messageReceived hear a
    // message before onCommandReceived acts on it.
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::onCommandReceived);
    // Connected before anything else can be: once the window has closed, the work that is still
    // done before the process ends (the telemetry posts) must not keep a new start out.
    connect(this, &QCoreApplication::aboutToQuit, m_peer, &QtLocalPeer::stopServing);
    // The answer is dropped; isRunning() asks again. The call follows the connections, so whatever
    // the peer reports from here on finds its receivers.
    m_peer->isClient();
}

bool QtSingleApplication::isRunning()
{
    return m_peer->isClient();
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    return m_peer->sendMessage(message, timeout, m_block);
}

void QtSingleApplication::setBlock(bool block)
{
    m_block = block;
}

QString QtSingleApplication::applicationId() const
{
    return m_id;
}

void QtSingleApplication::setActivationWindow(QWindow* window, bool activateOnMessage)
{
    m_activationWindow = window;
    // When set, a message with any text raises the window; otherwise only the Activate command
    // does. The unique connection keeps repeated calls from stacking up.
    if (activateOnMessage)
        connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow,
                Qt::UniqueConnection);
    else
        disconnect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow);
}

QWindow* QtSingleApplication::activationWindow() const
{
    return m_activationWindow;
}

void QtSingleApplication::activateWindow()
{
    if (m_activationWindow) {
        m_activationWindow->raise();
        m_activationWindow->show();
    }
}

void QtSingleApplication::onCommandReceived(const QString& message, QObject*)
{
    qWarning("%s", qPrintable(message));
    switch (SingleInstanceCommands::classify(message)) {
    case SingleInstanceCommands::Activate:
        activateWindow();
        break;
    case SingleInstanceCommands::Close:
        // Ends the event loop, which leads to aboutToQuit and so to the peer's stopServing.
        QCoreApplication::quit();
        break;
    case SingleInstanceCommands::Ignored:
        break;
    }
}

bool QtSingleApplication::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        // The request is passed on as a signal and the event ends here, without reaching
        // QApplication.
        emit fileOpenRequest(static_cast<QFileOpenEvent*>(e)->file());
        return true;
    }
    return QApplication::event(e);
}
