#include "history/xapistatements.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace history {
namespace {

// Accounts have no home page of their own here: a school's logins are the computers'.
const QString kAccountHomePage = QStringLiteral("https://quizmaker.invalid/accounts");
const QString kLessonActivity = QStringLiteral("urn:quizmaker:lesson:sha256:%1");

QJsonObject verb(const QString& name)
{
    return {{QStringLiteral("id"), QStringLiteral("http://adlnet.gov/expapi/verbs/") + name},
            {QStringLiteral("display"), QJsonObject{{QStringLiteral("en-US"), name}}}};
}

QJsonObject actor(const RunRecord& run)
{
    return {{QStringLiteral("objectType"), QStringLiteral("Agent")},
            {QStringLiteral("name"), run.learner.isEmpty() ? run.login : run.learner},
            {QStringLiteral("account"), QJsonObject{{QStringLiteral("homePage"), kAccountHomePage},
                                                    {QStringLiteral("name"), run.login}}}};
}

QString lessonId(const RunRecord& run)
{
    return kLessonActivity.arg(run.lessonSha256);
}

QJsonObject lessonActivity(const RunRecord& run)
{
    return {{QStringLiteral("objectType"), QStringLiteral("Activity")},
            {QStringLiteral("id"), lessonId(run)},
            {QStringLiteral("definition"),
             QJsonObject{{QStringLiteral("name"), QJsonObject{{QStringLiteral("en-US"), run.lessonTitle}}},
                         {QStringLiteral("type"),
                          QStringLiteral("http://adlnet.gov/expapi/activities/assessment")}}}};
}

QString duration(int seconds)
{
    return QStringLiteral("PT%1S").arg(seconds);
}

// The wall clock the run was kept in, with the computer's offset from UTC, as xAPI wants it.
QString timestamp(const QDateTime& wall)
{
    const QDateTime local(wall.date(), wall.time());
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QJsonObject context(const RunRecord& run, const QUuid& registration, bool withParent)
{
    QJsonObject context{{QStringLiteral("registration"), registration.toString(QUuid::WithoutBraces)},
                        {QStringLiteral("platform"), QStringLiteral("quizrunner")}};
    if (withParent)
        context.insert(QStringLiteral("contextActivities"),
                       QJsonObject{{QStringLiteral("parent"),
                                    QJsonArray{QJsonObject{{QStringLiteral("id"), lessonId(run)}}}}});
    if (!run.computer.isEmpty())
        context.insert(QStringLiteral("extensions"),
                       QJsonObject{{QStringLiteral("urn:quizmaker:computer"), run.computer}});
    return context;
}

} // namespace

std::vector<XapiStatement> runStatements(const RunRecord& run, const std::vector<AskedQuestion>& questions,
                                         const std::function<QUuid()>& newId)
{
    if (run.practice || run.end != RunEnd::Finished || run.login.isEmpty())
        return {};
    const QUuid registration = newId();
    std::vector<XapiStatement> statements;
    const QUuid runId = newId();
    QJsonObject score{{QStringLiteral("scaled"), run.percent / 100.0},
                      {QStringLiteral("raw"), run.right},
                      {QStringLiteral("min"), 0},
                      {QStringLiteral("max"), run.asked}};
    statements.push_back(
        {runId,
         {{QStringLiteral("id"), runId.toString(QUuid::WithoutBraces)},
          {QStringLiteral("actor"), actor(run)},
          {QStringLiteral("verb"), verb(QStringLiteral("completed"))},
          {QStringLiteral("object"), lessonActivity(run)},
          {QStringLiteral("result"),
           QJsonObject{{QStringLiteral("score"), score},
                       {QStringLiteral("success"), !run.grade.isEmpty() && run.grade != QLatin1String("F")},
                       {QStringLiteral("completion"), true},
                       {QStringLiteral("duration"), duration(run.seconds)}}},
          {QStringLiteral("context"), context(run, registration, false)},
          {QStringLiteral("timestamp"), timestamp(run.ended)}}});
    for (const AskedQuestion& q : questions) {
        const QUuid id = newId();
        QJsonObject result{{QStringLiteral("success"), q.right}};
        if (q.firstAnswer)
            result.insert(QStringLiteral("response"), *q.firstAnswer);
        if (q.secondsToFirstAnswer)
            result.insert(QStringLiteral("duration"), duration(*q.secondsToFirstAnswer));
        const QJsonObject definition{
            {QStringLiteral("name"), QJsonObject{{QStringLiteral("en-US"), q.question}}},
            {QStringLiteral("type"), QStringLiteral("http://adlnet.gov/expapi/activities/cmi.interaction")},
            {QStringLiteral("interactionType"), QStringLiteral("choice")},
            {QStringLiteral("correctResponsesPattern"), QJsonArray{q.correctAnswer}}};
        statements.push_back(
            {id,
             {{QStringLiteral("id"), id.toString(QUuid::WithoutBraces)},
              {QStringLiteral("actor"), actor(run)},
              {QStringLiteral("verb"), verb(QStringLiteral("answered"))},
              {QStringLiteral("object"),
               QJsonObject{{QStringLiteral("objectType"), QStringLiteral("Activity")},
                           {QStringLiteral("id"), lessonId(run) + QStringLiteral(":record:%1").arg(q.record)},
                           {QStringLiteral("definition"), definition}}},
              {QStringLiteral("result"), result},
              {QStringLiteral("context"), context(run, registration, true)},
              {QStringLiteral("timestamp"), timestamp(run.ended)}}});
    }
    return statements;
}

QJsonObject withActorName(QJsonObject statement, const QString& name)
{
    QJsonObject agent = statement.value(QStringLiteral("actor")).toObject();
    agent.insert(QStringLiteral("name"), name);
    statement.insert(QStringLiteral("actor"), agent);
    return statement;
}

QByteArray statementLine(const QJsonObject& statement)
{
    return QJsonDocument(statement).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace history
