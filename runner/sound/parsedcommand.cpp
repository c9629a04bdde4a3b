#include "runner/sound/parsedcommand.h"

#include <optional>

namespace sound {
namespace {

constexpr QChar kBlank = QLatin1Char(' ');
constexpr QChar kQuote = QLatin1Char('"');

void skipBlanks(QStringView& rest)
{
    while (!rest.isEmpty() && rest.front() == kBlank)
        rest = rest.mid(1);
}

QStringView takeWord(QStringView& rest)
{
    skipBlanks(rest);
    qsizetype end = rest.indexOf(kBlank);
    if (end < 0)
        end = rest.size();
    const QStringView word = rest.left(end);
    rest = rest.mid(end);
    return word;
}

std::optional<ParsedCommand::Verb> verbOf(QStringView word)
{
    using Verb = ParsedCommand::Verb;
    for (const auto& [text, verb] :
         {std::pair{u"open", Verb::Open}, std::pair{u"play", Verb::Play}, std::pair{u"close", Verb::Close}}) {
        if (word.compare(QStringView(text), Qt::CaseInsensitive) == 0)
            return verb;
    }
    return std::nullopt;
}

// A quoted name runs to the next double quote, which a blank or the end must follow; any other
// name runs to the next blank and holds no double quote. So a name is always one word, and one
// that holds a double quote is refused.
common::Result<QString, SoundError> takeName(QStringView& rest)
{
    skipBlanks(rest);
    QStringView name;
    if (rest.startsWith(kQuote)) {
        const qsizetype closing = rest.indexOf(kQuote, 1);
        if (closing < 0)
            return common::Failure{SoundError::BadName};
        name = rest.mid(1, closing - 1);
        rest = rest.mid(closing + 1);
        if (!rest.isEmpty() && rest.front() != kBlank)
            return common::Failure{SoundError::BadName};
    } else {
        name = takeWord(rest);
        if (name.contains(kQuote))
            return common::Failure{SoundError::BadName};
    }
    if (name.isEmpty())
        return common::Failure{SoundError::MissingName};
    return name.toString();
}

} // namespace

common::Result<ParsedCommand, SoundError> parseCommand(const QString& text)
{
    QStringView rest(text);
    const auto verb = verbOf(takeWord(rest));
    if (!verb)
        return common::Failure{SoundError::UnknownCommand};
    auto name = takeName(rest);
    if (!name)
        return common::Failure{name.error()};

    const QStringView word = takeWord(rest);
    const bool wait = word.compare(u"wait", Qt::CaseInsensitive) == 0;
    if (!word.isEmpty() && !(wait && *verb == ParsedCommand::Verb::Play))
        return common::Failure{SoundError::UnexpectedWords};
    if (!takeWord(rest).isEmpty())
        return common::Failure{SoundError::UnexpectedWords};
    // Playing while the window goes on is not offered: every sound of the runner is waited for.
    if (*verb == ParsedCommand::Verb::Play && !wait)
        return common::Failure{SoundError::PlayWithoutWait};
    return ParsedCommand{*verb, std::move(*name)};
}

} // namespace sound
