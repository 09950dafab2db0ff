#include "firmware/FWOperation.h"

#include "firmware/FileHelper.h"
#include "firmware/FilePattern.h"
#include "log/Log.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

using platform::bytes::setU16le;
using platform::bytes::setU32le;
namespace fl = ql::flash;

FWOperation* FWOperation::s_instance = nullptr;
bool FWOperation::s_failThreadStart = false;
std::function<void()> FWOperation::s_beforeEnd;

namespace {
constexpr uint16_t kInvalidImage = 185;
constexpr uint16_t kThreadNotStarted = 4;
} // namespace

FWOperation& FWOperation::getInstance()
{
    if (!s_instance)
        s_instance = new FWOperation();
    return *s_instance;
}

void FWOperation::clear()
{
    delete s_instance;
    s_instance = nullptr;
}

FWOperation::FWOperation() : m_log(Log::getLog()) {}

FWOperation::~FWOperation()
{
    if (m_worker.joinable())
        m_worker.join();
    Log::clear();
}

uint16_t FWOperation::getPercentage()
{
    const uint16_t percentage = m_percentage.load();
    m_log.startLine(Log::util, "FWOperation::getPercentage");
    m_log.writeFormatInfo("m_percentage %d", percentage);
    m_log.endLine();
    return percentage;
}

void FWOperation::upload(uint8_t adapter, const std::string& path)
{
    const uint16_t percentage = m_percentage.load();
    if (percentage != 0 && percentage != 100)
        return;
    // The previous worker has ended (its percentage is 0 or 100); join it before the next one.
    if (m_worker.joinable())
        m_worker.join();
    m_adapter = adapter;
    m_path = path;
    m_percentage.store(1);
    m_lastRet.store(0);
    try {
        if (s_failThreadStart)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        m_worker = std::thread(&FWOperation::run, this);
    } catch (...) {
        // Without a worker the upload ends at once as a failure, so the gate opens again.
        fail(kThreadNotStarted);
    }
}

void FWOperation::fail(uint16_t status)
{
    m_lastRet.store(status);
    m_percentage.store(0);
}

// One pass over the file: pre-data, then one page after another. False when a page failed.
bool FWOperation::pass(FileHelper& file, uint8_t type, bool twoPass, bool second)
{
    uint8_t preData[8];
    setU32le(preData, 0, type);
    setU32le(preData, 4, file.GetFileLen());
    QL_Flash_PreData(m_adapter, preData); // not offered by every adapter: its status is not examined
    if (!second)
        m_percentage.store(10);
    std::vector<uint8_t> page(fl::kPageBlockSize, 0);
    uint16_t pageNumber = 0;
    bool last = false;
    while (!last) {
        std::fill(page.begin(), page.end(), 0);
        int64_t count = 0;
        file.ReadFromFile(page.data() + fl::page::kData, fl::kPageSize, &count);
        if (count <= 0) {
            fail(kInvalidImage);
            return false;
        }
        last = file.FileSeek(0, SEEK_CUR) == static_cast<int64_t>(file.GetFileLen());
        setU32le(page.data(), fl::page::kBytes, static_cast<uint32_t>(count));
        setU16le(page.data(), fl::page::kIndex, pageNumber);
        setU16le(page.data(), fl::page::kLast, last ? 1 : 0);
        m_log.startLine(Log::api_data, "upload_thread QL_Flash_Bin");
        m_log.writeFormatInfo(second ? "page again %d m_percentage %d" : "page %d m_percentage %d", pageNumber,
                              m_percentage.load());
        m_log.endLine();
        const uint8_t status = QL_Flash_Bin(m_adapter, fl::kActionSend, type, page.data());
        m_lastRet.store(status);
        if (status != 0) {
            m_log.startLine(Log::api_data,
                            second ? "upload_thread twice QL_Flash_Bin failed" : "upload_thread QL_Flash_Bin failed");
            m_log.endLine();
            m_percentage.store(0);
            return false;
        }
        ++pageNumber;
        // 64-bit arithmetic: the same values as the 32-bit form in its range, and no wrap above
        // 1456 pages.
        uint64_t progress = static_cast<uint64_t>(pageNumber) * 2949120u / file.GetFileLen();
        if (twoPass)
            progress /= 2;
        progress += second ? 55 : 10;
        // 100 is the end, which run() alone reports once the worker is done: a poll that read an
        // earlier 100 would reset it, and the worker's own 100 after that would then never be read
        // and keep every other request refused.
        m_percentage.store(static_cast<uint16_t>(std::min<uint64_t>(progress, 99)));
    }
    return true;
}

void FWOperation::run()
{
    _Flash_Header_Info header{};
    header.type = 255;
    header.deviceId = 0xFFFF;
    const uint8_t checked =
        QL_Flash_GetHeaderInfo(escapeFilePattern(m_path).c_str(), &header.type, header.version, &header.deviceId);
    if (checked != 0 || header.type != fl::kTypeFirmware) {
        m_log.startLine(Log::api_data, "upload_thread QL_Flash_GetHeaderInfo failed");
        m_log.endLine();
        fail(kInvalidImage);
        return;
    }
    _Adapter_Info info{};
    uint8_t count = 0;
    // One adapter's record: the all-adapters number would not fit this room.
    const uint8_t status =
        m_adapter == 255 ? ql::status::kInvalidAdapter : QL_Adapter_GetInfo(m_adapter, &count, &info);
    if (status != 0) {
        fail(status);
        return;
    }
    const bool twoPass = (platform::bytes::u32le(info.raw, ql::adapter_info::kAdvancedFeatures2) & 0x1) != 0;
    m_log.startLine(Log::api_data, "upload_thread QL_Adapter_GetInfo");
    m_log.writeFormatInfo("AdvancedFeatures2 %d",
                          platform::bytes::u32le(info.raw, ql::adapter_info::kAdvancedFeatures2));
    m_log.endLine();

    FileHelper file(m_path);
    if (!file.isOpen()) {
        m_log.startLine(Log::api_data, "upload_thread open file failed");
        m_log.writeFormatInfo("path %s", m_path.c_str());
        m_log.endLine();
        fail(kInvalidImage);
        return;
    }
    m_percentage.store(5);
    if (!pass(file, fl::kTypeFirmware, twoPass, false))
        return;
    if (twoPass && m_lastRet.load() == 0) {
        file.FileSeek(0, SEEK_SET);
        if (!pass(file, fl::kTypeSecondPass, twoPass, true))
            return;
    }
    file.closeFile();
    if (s_beforeEnd)
        s_beforeEnd();
    if (m_lastRet.load() == 0)
        m_percentage.store(100);
}
