#pragma once

#include "support/masters_builders.h"
#include "support/testdb.h"

// A test of the masters over the test data, with the masters' counters and fixed rows as
// the tests state them.
class MastersTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        mastersbuilders::knownMasters();
    }
};
