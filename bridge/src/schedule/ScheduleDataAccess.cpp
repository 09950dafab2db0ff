/*
 * Keeps the schedules as rows of an XML table and starts the background tasks that are due.
 * Opening an object loads the table, and every method works on that one copy until the destructor
 * returns it to the reader. A run goes in two stages: checkBgaSchedules marks the due rows with
 * status "1" and saves them, then runOne starts each task and writes "2" with its result. When no
 * task could be tried because the controller is out of reach, restoreStatus puts the former status
 * back.
 */
#include "schedule/ScheduleDataAccess.h"

#include "log/Log.h"
#include "parsers/NumberText.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "ql_api/QlApi.h"
#include "readers/APIVDInfoData.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleNames.h"
#include "schedule/ScheduleTaskFactory.h"
#include "xml/SingleField.h"
#include "xml/StructMiddle.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>

using namespace schedule_names;

namespace {

constexpr uint8_t kAllAdapters = 255;
// Adapter records allocated for QL_Adapter_GetInfo; the count it reports is cut to this.
constexpr size_t kAdapterRoom = 32;
// Appears only in the log line when no adapter matched.
constexpr uint8_t kNoAdapter = 255;
// Stored as the disk's status when a task failed and the controller does not list the disk.
constexpr const char* kOfflineStatus = "4";

// Task values of the "BT" column that start something.
constexpr int64_t kCheckAndFix = 2;
constexpr int64_t kCheckOnly = 4;
constexpr int64_t kInitBackground = 16;
constexpr int64_t kMediaPatrol = 33;

// Bytes of a UTF-8 character led by `lead` (2 to 4); 0 for a byte that leads none.
size_t utf8Length(unsigned char lead)
{
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms; 0xF5 and above
    // would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The file is one XML document: a control character XML cannot hold, or a byte that is no part
// of a UTF-8 character, would leave it unreadable, and with it every schedule. Such bytes become
// "?", as those of a serial number do; every other text is stored as it came.
std::string storable(const std::string& text)
{
    std::string out = text;
    for (size_t i = 0; i < out.size();) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out[i] = '?';
            ++i;
            continue;
        }
        const size_t length = utf8Length(c);
        // The length is tested against the end first, so the loop below does not read past the
        // text when a character is cut off.
        bool whole = length != 0 && i + length <= out.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(out[i + k]) & 0xC0) == 0x80;
        if (whole) {
            // A whole character has at least two bytes here, and one led by 0xEF has three, so
            // these reads stay inside it.
            const unsigned char second = static_cast<unsigned char>(out[i + 1]);
            // No overlong forms, UTF-16 halves, code points past U+10FFFF, nor U+FFFE and U+FFFF.
            whole = !(c == 0xE0 && second < 0xA0) && !(c == 0xED && second > 0x9F) && !(c == 0xF0 && second < 0x90) &&
                    !(c == 0xF4 && second > 0x8F) &&
                    !(c == 0xEF && second == 0xBF && static_cast<unsigned char>(out[i + 2]) >= 0xBE);
        }
        if (!whole) {
            // Only the lead byte is replaced and the scan goes on with the next one, so valid text
            // after it survives: E2 41 becomes "?A".
            out[i] = '?';
            ++i;
            continue;
        }
        i += length;
    }
    return out;
}

_Schedule_Info recordOf(const DataRow& row)
{
    // Columns stay text here; each user reads the numbers it needs.
    _Schedule_Info record;
    record.index = row.getValueByName(SCHEDULE_TABEL_KEY);
    record.adapterId = row.getValueByName(SCHEDULE_ADAPTERID);
    record.adapterSn = row.getValueByName(SCHEDULE_ADAPTERSN);
    record.packageVdId = row.getValueByName(SCHEDULE_VDID);
    record.vdBgaType = row.getValueByName(BGA_TYPE);
    record.scheduleType = row.getValueByName(SCHEDULE_TYPE);
    record.settingTime = row.getValueByName(SCHEDULE_TIME);
    record.settingDate = row.getValueByName(SCHEDULE_DATE);
    record.settingDateSupplement = row.getValueByName(SCHEDULE_SUPPLE);
    record.startTime = row.getValueByName(SCHEDULE_STARTTIME);
    record.status = row.getValueByName(SCHEDULE_STATUS);
    record.result = row.getValueByName(SCHEDULE_RESULT);
    record.raid = row.getValueByName(VD_MODE);
    record.vdStatus = row.getValueByName(VD_STATUS);
    return record;
}

