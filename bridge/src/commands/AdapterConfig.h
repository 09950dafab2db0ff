#pragma once
// "AdapterConfig": writes the selected adapter's settings and keeps the enclosure's alarm in step
// with them. The settings are read from the controller for every request, so a field the request
// leaves out keeps the controller's current value.

#include "commands/ApiLog.h"
#include "commands/Command.h"

#include "ql_api/QlApi.h"

class AdapterConfig : public Command<_Adapter_Config_V2> {
public:
    static constexpr uint8_t kAllAdapters = 255;
    static constexpr size_t kTextChars = 19;

    AdapterConfig() : Command<_Adapter_Config_V2>("AdapterConfig") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    void keepAlarmInStep(ApiLog::Line& line);
};
