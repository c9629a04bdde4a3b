#include "lessontool/lessonimport.h"

#include "common/codepage.h"
#include "lessontool/csvcolumns.h"
#include "lessontool/texts.h"

#include <algorithm>

namespace lessontool {
namespace {

using namespace lesson;

// What the editor refuses in a lesson file: a control character other than a line break's.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n');
}

qsizetype firstControl(const QString& text)
{
    const auto found = std::find_if(text.begin(), text.end(), isControl);
    return found == text.end() ? -1 : qsizetype(found - text.begin());
}

// A spreadsheet that cannot write a character in Windows-1252 may write the last byte of its
// code point instead: "\x19" for "’".
QString controlMessage(QChar control)
{
    const QString code = QStringLiteral("%1").arg(control.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    const char32_t likely = 0x2000 + control.unicode();
    if (inCodePage(likely))
        return texts::controlCharacterProbably(
            code, QString::fromUcs4(&likely, 1),
            QStringLiteral("%1").arg(uint(likely), 4, 16, QLatin1Char('0')).toUpper());
    return texts::controlCharacter(code);
}

// Where the character at index of the field's text stands in the file.
CsvPlace placeInField(const CsvField& field, qsizetype index)
{
    CsvPlace place = field.place;
    if (field.quoted)
        ++place.column;
    for (qsizetype i = 0; i < index; ++i) {
        const QChar c = field.text[i];
        if (c == QLatin1Char('\n'))
            place = {place.line + 1, 1};
        else if (!c.isLowSurrogate())
            place.column += field.quoted && c == QLatin1Char('"') ? 2 : 1;
    }
    return place;
}

// Why the text cannot be stored as it is, or nothing.
std::optional<QString> storingProblem(const QString& text, Overlong overlong)
{
    if (const qsizetype control = firstControl(text); control >= 0)
        return controlMessage(text[control]);
    for (const char32_t c : text.toUcs4()) {
        if (!inCodePage(c))
            return texts::notWindows1252(
                QString::fromUcs4(&c, 1),
                QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
    }
    const qsizetype length = toCodePage(storedLineBreaks(text)).size();
    if (overlong == Overlong::Refuse && length > kTextSlotWidth)
        return texts::tooLong(text, length, kTextSlotWidth);
    return std::nullopt;
}

// The text as its slot keeps it: line breaks as CR LF, and no more than a slot's width. A cut that
// would keep the CR of a line break without its LF is made before the CR, so that no half line
// break is stored (the lesson would not export and import again as it is).
QString slotText(const QString& text)
{
    QString stored = storedLineBreaks(text);
    if (stored.size() > kTextSlotWidth) {
        // Nineteen letters and a line break are cut to 20 characters that end in CR, and then to
        // the 19 letters.
        stored.truncate(kTextSlotWidth);
        if (stored.endsWith(QLatin1Char('\r')))
            stored.chop(1);
    }
    return stored;
}

// The command-line option that gives the header slot's text, if any.
struct HeaderOption {
    int slot;
    const char* option;
    // A reference into the caller's LessonHeader, which must outlive this struct.
    const std::optional<QString>& given;
};

// For each slot the later source wins: the default, the file's setting, then the command line. The
// record is returned even when problems were added; importLesson drops it then.
LessonRecord headerRecord(const LessonHeader& header, const std::vector<CsvSetting>& settings,
                          qsizetype questions, Overlong overlong, std::vector<ImportProblem>& problems)
{
    const HeaderOption options[] = {{Title, "--title", header.title},
                                    {FontSize, "--font-size", header.fontSize},
                                    {Introduction1, "--introduction", header.introduction},
                                    {Help1, "--help-text", header.help}};
    // Unknown keys need a pass of their own, since the loop over the slots looks up known keys and
    // would pass over a misspelt one in silence.
    for (const CsvSetting& setting : settings) {
        const bool known =
            std::any_of(kHeaderSettings.begin(), kHeaderSettings.end(),
                        [&](const HeaderSetting& known) { return setting.key == QLatin1String(known.key); });
        if (!known)
            problems.push_back({setting.place, QString(), texts::notASetting(setting.key)});
    }
    LessonRecord record;
    for (const HeaderSetting& slot : kHeaderSettings) {
        std::optional<CsvPlace> place;
        QString value = slot.slot == FontSize ? QStringLiteral("20") : QString();
        // No break on a match: when a file repeats a setting, the last one counts, and its place
        // goes with it.
        for (const CsvSetting& setting : settings) {
            if (setting.key == QLatin1String(slot.key))
                value = setting.value, place = setting.place;
        }
        const auto option =
            std::find_if(std::begin(options), std::end(options),
                         [&slot](const HeaderOption& option) { return option.slot == slot.slot; });
        // The place is cleared so that a fault in the option's text is not blamed on a line of the
        // file.
        if (option != std::end(options) && option->given)
            value = *option->given, place.reset();
        if (auto problem = storingProblem(value, overlong))
            problems.push_back(
                {place,
                 place || option == std::end(options) ? QString() : QString::fromLatin1(option->option),
                 *problem});
        record.setText(slot.slot, slotText(value));
    }
    record.setText(TotalQuestions, QString::number(questions));
    return record;
}

// Blank as the lesson would keep it: a row whose texts a cut leaves blank makes no question, as the
// export of that question would make none on its next import.
bool isBlank(const CsvRow& row, Overlong overlong)
{
    for (size_t i = 0; i < row.size(); ++i) {
        const bool cut = overlong == Overlong::Truncate && i < kTextColumns;
        if (!(cut ? slotText(row[i].text) : row[i].text).trimmed().isEmpty())
            return false;
    }
    return true;
}

// The words of a field in lower case without accents, so that "Réponse" reads as "reponse".
QStringList wordsOf(const QString& field)
{
    QString plain;
    for (const QChar c : field.normalized(QString::NormalizationForm_D)) {
        if (c.isLetter())
            plain += c.toLower();
        else if (c.category() != QChar::Mark_NonSpacing)
            plain += QLatin1Char(' ');
    }
    return plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whether one of the words is one of the names: a long name also as the start of a word
// ("answers", "Antworten"), a short one only whole ("son", not "person").
bool saysOneOf(const QStringList& words, std::initializer_list<const char*> names)
{
    return std::any_of(words.begin(), words.end(), [&names](const QString& word) {
        return std::any_of(names.begin(), names.end(), [&word](const char* name) {
            const QLatin1String wanted(name);
            return word == wanted || (wanted.size() >= 5 && word.startsWith(wanted));
        });
    });
}

// What a teacher writes over the first column, in the languages the programs speak.
bool namesTheQuestion(const QString& field)
{
    return saysOneOf(wordsOf(field), {"question", "frage", "pregunta"}) ||
           field.trimmed().compare(texts::columnNames(false).front(), Qt::CaseInsensitive) == 0;
}

// A column's name: what export writes, in any language it is translated into, or a word a teacher
// would put over the column.
bool namesAColumn(const QString& field)
{
    return namesTheQuestion(field) ||
           saysOneOf(wordsOf(field),
                     {"answer",  "correct",   "right",     "wrong",   "sound", "wav",    "antwort", "richtig",
                      "korrekt", "falsch",    "ton",       "reponse", "bonne", "juste",  "fausse",  "faux",
                      "son",     "respuesta", "incorrect", "falsa",   "falso", "sonido", "audio"}) ||
           texts::columnNames(true).contains(field.trimmed(), Qt::CaseInsensitive);
}

bool looksLikeHeading(const CsvRow& row)
{
    return namesTheQuestion(row.front().text) &&
           std::all_of(row.begin() + 1, row.end(), [](const CsvField& field) {
               return field.text.trimmed().isEmpty() || namesAColumn(field.text);
           });
}

std::optional<QString> soundProblem(const QString& name)
{
    if (name.isEmpty() || name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return std::nullopt;
    return texts::notAWavName(name);
}

std::optional<LessonRecord> questionRecord(const CsvRow& row, int number, QChar separator, Overlong overlong,
                                           std::vector<ImportProblem>& problems)
{
    if (row.size() < kTextColumns || row.size() > kColumnSlots.size()) {
        const QString count = QString::number(row.size());
        problems.push_back({row.front().place, QString(),
                            separator.isNull() ? texts::rowFields(count)
                                               : texts::rowFieldsSeparated(count, separatorName(separator))});
        return std::nullopt;
    }
    LessonRecord record;
    const size_t before = problems.size();
    for (size_t i = 0; i < row.size(); ++i) {
        // A sound file's name cut short names another file: it is stored whole or not at all.
        const bool sound = i >= kTextColumns;
        auto problem = storingProblem(row[i].text, sound ? Overlong::Refuse : overlong);
        if (!problem && sound)
            problem = soundProblem(row[i].text);
        // A control character is said where it is, in the middle of its field.
        const qsizetype control = firstControl(row[i].text);
        if (problem)
            problems.push_back(
                {control >= 0 ? placeInField(row[i], control) : row[i].place, QString(), *problem});
        record.setText(kColumnSlots[i], slotText(row[i].text));
    }
    record.setText(QuestionNumber, QString::number(number));
    if (problems.size() != before)
        return std::nullopt;
    return record;
}

} // namespace

void blankControlCharacters(CsvTable& table, LessonHeader& header)
{
    const auto blank = [](QString& text) {
        std::replace_if(text.begin(), text.end(), isControl, QLatin1Char(' '));
    };
    for (CsvRow& row : table.rows) {
        for (CsvField& field : row)
            blank(field.text);
    }
    for (CsvSetting& setting : table.settings)
        blank(setting.value);
    for (std::optional<QString>* given :
         {&header.title, &header.fontSize, &header.introduction, &header.help}) {
        if (*given)
            blank(**given);
    }
}

ImportedLesson importLesson(const CsvTable& csv, const LessonHeader& header, Overlong overlong,
                            HeadingRow heading, Misfit misfit)
{
    ImportedLesson imported;
    auto& problems = imported.problems;
    std::vector<CsvRow> table;
    for (const CsvRow& row : csv.rows) {
        if (!isBlank(row, overlong))
            table.push_back(row);
    }
    if (!table.empty() && (heading == HeadingRow::Present ||
                           (heading == HeadingRow::Guess && looksLikeHeading(table.front())))) {
        if (heading == HeadingRow::Guess)
            imported.notes.push_back({table.front().front().place, QString(), texts::firstRowIsHeading()});
        table.erase(table.begin());
    }
    std::vector<ImportProblem> misfits;
    for (const CsvError& error : csv.leftOut)
        misfits.push_back({error.place, QString(), error.message});

    std::vector<LessonRecord> questions;
    std::vector<CsvPlace> places;
    for (const CsvRow& row : table) {
        if (misfit == Misfit::Refuse && questions.size() == size_t(kMostQuestions))
            break; // refused below; the rows after it need no reasons of their own
        if (auto record = questionRecord(row, int(questions.size()) + 1, csv.separator, overlong, misfits)) {
            questions.push_back(*record);
            places.push_back(row.front().place);
        }
    }
    std::stable_sort(misfits.begin(), misfits.end(), [](const ImportProblem& a, const ImportProblem& b) {
        return a.place.value_or(CsvPlace{}).line < b.place.value_or(CsvPlace{}).line;
    });
    (misfit == Misfit::LeaveOut ? imported.leftOut : problems) = std::move(misfits);
    const size_t count = misfit == Misfit::Refuse ? table.size() : questions.size();
    if (count == 0)
        problems.push_back({std::nullopt, QString(), texts::holdsNoQuestions()});
    if (count > size_t(kMostQuestions)) {
        const CsvPlace place =
            misfit == Misfit::Refuse ? table[kMostQuestions].front().place : places[kMostQuestions];
        problems.push_back({place, QString(), texts::tooManyQuestions(kMostQuestions)});
    }

    std::vector<LessonRecord> records{
        headerRecord(header, csv.settings, qsizetype(count), overlong, problems)};
    records.insert(records.end(), questions.begin(), questions.end());
    if (problems.empty())
        imported.records = std::move(records);
    return imported;
}

} // namespace lessontool
