// Writes the pseudo-translation of a .ts file: every text in brackets and 40% longer, each word
// lengthened by its own first letters, the places of its arguments (%1, %n), its mnemonic (&) and
// its line breaks kept. A window shown in it tells at once whether a text is cut off, overflows, or
// was never translated.
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {

// Appends the first 40% of the word, rounded up, in lower case: "Open" has 4 letters, so ceil(1.6)
// = 2 more make "Openop", and "A" becomes "Aa". An empty word gets no extra letters, so the loop
// with its modulo by the size is not entered.
QString lengthened(const QString& word)
{
    const auto extra = qsizetype(std::ceil(word.size() * 0.4));
    QString more;
    for (qsizetype i = 0; i < extra; ++i)
        more += word.at(i % word.size()).toLower();
    return word + more;
}

// Collects letters in word and writes them lengthened as soon as something else follows: "&Open
// %1" becomes "[&Openop %1]". A mnemonic inside a word splits it, so "E&xit" becomes "[Ee&xitxi]".
QString pseudo(const QString& source)
{
    QString out = QStringLiteral("[");
    QString word;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        // An argument's place goes through as it is.
        if (c == u'%' && i + 1 < source.size() && (source.at(i + 1).isDigit() || source.at(i + 1) == u'n')) {
            out += lengthened(word) + c;
            word.clear();
            // Takes the whole place, as in %12. Left to the letter branch, the n of %n would be
            // doubled and no longer stand for the number alone.
            while (i + 1 < source.size() && (source.at(i + 1).isDigit() || source.at(i + 1) == u'n'))
                out += source.at(++i);
            continue;
        }
        if (c.isLetter()) {
            word += c;
            continue;
        }
        if (!word.isEmpty())
            out += lengthened(word);
        word.clear();
        out += c;
    }
    // A text that ends in a letter still has its last word waiting.
    if (!word.isEmpty())
        out += lengthened(word);
    return out + QLatin1Char(']');
}

} // namespace

// Copies contexts, names, messages and sources, and writes a new translation after each source.
// Other elements, such as locations and translations already there, are dropped. The exit status
// is 2 for wrong usage, 1 for a file or XML error and 0 for success.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pseudots IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(args[1]);
    QFile out(args[2]);
    // The input is opened first, so a missing one leaves an existing output untouched. The two
    // must be different files, since opening for writing empties the output.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pseudots: cannot read %s or write %s\n", qPrintable(args[1]),
                     qPrintable(args[2]));
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // English: two plural forms, as the texts have.
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    // Carried from a message's start tag to the source inside it, which decides how the
    // translation is written.
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("context")) {
            writer.writeStartElement(QStringLiteral("context"));
        } else if (reader.isEndElement() && reader.name() == QLatin1String("context")) {
            writer.writeEndElement();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("name")) {
            writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
        } else if (reader.isStartElement() && reader.name() == QLatin1String("message")) {
            numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            writer.writeStartElement(QStringLiteral("message"));
            if (numerus)
                writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        } else if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            // This reads up to and including the end tag, so source, like name, needs no branch
            // for its end.
            const QString source = reader.readElementText();
            writer.writeTextElement(QStringLiteral("source"), source);
            writer.writeStartElement(QStringLiteral("translation"));
            if (numerus) {
                // Both forms get the same text: "%n question(s)" gives "[%n questionques(ss)]"
                // twice.
                for (int form = 0; form < 2; ++form)
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
            } else {
                writer.writeCharacters(pseudo(source));
            }
            writer.writeEndElement();
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
            writer.writeEndElement();
        }
    }
    // Closes the TS element, which no branch above does.
    writer.writeEndDocument();
    // Malformed XML also ends the loop, so only this check tells it from a complete file.
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudots: %s: %s\n", qPrintable(args[1]), qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
