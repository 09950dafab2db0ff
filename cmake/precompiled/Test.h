// A test program's precompiled headers: the common ones and GoogleTest's.
#include "Common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../tests/support/QtPrinters.h" // declarations only: no Qt header
