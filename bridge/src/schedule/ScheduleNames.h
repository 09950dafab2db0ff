#pragma once
// The schedule table in the store file: where it lives, its element names and its columns.

namespace schedule_names {
constexpr const char* DB_XML_PATH = "/etc/db.xml";               // mapped under the machine root
constexpr const char* SCHEDULE_TABEL_NAME = "root/BGASchedules"; // path for loading
constexpr const char* SCHEDULE_TABEL_NAME_P = "BGASchedules";    // element for appending
constexpr const char* SCHEDULE_TABEL_SUB_NAME = "Sch";
constexpr const char* SCHEDULE_TABEL_KEY = "index";
constexpr const char* SCHEDULE_ADAPTERID = "A";
constexpr const char* SCHEDULE_ADAPTERSN = "SN";
constexpr const char* SCHEDULE_VDID = "VDID";
constexpr const char* SCHEDULE_TYPE = "ST";
constexpr const char* BGA_TYPE = "BT";
constexpr const char* SCHEDULE_TIME = "Time";
constexpr const char* SCHEDULE_DATE = "Date";
constexpr const char* SCHEDULE_SUPPLE = "DS";
constexpr const char* SCHEDULE_STARTTIME = "start";
constexpr const char* SCHEDULE_STATUS = "S";
constexpr const char* SCHEDULE_RESULT = "R";
constexpr const char* VD_MODE = "VM";
constexpr const char* VD_STATUS = "VS";
} // namespace schedule_names
