#include "history/historyreport.h"
#include "history/historystore.h"
#include "history/xapistatements.h"
#include "tests/history/historyfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace history;

namespace {

QString at(const QJsonObject& object, const QString& path)
{
    QJsonValue value = object;
    for (const QString& key : path.split(QLatin1Char('.')))
        value = value.toObject().value(key);
    return value.isString()
               ? value.toString()
               : QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
                     .mid(1)
                     .chopped(1);
}

std::vector<XapiStatement> statementsOf(const RunRecord& run)
{
    return runStatements(run, spellingQuestions(), [] { return QUuid::createUuid(); });
}

} // namespace

// Ann's run, 1 of 3 right (grade F), completed; each of its questions answered, the third without
// a response. All are one registration, each with an id of its own.
TEST(XapiStatements, ARunCompletedAndEachQuestionAnswered)
{
    const auto statements = statementsOf(spellingRun());
    ASSERT_EQ(statements.size(), 4u);
    const QJsonObject& run = statements[0].statement;
    const QString lesson = QStringLiteral("urn:quizmaker:lesson:sha256:") + QString(64, u'a');
    EXPECT_EQ(at(run, QStringLiteral("actor.name")), QStringLiteral("Ann"));
    EXPECT_EQ(at(run, QStringLiteral("actor.account.name")), QStringLiteral("ann"));
    EXPECT_EQ(at(run, QStringLiteral("verb.id")), QStringLiteral("http://adlnet.gov/expapi/verbs/completed"));
    EXPECT_EQ(at(run, QStringLiteral("object.id")), lesson);
    EXPECT_EQ(at(run, QStringLiteral("object.definition.name.en-US")), QStringLiteral("Spelling"));
    EXPECT_EQ(at(run, QStringLiteral("result.score.scaled")), QStringLiteral("0.33"));
    EXPECT_EQ(at(run, QStringLiteral("result.score.raw")), QStringLiteral("1"));
    EXPECT_EQ(at(run, QStringLiteral("result.score.max")), QStringLiteral("3"));
    EXPECT_EQ(at(run, QStringLiteral("result.success")), QStringLiteral("false"));
    EXPECT_EQ(at(run, QStringLiteral("result.duration")), QStringLiteral("PT125S"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^2026-12-21T09:02:05([+-]\\d\\d:\\d\\d|Z)$"))
                    .match(at(run, QStringLiteral("timestamp")))
                    .hasMatch())
        << at(run, QStringLiteral("timestamp")).toStdString();

    const QJsonObject& first = statements[1].statement;
    EXPECT_EQ(at(first, QStringLiteral("verb.id")),
              QStringLiteral("http://adlnet.gov/expapi/verbs/answered"));
    EXPECT_EQ(at(first, QStringLiteral("object.id")), lesson + QStringLiteral(":record:2"));
    EXPECT_EQ(at(first, QStringLiteral("object.definition.interactionType")), QStringLiteral("choice"));
    EXPECT_EQ(at(first, QStringLiteral("object.definition.correctResponsesPattern")),
              QStringLiteral("[\"ss\"]"));
    EXPECT_EQ(at(first, QStringLiteral("result.response")), QStringLiteral("s"));
    EXPECT_EQ(at(first, QStringLiteral("result.duration")), QStringLiteral("PT7S"));
    EXPECT_EQ(at(statements[2].statement, QStringLiteral("result.success")), QStringLiteral("true"));
    EXPECT_FALSE(statements[3]
                     .statement.value(QStringLiteral("result"))
                     .toObject()
                     .contains(QStringLiteral("response")));

    std::set<QString> ids;
    for (const XapiStatement& s : statements) {
        EXPECT_EQ(at(s.statement, QStringLiteral("id")), s.id.toString(QUuid::WithoutBraces));
        EXPECT_EQ(at(s.statement, QStringLiteral("context.registration")),
                  at(run, QStringLiteral("context.registration")));
        ids.insert(s.id.toString());
    }
    EXPECT_EQ(ids.size(), statements.size());
}

TEST(XapiStatements, NoneForAPracticeARunLeftEarlyOrNoLogin)
{
    RunRecord practice = spellingRun();
    practice.practice = true;
    RunRecord early = spellingRun();
    early.end = RunEnd::EndedEarly;
    RunRecord noLogin = spellingRun();
    noLogin.login.clear();
    for (const RunRecord& run : {practice, early, noLogin})
        EXPECT_TRUE(statementsOf(run).empty());
}

// The statements are queued with the run, take the learner's name when a run of nobody is named,
// and come out of quizlesson history --xapi as JSON lines.
TEST(XapiStatements, QueuedWithTheRunNamedLaterAndListed)
{
    HistoryFolder folder;
    {
        auto store = HistoryStore::open(folder.path(), lesson::posixFileOps());
        ASSERT_TRUE(store);
        const auto id = (*store)->finishRun(std::nullopt, spellingRun(QString()), spellingQuestions());
        ASSERT_TRUE(id);
        const auto queued = (*store)->queuedStatements();
        ASSERT_TRUE(queued);
        ASSERT_EQ(queued->size(), 4u);
        EXPECT_EQ(at(queued->front().statement, QStringLiteral("actor.name")), QStringLiteral("ann"));
        ASSERT_EQ((*store)->nameRun(*id, QStringLiteral("Ann")), StoreError::None);
    }
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ReportRequest request;
    request.xapi = true;
    ASSERT_TRUE(reportRuns(folder.path(), lesson::posixFileOps(), request, outStream, errStream));
    outStream.flush();
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    for (const QString& line : lines) {
        const QJsonObject statement = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_EQ(at(statement, QStringLiteral("actor.name")), QStringLiteral("Ann")) << line.toStdString();
    }
}
