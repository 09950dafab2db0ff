#pragma once
// The questions the main screen asks at a first start (the data-use policies, sending usage data),
// answered as by a user who has started the program before, without consent to send usage data:
// tests and windows about something else then open on the main screen with no popup before them.

#include <QSettings>

namespace tw::test {

/** Call once the application object exists (its start-up routines choose the settings store). */
inline void answerStartupQuestions()
{
    QSettings settings;
    settings.setValue(QStringLiteral("UI/DataUsePoliciesAccepted"), true);
    settings.setValue(QStringLiteral("UI/TelemetryWizardAccepted"), true);
}

/** The same, and the notices a returning user has seen (scheduling disabled, the permission
 *  request), written through: the main screen opens with nothing before it. */
inline void answerStartupQuestionsAndNotices()
{
    QSettings settings;
    settings.setValue(QStringLiteral("UI/ShowDisableSchedulingPopup"), false);
    settings.setValue(QStringLiteral("UI/ShowRequestPermissionPopup"), false);
    answerStartupQuestions();
    settings.sync();
}

} // namespace tw::test
