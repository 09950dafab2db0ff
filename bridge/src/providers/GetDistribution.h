#pragma once
// Info class "VDDistribution": the capacity distribution of a package virtual disk (by its disk
// group id), or of every disk group that carries a virtual disk of non-zero size.

#include "core/Info.h"

#include <cstdint>

class APIVDInfoData;
class StructMiddle;

class GetDistribution : public Info {
public:
    GetDistribution() : Info("VDDistribution") {}

    /** False when the group or its virtual disk is not found; true without an answer for a
     *  virtual disk of size 0. */
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override;
    void getArray(unsigned int adapter, std::string& out) override;

private:
    /** Fills the answer record of one group whose virtual disk has `vdSize`. */
    static void describe(uint8_t adapter, const uint8_t* group, uint64_t vdSize, StructMiddle& record);
};