// The schedule's first-character number of a column, as the status and type are read.
int64_t firstDigit(const DataRow& row, const char* column)
{
    // An empty column is padded to "0" and so reads as 0. Only the first character counts, which
    // suits one-digit columns; the task value, such as "33", must be read whole, as runOne does.
    return Schedule::readNumber(Schedule::formatNum(row.getValueByName(column), 1));
}

std::string serialOf(const _Adapter_Info& adapter)
{
    const uint8_t* serial = adapter.raw + ql::adapter_info::kSerial;
    size_t length = 0;
    // A serial that fills its field has no closing zero, so the length bounds the scan.
    while (length < ql::adapter_info::kSerialLength && serial[length] != 0)
        ++length;
    return std::string(reinterpret_cast<const char*>(serial), length);
}

} // namespace

std::string ScheduleDataAccess::path()
{
    return platform::Paths::system(DB_XML_PATH);
}

ScheduleDataAccess::ScheduleDataAccess() : m_log(Log::getLog()), m_reader(path())
{
    m_log.startLine(Log::util, "ScheduleDataAccess");
    m_log.writeFormatInfo("db.xml path: %s", m_reader.path().c_str());
    m_log.endLine();
    m_table = m_reader.getTable(SCHEDULE_TABEL_NAME, {SCHEDULE_TABEL_KEY});
}

ScheduleDataAccess::~ScheduleDataAccess()
{
    // The table belongs to m_reader, which as a member is still alive while this body runs.
    m_reader.recycleTable(m_table);
    Log::clear();
}

std::vector<_Schedule_Info> ScheduleDataAccess::GetAllScheduleInfo() const
{
    std::vector<_Schedule_Info> records;
    m_log.startLine(Log::util, "ScheduleDataAccess::GetAllScheduleInfo");
    // Rows past kMaxSchedules are not returned, even if the file holds more.
    const int total = std::min<int>(m_table->getRowCount(), kMaxSchedules);
    m_log.writeFormatInfo("total: %d", total);
    for (int position = 0; position < total; ++position) {
        const DataRow* row = m_table->getRow(position);
        if (!row)
            continue;
        m_log.writeFormatInfo("index: %d", static_cast<int>(records.size()));
        records.push_back(recordOf(*row));
    }
    m_log.endLine();
    return records;
}

bool ScheduleDataAccess::GetScheduleInfoByID(_Schedule_Info& record, uint16_t index) const
{
    m_log.startLine(Log::util, "ScheduleDataAccess::GetScheduleInfoByID");
    m_log.writeFormatInfo("index: %d", index);
    bool found = false;
    for (int position = 0; position < m_table->getRowCount() && !found; ++position) {
        const DataRow* row = m_table->getRow(position);
        const std::string text = row->getValueByName(SCHEDULE_TABEL_KEY);
        m_log.writeFormatInfo("keyIndex: %s", text.c_str());
        // Compared as numbers, so a stored "0123" answers to 123. The first match wins, and
        // without one the caller's record is left untouched.
        if (NumberText::streamU64(text) == index) {
            record = recordOf(*row);
            found = true;
        }
    }
    m_log.endLine();
    return found;
}

std::string ScheduleDataAccess::newIndex() const
{
    // Indexes of the table as the lookups read them, so "0123" also takes 123.
    std::set<uint64_t> taken;
    for (int position = 0; position < m_table->getRowCount(); ++position)
        taken.insert(NumberText::streamU64(m_table->getRow(position)->getValueByName(SCHEDULE_TABEL_KEY)));

    const auto sinceEpoch = platform::Clock::current().now().time_since_epoch();
    const uint32_t millisecond =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
    // Objects used within the same second draw the same sequence, so it is the test against the
    // taken indexes, not the draw, that keeps them unique.
    std::srand(static_cast<unsigned>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count()));
    uint32_t candidate = 0;
    for (int draw = 0; draw < 16; ++draw) {
        // Six random bits sit above ten bits of milliseconds: a draw of 5 at 123 ms gives 5 * 1024
        // + 123 = 5243. The largest is 63 * 1024 + 999 = 65511, so an index fits the 16 bits the
        // look-ups take. Only the upper six bits change between draws.
        candidate = ((static_cast<uint32_t>(std::rand()) & 63u) << 10) | (millisecond & 1023u);
        if (!taken.count(candidate))
            return std::to_string(candidate);
    }
    // The draws keep meeting used numbers: the next free one after the last draw. The table
    // holds at most 32 rows here, so one is found within 33 steps.
    do
        candidate = (candidate + 1) & 0xFFFFu;
    while (taken.count(candidate));
    return std::to_string(candidate);
}

