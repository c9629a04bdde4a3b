/*
 * Checks that a window is fully translated and that its longer texts still fit. With a
 * PseudoTranslation alive, translated text stands in brackets, so letters left outside them betray
 * a text that bypassed translation. expectEveryTextWhole() walks the window's widgets, passes
 * their texts to expectTranslated() and measures those of labels and buttons with fitsIn(). The
 * window should fetch its texts while the translation is installed.
 */
#pragma once

#include "common/ui/fittedbutton.h"
#include "common/ui/fittedlabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace support {

// The pseudo-translation installed for as long as the object lives: every text of the programs in
// brackets and 40% longer than in English.
class PseudoTranslation {
public:
    // A failed load is recorded as a test failure but doesn't stop the test. Qt keeps a pointer to
    // the translator, so the member has to live until the destructor removes it.
    PseudoTranslation()
    {
        EXPECT_TRUE(m_translator.load(QStringLiteral(QUIZ_PSEUDO_QM)));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~PseudoTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    PseudoTranslation(const PseudoTranslation&) = delete;
    PseudoTranslation& operator=(const PseudoTranslation&) = delete;

private:
    QTranslator m_translator;
};

// The letters of a shown text outside its brackets, the mnemonics' '&' taken out.
inline QString outsideBrackets(QString text)
{
    // Done first, because a '&' inside a word splits it: in "O&K" both letters would look alone
    // and be dropped below, hiding an untranslated word.
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    static const QRegularExpression innermost(QStringLiteral("\\[[^\\[\\]]*\\]"));
    // Works from the inside out: "[Save [all]]" becomes "[Save ]" and then nothing. A bracket
    // without its partner doesn't match, so the letters beside it stay and the check fails.
    while (text.contains(innermost))
        text.remove(innermost);
    // A letter alone (an answer's key, a grade) is no word to translate.
    text.remove(QRegularExpression(QStringLiteral("(?<!\\p{L})\\p{L}(?!\\p{L})")));
    // Digits, spaces and signs need no translation. They go last, since removing them earlier
    // would join the lone letters of "A - B" into a word.
    text.remove(QRegularExpression(QStringLiteral("[^\\p{L}]")));
    return text;
}

// Whether `text` drawn in `font` with `flags` fits in `area`.
inline bool fitsIn(const QString& text, const QFont& font, const QRect& area, int flags)
{
    // TextShowMnemonic keeps the '&' from being measured as a drawn character. With word wrap
    // among the flags the text breaks at the area's width and grows in height. One pixel over is
    // tolerated in each direction.
    const QRect needed = QFontMetrics(font).boundingRect(area, flags | Qt::TextShowMnemonic, text);
    return needed.width() <= area.width() + 1 && needed.height() <= area.height() + 1;
}

inline void expectTranslated(const QString& text, const QString& where)
{
    EXPECT_TRUE(outsideBrackets(text).isEmpty()) << where.toStdString() << ": " << text.toStdString();
}

// Submenus are followed recursively, and each adds its title to `where`, so a failure shows the
// path to the entry.
inline void expectMenuTranslated(const QList<QAction*>& actions, const QString& where)
{
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        expectTranslated(action->text(), where);
        if (action->menu())
            expectMenuTranslated(action->menu()->actions(), where + QLatin1Char('/') + action->text());
    }
}

// Every text the window shows is translated, with nothing left outside the brackets, and whole:
// labels, panels and buttons show all of theirs inside their frame; menus, lists and headings are
// translated.
inline void expectEveryTextWhole(QWidget& window)
{
    expectTranslated(window.windowTitle(), QStringLiteral("window title"));
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Asks whether the widget would show if the window did, so the window itself may still be
        // hidden. Widgets hidden on their own or through a parent are skipped.
        if (!widget->isVisibleTo(&window))
            continue;
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        if (!widget->accessibleName().isEmpty())
            expectTranslated(widget->accessibleName(), name + QStringLiteral(" (screen reader)"));
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            expectTranslated(label->text(), name);
            const auto* fitted = qobject_cast<ui::FittedLabel*>(label);
            // contentsRect() doesn't take off the label's margin, and a negative indent means that
            // none was set. With margin 4 and indent -1 the inset is 4, and 200x30 pixels leave
            // 192x22 for the text.
            const int inset = label->margin() + std::max(label->indent(), 0);
            const QRect area = label->contentsRect().adjusted(inset, inset, -inset, -inset);
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            // A fitted label is measured in the font it reports as shown, which can differ from
            // font().
            EXPECT_TRUE(fitsIn(label->text(), fitted ? fitted->shownFont() : label->font(), area, flags))
                << name.toStdString() << " cuts off " << label->text().toStdString();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            expectTranslated(button->text(), name);
            // initFrom() copies the widget's general state but not its text, which is therefore
            // set by hand before the style is asked for the contents' rectangle.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect area =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const auto* fitted = qobject_cast<ui::FittedButton*>(button);
            EXPECT_TRUE(
                fitsIn(button->text(), fitted ? fitted->shownFont() : button->font(), area, Qt::AlignCenter))
                << name.toStdString() << " cuts off " << button->text().toStdString();
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            expectMenuTranslated(bar->actions(), name);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // Goes through the whole list, not only the chosen entry; widths aren't measured here.
            for (int i = 0; i < box->count(); ++i)
                expectTranslated(box->itemText(i), name);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            expectTranslated(group->title(), name);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
            // Headings come from the model, so a header without one is passed over. Sections that
            // show plain numbers pass, as only letters count.
            for (int i = 0; i < header->count(); ++i)
                expectTranslated(header->model()->headerData(i, header->orientation()).toString(), name);
        }
    }
}

} // namespace support
