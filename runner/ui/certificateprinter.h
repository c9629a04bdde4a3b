#pragma once

#include "runner/core/certificatelayout.h"

namespace runner {

// Puts a certificate on paper. It returns when the certificate is printed or has gone
// elsewhere, and tells the learner itself when it could not be printed.
class CertificatePrinter {
public:
    virtual ~CertificatePrinter() = default;
    virtual void print(const Certificate& certificate) = 0;
};

} // namespace runner