bool ScheduleDataAccess::AddSchedule(const _Schedule_Info& record)
{
    // A full table is refused before an index is drawn, because the search in newIndex counts on
    // there being few rows.
    if (m_table->getRowCount() >= static_cast<int>(kMaxSchedules)) {
        m_log.startLine(Log::util, "ScheduleDataAccess::AddSchedule");
        m_log.writeFormatInfo("count: %d", m_table->getRowCount());
        m_log.endLine();
        return false;
    }
    const std::string index = newIndex();
    m_log.startLine(Log::util, "ScheduleDataAccess::AddSchedule");
    m_log.writeFormatInfo("index: %s", index.c_str());
    m_log.writeFormatInfo("sn: %s", record.adapterSn.c_str());
    m_log.endLine();

    const std::string now = Schedule::getNow();
    m_log.startLine(Log::util, "Schedule::getNow");
    m_log.writeFormatInfo(" now %s", now.c_str());
    m_log.endLine();

    DataRow row;
    row.changeValue(SCHEDULE_TABEL_KEY, index);
    // Every text that came from the request goes through storable; the index and the times are
    // made here and need no check.
    row.changeValue(SCHEDULE_ADAPTERID, storable(record.adapterId));
    row.changeValue(SCHEDULE_ADAPTERSN, storable(record.adapterSn));
    row.changeValue(SCHEDULE_VDID, storable(record.packageVdId));
    row.changeValue(SCHEDULE_TYPE, storable(record.scheduleType));
    row.changeValue(BGA_TYPE, storable(record.vdBgaType));
    row.changeValue(SCHEDULE_TIME, storable(record.settingTime));
    row.changeValue(SCHEDULE_DATE, storable(record.settingDate));
    row.changeValue(SCHEDULE_SUPPLE, storable(record.settingDateSupplement));
    // Until the first run the creation time serves as the start from which isDue counts days,
    // weeks and months.
    row.changeValue(SCHEDULE_STARTTIME, now);
    // Status "0" means not run yet, which lets isDue accept a recurring schedule on the day it was
    // made.
    row.changeValue(SCHEDULE_STATUS, "0");
    row.changeValue(SCHEDULE_RESULT, "0");
    row.changeValue(VD_MODE, "");
    row.changeValue(VD_STATUS, "");

    m_log.startLine(Log::util, "ScheduleDataAccess::addNode");
    m_log.endLine();
    // A schedule the file did not take is reported as the full table is: the program would show
    // it as made otherwise.
    return m_reader.addNode(SCHEDULE_TABEL_NAME_P, SCHEDULE_TABEL_SUB_NAME, &row);
}

void ScheduleDataAccess::RemoveSchedule(uint16_t index)
{
    DataKey key;
    key.setValue(SCHEDULE_TABEL_KEY, std::to_string(index));
    // An index without a row ends here and the file is left alone.
    if (m_table->getRow(key))
        m_reader.deleteNode(SCHEDULE_TABEL_SUB_NAME, SCHEDULE_TABEL_KEY, key);
}

