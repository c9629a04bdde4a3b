#pragma once

#include <QDate>
#include <QImage>
#include <QString>

namespace runner {

struct Certificate {
    QImage image; // the results window as the learner sees it, without its two buttons
    QString lessonTitle;
    QString learnerName;
    QDate date;
};

// Puts a certificate on paper. It returns when the certificate is printed or has gone
// elsewhere, and tells the learner itself when it could not be printed.
class CertificatePrinter {
public:
    virtual ~CertificatePrinter() = default;
    virtual void print(const Certificate& certificate) = 0;
};

} // namespace runner
