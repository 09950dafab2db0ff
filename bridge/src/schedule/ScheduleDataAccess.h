#pragma once
// The schedule table of the store file "/etc/db.xml" (mapped under the machine root): listing,
// finding, adding and removing schedules, and finding and running the due ones. One object
// serves one bridge request; the table is loaded when it is built and is a snapshot from then on.

#include "schedule/ScheduleRecord.h"
#include "store/DataReader.h"

#include "ql_api/AdapterInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Log;
class DataRow;

class ScheduleDataAccess {
public:
    static constexpr size_t kMaxSchedules = 32;
    static constexpr size_t kMaxDue = 64;

    /** A schedule marked due ("S" = "1" in the file) and the status it had before. */
    struct DueSchedule {
        DataKey key;
        uint16_t index = 0;
        std::string previousStatus;
    };

    ScheduleDataAccess();
    ~ScheduleDataAccess();
    ScheduleDataAccess(const ScheduleDataAccess&) = delete;
    ScheduleDataAccess& operator=(const ScheduleDataAccess&) = delete;

    /** The store file. */
    static std::string path();

    /** Every schedule in index text order, at most 32. */
    std::vector<_Schedule_Info> GetAllScheduleInfo() const;
    /** Fills the record from the first schedule whose index reads as `index` ("0123" is 123);
     *  false, and the record untouched, when there is none. */
    bool GetScheduleInfoByID(_Schedule_Info& record, uint16_t index) const;
    /** Appends a new schedule with an index no schedule of the table has. False when the table
     *  held 32 schedules, or when the file could not be read, had no table or was not written. */
    bool AddSchedule(const _Schedule_Info& record);
    /** Deletes the schedule whose index text is exactly `index` in decimal. */
    void RemoveSchedule(uint16_t index);

    /** Marks the schedules due now with status "1", writes the marks to the file and lists
     *  them in index text order (at most 64; more are left for a later check). */
    std::vector<DueSchedule> checkBgaSchedules();
    /** Starts the task of every due schedule and writes its start, status and result back. */
    void RunSchedule();

private:
    bool isDue(const DataRow& row) const;
    std::string newIndex() const;
    void restoreStatus(const DueSchedule& due);
    void runOne(const DueSchedule& due, const _Adapter_Info* adapters, uint8_t count);

    Log& m_log;
    DataReader m_reader;
    DataTable* m_table = nullptr;
};
