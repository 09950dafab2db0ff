// The questions of a second start come before the main window, which loads the chosen language:
// they are asked in the program's own texts. Only an explicit Yes is taken for yes.

#include "AppTestSupport.h"

#include <app/MessageBoxQuestions.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(MessageBoxQuestions, AskInTheProgramsOwnTextsWhateverLanguageWasSaved)
{
    apptest::useProgramIdentity();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("i18n/language"), QStringLiteral("de_DE"));
    }
    MessageBoxQuestions questions;
    EXPECT_EQ(MessageBoxQuestions::alreadyOpenText(),
              QStringLiteral("Tarnwell is already open. Do you want to close the current session and then open "
                             "Tarnwell again?"));
    EXPECT_EQ(MessageBoxQuestions::closeFailedText(),
              QStringLiteral("Unable to close Tarnwell. Check the current session to see if there is a problem."));
    QSettings().remove(QStringLiteral("i18n/language"));
}

// The message box on screen, if one is.
QMessageBox* shownBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Only the explicit Yes closes the running session: every other way out of the box (No, Escape,
// the window's close button, a box dismissed or hidden without an answer) keeps it.
TEST(MessageBoxQuestions, OnlyYesClosesTheRunningInstance)
{
    apptest::useProgramIdentity();
    struct Case {
        const char* way;
        std::function<void(QMessageBox&)> close;
        bool yes;
    };
    const Case cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"the close button", [](QMessageBox& box) { box.close(); }, false},
        {"dismissed", [](QMessageBox& box) { box.reject(); }, false},
        {"hidden", [](QMessageBox& box) { box.hide(); }, false},
    };
    MessageBoxQuestions questions;
    for (const Case& c : cases) {
        QTimer poll; // leaves the box once it shows
        QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &c] {
            if (QMessageBox* box = shownBox()) {
                poll.stop();
                c.close(*box);
            }
        });
        poll.start(0);
        EXPECT_EQ(questions.askToCloseRunningInstance(), c.yes) << c.way;
    }
}

} // namespace
