#pragma once

#include "history/runrecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <QUuid>

#include <functional>
#include <vector>

namespace history {

// A statement for a school's Learning Record Store, with its own id, so that sending it again
// never makes a second one there.
struct XapiStatement {
    QUuid id;
    QJsonObject statement;
};

// The statements of a finished run (xAPI 1.0.3): the run "completed" by its actor (the login as an
// account, the learner's name), the lesson as the activity, named by the SHA-256 of its bytes,
// with the score, success by grade and duration; then each question "answered", as a choice
// interaction of that lesson, with its response. All share the run's registration. None for a
// practice or a run that did not reach its results. `newId` gives each statement and the
// registration its id.
std::vector<XapiStatement> runStatements(const RunRecord& run, const std::vector<AskedQuestion>& questions,
                                         const std::function<QUuid()>& newId);

// A statement given its actor's name again, when the run was named after it was recorded.
QJsonObject withActorName(QJsonObject statement, const QString& name);

// One statement as a line of JSON, for a file of JSON lines.
QByteArray statementLine(const QJsonObject& statement);

} // namespace history
