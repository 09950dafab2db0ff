#pragma once
// How providers, commands and conditions join the dispatcher from their own source files:
//
//     QLBRIDGE_REGISTER_COMMAND(CreatePackageVD);
//
// at namespace scope in the class's .cpp file. The registrations run among the library's first
// static initialisers (init_priority), before `management` is constructed, which creates one
// object of each registered class and files it under its getName().

#include "core/CommandInterface.h"
#include "core/ConditionInterface.h"
#include "core/Info.h"

#include <memory>
#include <vector>

#define QLBRIDGE_REGISTRATION_PRIORITY 1000

class BridgeRegistration {
public:
    using InfoFactory = std::unique_ptr<Info> (*)();
    using CommandFactory = std::unique_ptr<CommandInterface> (*)();
    using ConditionFactory = std::unique_ptr<ConditionInterface> (*)();

    struct Factories {
        std::vector<InfoFactory> infos;
        std::vector<CommandFactory> commands;
        std::vector<ConditionFactory> conditions;
    };

    explicit BridgeRegistration(InfoFactory factory);
    explicit BridgeRegistration(CommandFactory factory);
    explicit BridgeRegistration(ConditionFactory factory);

    /** Every registration so far, in the order the initialisers ran. */
    static Factories& factories();
};

#define QLBRIDGE_REGISTER_ENTRY_(Base, Factory, Class)                                                                 \
    static const BridgeRegistration qlbridgeRegistration_##Class                                                       \
        __attribute__((init_priority(QLBRIDGE_REGISTRATION_PRIORITY)))                                                 \
    {                                                                                                                  \
        BridgeRegistration::Factory([]() -> std::unique_ptr<Base> { return std::make_unique<Class>(); })               \
    }

#define QLBRIDGE_REGISTER_INFO(Class) QLBRIDGE_REGISTER_ENTRY_(Info, InfoFactory, Class)
#define QLBRIDGE_REGISTER_COMMAND(Class) QLBRIDGE_REGISTER_ENTRY_(CommandInterface, CommandFactory, Class)
#define QLBRIDGE_REGISTER_CONDITION(Class) QLBRIDGE_REGISTER_ENTRY_(ConditionInterface, ConditionFactory, Class)
