#include "common/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace common {
namespace {

// Owned by the application, which keeps them for as long as it runs.
bool install(const QString& file)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// A translation with no text translated yet (the file a new language starts from) is none.
bool install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) && !translator->isEmpty() &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void installEnglishForms()
{
    install(QStringLiteral(":/translations/quizmaker_en.qm"));
}

std::optional<QLocale> installTranslations(const QStringList& languages, const QString& folder)
{
    installEnglishForms();
    // The first language of the list that has a translation, unless English, the texts' own
    // language, comes before it.
    for (const QString& language : languages) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            return std::nullopt;
        if (install(wanted, QStringLiteral("quizmaker"), folder)) {
            install(wanted, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return wanted;
        }
    }
    return std::nullopt;
}

QLocale datesLocale(const std::optional<QLocale>& shown, const QLocale& desktop)
{
    return shown && shown->language() != desktop.language() ? *shown : desktop;
}

QString dateInWords(const QDate& date, const QLocale& locale)
{
    // The long format with its weekday taken out, wherever the language puts it.
    static const QRegularExpression weekday(QStringLiteral(R"(\s*,?\s*dddd,?\s*)"));
    return locale.toString(
        date, locale.dateFormat(QLocale::LongFormat).replace(weekday, QStringLiteral(" ")).trimmed());
}

QString translationsFolder(const QString& programFolder)
{
    const QDir beside(programFolder);
    const QString installed = beside.filePath(QStringLiteral(QUIZ_INSTALLED_TRANSLATIONS));
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QDir::cleanPath(beside.filePath(QStringLiteral(QUIZ_BUILD_TREE_TRANSLATIONS)));
}

std::optional<QLocale> installDesktopTranslations()
{
    return installTranslations(QLocale::system().uiLanguages(),
                               translationsFolder(QCoreApplication::applicationDirPath()));
}

} // namespace common
