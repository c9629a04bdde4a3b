#pragma once

#include "tests/support/atspilistener.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

namespace support {

// A test on a real accessibility bus, with a listener that hears what a screen reader would: it
// skips without a bus, and fails then when the services are required. A fixture that sets up more
// calls this SetUp first and stops when it skipped or failed.
template <typename Base = ::testing::Test> class AtSpiTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (!accessibilityActive()) {
            if (servicesRequired())
                FAIL() << "no accessibility bus: run the test through tests/support/atspisession.sh";
            GTEST_SKIP() << "no accessibility bus";
        }
        ASSERT_TRUE(listener.connected());
    }

    AtSpiListener listener;
};

} // namespace support