// Decides from the row and the clock alone whether a schedule starts now. Type 0 runs once; types
// 1, 2 and 3 repeat by day, week and month. A repeating schedule must have reached its first day,
// be far enough from its last start, fall on the right day and interval, and lie in the time
// window. Failing one of these just leaves it for a later request.
bool ScheduleDataAccess::isDue(const DataRow& row) const
{
    const int64_t type = firstDigit(row, SCHEDULE_TYPE);
    const int64_t status = firstDigit(row, SCHEDULE_STATUS);
    // Status 1 marks a schedule already picked up, so a second request does not start it again.
    if (status == 1)
        return false;
    const std::string date = row.getValueByName(SCHEDULE_DATE);
    const std::string time = row.getValueByName(SCHEDULE_TIME);
    // A single run has no time window: "20240131" with "930" becomes 202401310930 and is due at
    // the first check from then on, even days later. Status 2 ends it.
    if (type == 0)
        return status != 2 && Schedule::notAfterNow(Schedule::formatNum(date, 8), Schedule::formatNum(time, 4));

    // The program sends a calendar date in "Date" for every schedule: for a recurring one it is
    // the first day the schedule may run, and the schedule repeats every day, week or month.
    // A small number is a repeat interval.
    int64_t interval = 1;
    if (Schedule::isCalendarDate(date)) {
        if (Schedule::today() < Schedule::readNumber(date))
            return false;
    } else {
        interval = Schedule::formatInterval(date);
    }
    // The stored start is YYYYMMDDhhmm; only its date part is used.
    const std::string start = Schedule::formatNum(row.getValueByName(SCHEDULE_STARTTIME), 8);
    // This keeps a schedule from running twice in one window: after a run today the status is 2
    // and the date difference 0, so a daily one is refused. A schedule with status 0 needs no such
    // distance, only a start date of today or earlier.
    if (!Schedule::inDate(start, type) && !(Schedule::beforeNow(start) && status == 0))
        return false;

    const uint64_t every = static_cast<uint64_t>(interval);
    // Intervals 0 and 1 accept every count, which also keeps the modulo from dividing by zero.
    // With 3, a count of 6 passes and 7 does not.
    auto intervalPasses = [every](int64_t count) { return every <= 1 || static_cast<uint64_t>(count) % every == 0; };
    bool passes = false;
    switch (type) {
    case 1:
        passes = intervalPasses(Schedule::daysCountFromNow(start));
        break;
    case 2:
        // The weekday must match as well as the week count; "7" in the supplement is turned into 0
        // to match Sunday.
        passes = Schedule::getNowWeekDay() == Schedule::formatWeekDate(row.getValueByName(SCHEDULE_SUPPLE)) &&
                 intervalPasses(Schedule::weeksCountFromNow(start));
        break;
    case 3:
        passes = Schedule::getNowMonthDay() == Schedule::formatMonthDate(row.getValueByName(SCHEDULE_SUPPLE)) &&
                 intervalPasses(Schedule::monthsCountFromNow(start));
        break;
    // Types other than 0 to 3 are not started.
    default:
        break;
    }
    return passes && Schedule::inTimeArea(time);
}

std::vector<ScheduleDataAccess::DueSchedule> ScheduleDataAccess::checkBgaSchedules()
{
    std::vector<DueSchedule> due;
    m_log.startLine(Log::api_data, "checkBgaSchedules");
    m_log.writeFormatInfo(" m_pScheduleTable->getRowCount() %d", m_table->getRowCount());
    m_log.endLine();
    // Rows beyond kMaxDue are neither marked nor returned, so a later request can still find them
    // due.
    for (int position = 0; position < m_table->getRowCount() && due.size() < kMaxDue; ++position) {
        DataRow* row = m_table->getRow(position);
        if (!isDue(*row))
            continue;
        DueSchedule entry;
        entry.key = *m_table->getKey(position);
        entry.index = static_cast<uint16_t>(NumberText::streamU64(row->getValueByName(SCHEDULE_TABEL_KEY)));
        // Taken before the mark overwrites it, since restoreStatus needs the old value: "0" and
        // "2" lead to different answers in isDue.
        entry.previousStatus = row->getValueByName(SCHEDULE_STATUS);
        row->changeValue(SCHEDULE_STATUS, "1");
        due.push_back(std::move(entry));
    }
    // The marks reach the file before any task starts.
    m_table->flashData();
    m_log.startLine(Log::api_data, "checkBgaSchedules");
    m_log.writeFormatInfo(" runCount %d", static_cast<int>(due.size()));
    m_log.endLine();
    return due;
}

void ScheduleDataAccess::restoreStatus(const DueSchedule& due)
{
    // The row is looked up again by its key. Only the status goes back; the start time was not
    // changed, so the schedule is judged next time as if it had not been picked.
    DataRow* row = m_table->getRow(due.key);
    if (!row)
        return;
    row->changeValue(SCHEDULE_STATUS, due.previousStatus);
    m_reader.updateData(m_table, &due.key, row);
}

void ScheduleDataAccess::RunSchedule()
{
    // All due rows are marked and saved before the controllers are queried, so each way out from
    // here on must either restore a row or record its outcome.
    const std::vector<DueSchedule> due = checkBgaSchedules();
    std::vector<_Adapter_Info> adapters(kAdapterRoom);
    uint8_t count = 0;
    const uint8_t status = QL_Adapter_GetInfo(kAllAdapters, &count, adapters.data());
    if (status != 0) {
        // Nothing was started: the schedules stay due at their next time.
        for (const DueSchedule& entry : due)
            restoreStatus(entry);
        return;
    }
    // Keeps the positions runOne visits inside the vector.
    count = static_cast<uint8_t>(std::min<size_t>(count, kAdapterRoom));
    for (const DueSchedule& entry : due)
        runOne(entry, adapters.data(), count);
}

