#include "lessontool/hunspelldictionary.h"

#include "lessontool/texts.h"

#include <QFileInfo>

#include <hunspell/hunspell.hxx>

#include <string>
#include <utility>

namespace lessontool {
namespace {

constexpr std::pair<SpellingLanguage, const char*> kPackages[] = {
    {SpellingLanguage::English, "hunspell-en-us"},
    {SpellingLanguage::German, "hunspell-de-de"},
    {SpellingLanguage::French, "hunspell-fr"},
    {SpellingLanguage::Spanish, "hunspell-es"},
};

// The dictionaries' names without .aff and .dic, the first found taken.
QStringList dictionaryNames(SpellingLanguage language)
{
    switch (language) {
    case SpellingLanguage::English:
        return {QStringLiteral("en_US")};
    case SpellingLanguage::German:
        return {QStringLiteral("de_DE")};
    case SpellingLanguage::French:
        return {QStringLiteral("fr_FR"), QStringLiteral("fr")};
    case SpellingLanguage::Spanish:
        return {QStringLiteral("es_ES")};
    }
    return {};
}

} // namespace

HunspellDictionary::HunspellDictionary(std::unique_ptr<Hunspell> hunspell) : m_hunspell(std::move(hunspell))
{
}

HunspellDictionary::~HunspellDictionary() = default;

common::Result<std::unique_ptr<HunspellDictionary>, QString>
HunspellDictionary::open(SpellingLanguage language, const QString& folder)
{
    const QStringList names = dictionaryNames(language);
    for (const QString& name : names) {
        const QString base = folder + QLatin1Char('/') + name;
        // Hunspell says nothing of a file it cannot read: it then knows no word.
        if (QFileInfo(base + QStringLiteral(".aff")).isReadable() &&
            QFileInfo(base + QStringLiteral(".dic")).isReadable())
            return std::unique_ptr<HunspellDictionary>(new HunspellDictionary(
                std::make_unique<Hunspell>(QFile::encodeName(base + QStringLiteral(".aff")).constData(),
                                           QFile::encodeName(base + QStringLiteral(".dic")).constData())));
    }
    const char* package = "";
    for (const auto& [known, name] : kPackages) {
        if (known == language)
            package = name;
    }
    return common::Failure{texts::noDictionary(
        languageCode(language), folder + QLatin1Char('/') + names.front() + QStringLiteral(".dic"),
        QString::fromLatin1(package))};
}

bool HunspellDictionary::contains(const QString& word) const
{
    // Debian's dictionaries of the four languages are all UTF-8.
    return m_hunspell->spell(word.toStdString());
}

} // namespace lessontool
