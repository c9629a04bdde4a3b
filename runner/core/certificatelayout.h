#pragma once

#include "runner/core/results.h"

#include <QDate>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace runner {

// What a certificate says: everything the results window shows, and the learner's name.
struct Certificate {
    QString lessonTitle;
    QString learnerName;
    QDate date;        // for the file name
    QString shownDate; // in words, in the language of the dates
    RunResults results;
    bool practice = false; // a practice of the questions a run missed, not a run of the lesson
};

// The lines of a certificate, from the top of the page down: the practice's line only on a
// practice's certificate; the two signatures' captions side by side under a line each to sign on,
// and the last three side by side at the foot.
enum class CertificateLine {
    Heading,
    AwardedTo,
    Name,
    ForLesson,
    Title,
    Practice,
    Percentage,
    Grade,
    TeacherSignature,
    ParentSignature,
    Date,
    Time,
    Questions
};

struct PlacedLine {
    CertificateLine line;
    QRectF box; // the text is centred in it, at most as high as the box and never wider
    QString text;
};

// Where everything goes on a landscape page, in points from the page's top left corner; the name's
// box is the highest of all.
struct CertificateLayout {
    QRectF border;    // the outer line, well inside what printers reach
    QRectF innerLine; // the thin line inside it
    double borderWidth = 0;
    QRectF art; // the program's picture, above the heading
    std::vector<PlacedLine> lines;
};

CertificateLayout certificateLayout(const Certificate& certificate, const QSizeF& pagePoints);

} // namespace runner
