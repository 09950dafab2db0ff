/*
 * prepare takes the adapter and replacePara the path; run then logs both, passes them to the
 * shared FWOperation and sets the result to 0 without looking at the upload's outcome.
 */
#include "firmware/UpLoadFW.h"

#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "firmware/FWOperation.h"
#include "log/Log.h"

QLBRIDGE_REGISTER_COMMAND(UpLoadFW);

void UpLoadFW::prepare(unsigned char adapter)
{
    m_adapter = adapter;
}

void UpLoadFW::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.text("Address", m_path);
}

void UpLoadFW::run()
{
    m_log.startLine(Log::util, "UpLoadFW");
    m_log.writeFormatInfo("adapter %d fw file %s", m_adapter, m_path.c_str());
    m_log.endLine();
    FWOperation::getInstance().upload(m_adapter, m_path);
    m_ret = 0;
}
