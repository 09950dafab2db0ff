#pragma once
// "Rescan": makes the controller library find the controllers again. Adapter indexes at and
// above the new count no longer name the adapter whose enclosure version the dispatcher kept,
// so those entries are dropped and read afresh when asked for.

#include "core/CommandInterface.h"

class AdapterRescan : public CommandInterface {
public:
    AdapterRescan() : CommandInterface("Rescan") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;
};