// Starts one marked schedule and records how it went. The row leaves here in one of three states:
// its former status when no controller matches, still "1" when the task value has no command, or
// "2" with the command's result.
void ScheduleDataAccess::runOne(const DueSchedule& due, const _Adapter_Info* adapters, uint8_t count)
{
    _Schedule_Info record;
    GetScheduleInfoByID(record, due.index);

    uint8_t adapter = 0;
    bool found = false;
    m_log.startLine(Log::util, "ScheduleDataAccess::RunSchedule");
    // With no adapters the loop does not run, so even a schedule known by number alone is
    // restored.
    for (uint8_t position = 0; position < count && !found; ++position) {
        const std::string serial = serialOf(adapters[position]);
        m_log.writeFormatInfo("schedule %s, local %s", record.adapterSn.c_str(), serial.c_str());
        if (record.adapterSn.empty() && !record.adapterId.empty()) {
            // Known by adapter number only: whatever controller has that number now.
            adapter = static_cast<uint8_t>(Schedule::readNumber(record.adapterId));
            found = true;
        } else if (record.adapterSn == serial) {
            // The position in the list is the adapter number, so a schedule with a serial follows
            // its controller when the numbering changes.
            adapter = position;
            found = true;
        }
    }
    m_log.writeFormatInfo("found adapter: %d", found ? adapter : kNoAdapter);
    m_log.endLine();
    if (!found) {
        // Its controller is not connected: the schedule waits for its next time.
        restoreStatus(due);
        return;
    }

    StructMiddle request("Schedule");
    const int64_t task = Schedule::readNumber(record.vdBgaType);
    const char* element = nullptr;
    if (task == kCheckAndFix || task == kCheckOnly) {
        element = "CheckPackageVD";
        // The task value is passed on as text, so one command serves both checks and tells "2"
        // from "4" by this field.
        request.addField("CheckType", std::make_unique<SingleField>(record.vdBgaType));
    } else if (task == kInitBackground) {
        element = "InitPackageVD";
        request.addField("InitType", std::make_unique<SingleField>(record.vdBgaType));
    } else if (task == kMediaPatrol) {
        element = "MediaPatrolPD";
    }
    std::unique_ptr<CommandInterface> command = element ? ScheduleTaskFactory::make(element) : nullptr;
    if (!command)
        return; // a task this library cannot start: the schedule keeps "1"

    // The key comes first and prepare precedes replacePara. AddSchedule shows why: its prepare
    // clears state that its replacePara then fills, using the key.
    command->setKey(record.packageVdId);
    command->prepare(adapter);
    command->replacePara(request);
    command->run();
    const uint8_t result = command->getRet();

    DataKey key;
    // Uses the index text as stored, so leading zeros are kept.
    key.setValue(SCHEDULE_TABEL_KEY, record.index);
    DataRow* row = m_table->getRow(key);
    if (!row)
        return;
    // The run's time becomes the new base for the distance and interval tests in isDue.
    row->changeValue(SCHEDULE_STARTTIME, Schedule::getNow());
    // Written after failures too: a single schedule is then finished, while a repeating one waits
    // for its next day.
    row->changeValue(SCHEDULE_STATUS, "2");
    row->changeValue(SCHEDULE_RESULT, std::to_string(result));
    // After a failure the disk's mode and status are noted beside the result; after a success
    // those columns keep what they held.
    if (result != 0) {
        APIVDInfoData virtualDisks;
        virtualDisks.readSingle(adapter);
        bool found = false;
        // The id is the command's own parsed key, so it is the disk the command was given.
        const _LD_Info* info = virtualDisks.getData(command->getKeyValue(), found);
        if (found) {
            row->changeValue(VD_MODE, std::to_string(info->raw[ql::ld_info::kRAIDMode]));
            row->changeValue(VD_STATUS, std::to_string(info->raw[ql::ld_info::kStatus]));
        } else {
            // The mode is unknown here, so its column is left as it was.
            row->changeValue(VD_STATUS, kOfflineStatus);
        }
    }
    m_reader.updateData(m_table, &key, row);
}
