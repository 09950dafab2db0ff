// The questions of a second start come before the main window, which normally loads the chosen
// language: they load it themselves, and take their translators with them when they go.

#include "AppTestSupport.h"

#include <app/MessageBoxQuestions.h>

#include <QLocale>
#include <QSettings>
#include <gtest/gtest.h>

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

} // namespace
