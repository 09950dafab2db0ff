// The questions of a second start come before the main window, which normally loads the chosen
// language: they load it themselves, and take their translators with them when they go. Only an
// explicit Yes is taken for yes.

#include "AppTestSupport.h"

#include <app/MessageBoxQuestions.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(MessageBoxQuestions, AskInTheSavedLanguageWhileTheyLive)
{
    apptest::useProgramIdentity();
    const QString english = QStringLiteral("Tarnwell is already open. Do you want to close the current session and "
                                           "then open Tarnwell again?");
    ASSERT_EQ(MessageBoxQuestions::alreadyOpenText(), english);
    struct Case {
        const char* saved;
        const char* question;
        const char* warning;
    };
    for (const Case& c :
         {Case{"de_DE", "Tarnwell ist bereits geöffnet.", "Tarnwell kann nicht geschlossen werden."},
          Case{"ja_JP", "Tarnwell は既に起動しています。", "Tarnwell を終了できません。"},
          Case{"ru_RU", "Tarnwell уже открыт.", "Не удалось закрыть Tarnwell."},
          Case{"en_US", "Tarnwell is already open.", "Unable to close Tarnwell."}}) {
        SCOPED_TRACE(c.saved);
        {
            QSettings settings;
            settings.setValue(QStringLiteral("i18n/language"), QString::fromUtf8(c.saved));
        }
        {
            MessageBoxQuestions questions;
            EXPECT_TRUE(MessageBoxQuestions::alreadyOpenText().startsWith(QString::fromUtf8(c.question)))
                << MessageBoxQuestions::alreadyOpenText().toStdString();
            EXPECT_TRUE(MessageBoxQuestions::closeFailedText().startsWith(QString::fromUtf8(c.warning)))
                << MessageBoxQuestions::closeFailedText().toStdString();
        }
        EXPECT_EQ(MessageBoxQuestions::alreadyOpenText(), english) << "no translator is left behind";
    }
    QLocale::setDefault(QLocale::c());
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
