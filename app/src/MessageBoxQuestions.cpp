/*
 * Shows the two message boxes used when the program is already running: the question whether to
 * close that session, and the warning that closing failed. Both block until answered and need a
 * running QApplication.
 */
#include "app/MessageBoxQuestions.h"

#include "app/Application.h"

#include <QMessageBox>
#include <QObject>

QString MessageBoxQuestions::alreadyOpenText()
{
    return QObject::tr("Tarnwell is already open. Do you want to close the current session and then open Tarnwell "
                       "again?");
}

QString MessageBoxQuestions::closeFailedText()
{
    return QObject::tr("Unable to close Tarnwell. Check the current session to see if there is a problem.");
}

bool MessageBoxQuestions::askToCloseRunningInstance()
{
    QMessageBox box(QMessageBox::Question, Application::name(), alreadyOpenText(), QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::NoButton);
    // Only Yes counts as consent; dismissing the box is the same as No.
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxQuestions::warnCloseFailed()
{
    QMessageBox::warning(nullptr, Application::name(), closeFailedText(), QMessageBox::Ok);
}
