#pragma once

#include <QtGlobal>

namespace support {

// Whether the test command started the sound and print servers: a test that needs one then fails
// without it instead of skipping.
inline bool servicesRequired()
{
    return qEnvironmentVariable("QUIZ_REQUIRE_SERVICES") == QLatin1String("1");
}

} // namespace support
