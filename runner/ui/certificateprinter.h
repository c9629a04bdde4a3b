#pragma once

#include "runner/core/certificatelayout.h"

namespace runner {

// Where a certificate went: the printer that took it, or the PDF file it was saved as instead;
// neither when it could not be saved either.
struct CertificatePlace {
    QString printer;
    QString file;
};

// Puts a certificate on paper. It returns when the certificate is printed or has gone
// elsewhere, and tells the learner itself when it could not be printed.
class CertificatePrinter {
public:
    virtual ~CertificatePrinter() = default;
    virtual CertificatePlace print(const Certificate& certificate) = 0;
};

} // namespace runner
