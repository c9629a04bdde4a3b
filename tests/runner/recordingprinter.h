#pragma once

#include "runner/ui/certificateprinter.h"

#include <vector>

// Keeps every certificate it is given instead of printing it.
class RecordingPrinter final : public runner::CertificatePrinter {
public:
    std::vector<runner::Certificate> printed;
    void print(const runner::Certificate& certificate) override { printed.push_back(certificate); }
};
