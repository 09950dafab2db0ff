#pragma once
// Base of the tests that start the library over scripted controllers: each test stops it again,
// since the library holds the scripted handles until then and the next test installs its own.

#include "ScriptedController.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

class StartedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { scansBefore_ = scriptedScanCount(); }
    void TearDown() override { QL_API_Finalize(); }
    /** Scans the scripted scanner has run since this test began. */
    int scansInThisTest() const { return scriptedScanCount() - scansBefore_; }

private:
    int scansBefore_ = 0;
};
