#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The programs' texts and Qt's own in the desktop's language.
namespace common {

// The English forms of the texts with a count (%n): the texts are written in English, and these
// say "1 question" but "2 questions". Installed first, so that any language falls back to them.
void installEnglishForms();

// Installs the English forms, then the translation of the programs' texts for the first of the
// languages (the desktop's: QLocale::system().uiLanguages()) that has one in `folder`
// (quizmaker_de.qm...), and with it Qt's own texts in that language (qtbase_de.qm). English before
// any of them keeps every text English. The language installed, or nothing.
std::optional<QLocale> installTranslations(const QStringList& languages, const QString& folder);

// installTranslations for the desktop's languages from the folder beside the running program.
std::optional<QLocale> installDesktopTranslations();

// The formats of the dates shown with the texts: the desktop's, unless the texts are shown in
// another language than the desktop's formats are for; then that language's.
QLocale datesLocale(const std::optional<QLocale>& shown, const QLocale& desktop = QLocale::system());

// The date as `locale` writes it in words, without the weekday: "4 January 2027", "4. Januar 2027".
QString dateInWords(const QDate& date, const QLocale& locale);

// Where the translations are beside a program in programFolder: installed under
// share/quizmaker/translations, in the build tree in translations.
QString translationsFolder(const QString& programFolder);

} // namespace common
