#pragma once

#include "runner/ui/certificateprinter.h"

#include <vector>

// Keeps every certificate it is given instead of printing it.
class RecordingPrinter final : public runner::CertificatePrinter {
public:
    std::vector<runner::Certificate> printed;
    // Where every certificate is said to have gone: nowhere unless the test says.
    runner::CertificatePlace place;
    runner::CertificatePlace print(const runner::Certificate& certificate) override
    {
        printed.push_back(certificate);
        return place;
    }
};
