/*
 * Validates a schedule and renders it as the AddSchedule request. Time and date text must pass a
 * digit check and then a Qt parse, and the supplement is judged by the schedule type. toXML
 * reaches these checks through renderRequest, so bad input yields a refusal.
 */
#include "AddSchedulePrivate.h"

#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"
#include "bridgeclient/commands/AddSchedule.h"

#include <vocabulary/EnumTypes.h>

#include <QDate>
#include <QTime>

namespace Commands {

namespace {

const QString AddScheduleRequestName = QStringLiteral("AddSchedule");

// Exactly the digits the form asks for: Qt's parser alone would also take a sign ("+705").
bool isDigits(const QString& text, int count)
{
    // The length test turns away short forms such as 705 as well as empty text.
    if (text.size() != count) {
        return false;
    }
    for (QChar c : text) {
        // Comparing against 0 and 9 keeps out digits of other scripts, which QChar::isDigit would
        // accept.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

bool isValidTime(const QString& text)
{
    // The parse catches digits that form no time: 0705 passes, while 2460 has four digits but
    // fails.
    return isDigits(text, 4) && QTime::fromString(text, AddSchedule::timeFormat()).isValid();
}

bool isValidDate(const QString& text)
{
    // Likewise 20230230 has eight digits but names no existing day.
    return isDigits(text, 8) && QDate::fromString(text, AddSchedule::dateFormat()).isValid();
}

// Weekly jobs name a day of the week, monthly ones a day that every month has.
bool isValidSupplement(int scheduleType, int supplement)
{
    switch (static_cast<EnumTypes::ScheduleType>(scheduleType)) {
    case EnumTypes::ScheduleType::Schedule_Weekly:
        return supplement >= 1 && supplement <= 7;
    case EnumTypes::ScheduleType::Schedule_Monthly:
        return supplement >= 1 && supplement <= 28;
    // Other types put no limit on the supplement, so its default of -1 passes. An unset schedule
    // type also lands here and is rejected by the caller.
    default:
        return true;
    }
}

} // namespace

bool AddSchedulePrivate::checkSerializationContent() const
{
    // Both ids may be 0, since only negative values count as unset.
    return isValidTime(settingTime) && isValidDate(settingDate) &&
           isValidSupplement(scheduleType, settingDateSupplement) && adapterID >= 0 && packageVDID >= 0 &&
           vdBGAType != -1 && scheduleType != -1;
}

QString AddSchedulePrivate::toXML() const
{
    return renderRequest(AddScheduleRequestName,
                         {{QStringLiteral("AdapterID"), adapterID},
                          {QStringLiteral("PackageVDID"), packageVDID},
                          {QStringLiteral("ScheduleType"), requestCode<EnumTypes::ScheduleType>(scheduleType)},
                          {QStringLiteral("SettingDate"), settingDate},
                          {QStringLiteral("SettingDateSupplement"), settingDateSupplement},
                          {QStringLiteral("SettingTime"), settingTime},
                          {QStringLiteral("VDBGAType"), requestCode<EnumTypes::VDBGAType>(vdBGAType)}});
}

} // namespace Commands
