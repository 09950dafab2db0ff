// platform::Sysctl served by the simulated machine's kernel values.
#include "World.h"

#include "platform/Sysctl.h"

namespace platform {

std::optional<int32_t> Sysctl::readInt32(const std::string& name)
{
    const auto value = sim::World::instance().sysctl(name);
    if (!value || value->type != sim::SysctlValue::Type::Int32)
        return std::nullopt;
    return static_cast<int32_t>(value->number);
}

std::optional<int64_t> Sysctl::readInt64(const std::string& name)
{
    const auto value = sim::World::instance().sysctl(name);
    if (!value || value->type == sim::SysctlValue::Type::String)
        return std::nullopt;
    return value->number;
}

std::optional<std::string> Sysctl::readString(const std::string& name)
{
    const auto value = sim::World::instance().sysctl(name);
    if (!value || value->type != sim::SysctlValue::Type::String)
        return std::nullopt;
    return value->text;
}

}  // namespace platform
