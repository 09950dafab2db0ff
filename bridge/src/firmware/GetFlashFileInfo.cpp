/*
 * Looks up the header of an image file through the controller library and answers with an XML
 * record. replacePara copies the path into m_record, run has the library fill the rest of that
 * record, and setRet turns it and m_status into text. prepare has to come before replacePara,
 * because it clears the refusal flag that replacePara may set and run tests.
 */
#include "firmware/GetFlashFileInfo.h"

#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "firmware/FilePattern.h"
#include "log/Log.h"
#include "parsers/U16Parser.h"
#include "parsers/U8Parser.h"
#include "ql_api/QlApi.h"
#include "xml/SingleField.h"
#include "xml/StructMiddle.h"

#include <cstring>

QLBRIDGE_REGISTER_CONDITION(GetFlashFileInfo);

namespace {
constexpr uint8_t kInvalidFlashType = 155;
constexpr uint8_t kInvalidParameter = 7;
} // namespace

void GetFlashFileInfo::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_pathTooLong = false;
}

void GetFlashFileInfo::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    std::string path;
    if (!fields.text("Address", path))
        return;
    const size_t start = path.find_first_not_of(' ');
    path = start == std::string::npos ? std::string() : path.substr(start);
    // A cut path would name another file: it is refused instead.
    if (path.size() >= sizeof(m_record.path)) {
        // 511 bytes is the longest path that still leaves room for the terminating zero in the
        // 512-byte array.
        m_pathTooLong = true;
        return;
    }
    std::memset(m_record.path, 0, sizeof(m_record.path));
    std::memcpy(m_record.path, path.data(), path.size());
}

void GetFlashFileInfo::run()
{
    m_record.type = 255;
    m_record.deviceId = 0xFFFF;
    std::memset(m_record.version, 0, sizeof(m_record.version));
    if (m_pathTooLong) {
        m_status = kInvalidParameter;
        return;
    }
    m_status = QL_Flash_GetHeaderInfo(escapeFilePattern(m_record.path).c_str(), &m_record.type, m_record.version,
                                      &m_record.deviceId);
    // Another type replaces whatever status the library returned, so Ret then reads 155 even after
    // a library error.
    if (m_record.type != ql::flash::kTypeFirmware)
        m_status = kInvalidFlashType;
    m_log.startLine(Log::api_data, "QL_Flash_GetHeaderInfo");
    m_log.writeFormatInfo("type %d,id %d ", m_record.type, m_record.deviceId);
    m_log.endLine();
}

void GetFlashFileInfo::setRet(std::string& answer)
{
    StructMiddle record("GetFlashFileInfo");
    U16Parser device(m_record.deviceId);
    U8Parser status(m_status);
    U8Parser type(m_record.type);
    const std::string version = std::to_string(m_record.version[0]) + "." + std::to_string(m_record.version[1]) + "." +
                                std::to_string(m_record.version[2]) + "." + std::to_string(m_record.version[3]);
    record.addField("DeviceID", std::make_unique<SingleField>(device.toString()));
    record.addField("Ret", std::make_unique<SingleField>(status.toString()));
    record.addField("Type", std::make_unique<SingleField>(type.toString()));
    record.addField("Version", std::make_unique<SingleField>(version));
    answer = record.toString();
}
