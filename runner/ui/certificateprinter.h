#pragma once

#include <QDate>
#include <QPicture>
#include <QSize>
#include <QString>

namespace runner {

struct Certificate {
    QPicture page; // the results window's design area as drawing commands, without its two buttons
    QSize size;    // the area the page was drawn in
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
