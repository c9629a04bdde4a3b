#include "common/ui/scaleddialogs.h"

#include "common/texts.h"
#include "common/ui/fittedlabel.h"
#include "common/ui/scaledarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

// Some of the owner stays in sight around a dialog.
constexpr double kRoomShare = 0.9;

QMessageBox::StandardButtons standardButtons(common::Buttons buttons)
{
    switch (buttons) {
    case common::Buttons::Ok:
        return QMessageBox::Ok;
    case common::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case common::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case common::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(common::Icon icon)
{
    switch (icon) {
    case common::Icon::None:
        return QMessageBox::NoIcon;
    case common::Icon::Warning:
        return QMessageBox::Warning;
    case common::Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The size the window is shown at: a maximised window the window manager has not grown yet is
// taken at the size it is about to have, as a dialog opened at start-up would otherwise be drawn
// for a window of the design's size.
QSize shownSize(const QWidget& window)
{
    const QSize now = window.size();
    if (!(window.windowState() & Qt::WindowMaximized) || !window.screen())
        return now;
    return now.expandedTo(window.screen()->availableGeometry().size());
}

// Puts a shown dialog in the middle of the window it belongs to, as that window is shown: Qt
// centred it on the window as it was when the dialog opened, which at start-up is a corner of the
// screen.
void centreOverOwner(QDialog& dialog)
{
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!owner || shownSize(*owner) == owner->size())
        return;
    const QRect area = owner->screen()->availableGeometry();
    QRect placed(QPoint(), dialog.frameGeometry().size());
    placed.moveCenter(area.center());
    dialog.move(placed.topLeft());
}

// An input dialog that takes its place once it has its size.
class CentredInputDialog final : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        QInputDialog::showEvent(event);
        centreOverOwner(*this);
    }
};

// The scale of the window's design area once the window is shown at shownSize.
double shownScale(const QWidget& window, const ScaledArea& area)
{
    const QWidget& host = *static_cast<const QWidget*>(area.parent());
    const QSizeF design = QSizeF(area.area().size()) / area.scale();
    const QSize grown = shownSize(window) - window.size();
    const QSize room = host.size() + grown;
    return std::max(area.scale(), std::min(room.width() / design.width(), room.height() / design.height()));
}

} // namespace

bool showsText(const QWidget& control)
{
    if (!control.isVisible())
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return !button->text().isEmpty();
    return false;
}

QFont dialogFont(const QWidget* owner)
{
    QFont font = QApplication::font("QMessageBox");
    const ScaledArea* area = owner ? ScaledArea::of(*owner) : nullptr;
    if (!area)
        return font;
    const QWidget& window = *owner->window();
    double smallest = 0;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const double points = area->designFont(*control).pointSizeF();
        if (points > 0 && showsText(*control) && (smallest == 0 || points < smallest))
            smallest = points;
    }
    font.setPointSizeF(std::max(font.pointSizeF(), smallest * shownScale(window, *area)));
    return font;
}

QSize dialogRoom(const QWidget* owner)
{
    const QSize whole =
        owner ? shownSize(*owner->window()) : QApplication::primaryScreen()->availableGeometry().size();
    return whole * kRoomShare;
}

QFont titleFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

int titleWidth(const QString& title)
{
    const QFontMetrics metrics(titleFont());
    // The frame's icon, close, maximise and minimise buttons take about a line's height each.
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

ScaledMessageBox::ScaledMessageBox(Icon icon, const QString& title, const QString& text,
                                   StandardButtons buttons, QWidget* owner)
    : QMessageBox(icon, title, text, buttons, owner), m_room(dialogRoom(owner))
{
    // Texts from a lesson file are shown as they stand, never read as markup.
    setTextFormat(Qt::PlainText);
    setFont(largestFittingFont(dialogFont(owner), [this](const QFont& font) {
        setFont(font);
        return overflowOf(QSizeF(0, fittedSize().height()), m_room);
    }));
}

void ScaledMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // The box sized itself for a desktop-sized font and may have let its text break inside words;
    // the text set again is laid out afresh, at word breaks.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QString shown = label->text();
        label->clear();
        label->setText(shown);
    }
    fit();
    centreOverOwner(*this);
}

bool ScaledMessageBox::event(QEvent* event)
{
    // The box would size itself again for a desktop-sized font whenever its layout asks; the
    // fitted size is kept instead.
    if (event->type() == QEvent::LayoutRequest) {
        const bool handled = QDialog::event(event);
        if (isVisible())
            fit();
        return handled;
    }
    return QMessageBox::event(event);
}

QSize ScaledMessageBox::fittedSize()
{
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return size();
    label->setWordWrap(true);
    layout()->activate();
    // Everything beside the text (margins, icon, spacing), and the text on lines of its own.
    const int least = layout()->totalMinimumSize().width();
    const int beside = least - label->minimumSizeHint().width();
    const int natural = QFontMetrics(label->font()).size(0, label->text()).width() + 1 + beside;
    const int width = std::max({titleWidth(windowTitle()), least, std::min(natural, m_room.width())});
    return {width, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                 : layout()->totalMinimumSize().height()};
}

void ScaledMessageBox::fit()
{
    const QSize fitted = fittedSize();
    if (size() != fitted || minimumSize() != maximumSize())
        setFixedSize(fitted);
}

std::unique_ptr<QMessageBox> messageBox(const QString& text, const QString& title, common::Buttons buttons,
                                        common::Icon icon, QWidget* owner)
{
    return std::make_unique<ScaledMessageBox>(boxIcon(icon), title, text, standardButtons(buttons), owner);
}

std::unique_ptr<QMessageBox> savedFileBox(const QString& text, const QString& title, QWidget* owner)
{
    auto box =
        std::make_unique<ScaledMessageBox>(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    QPushButton* open = box->addButton(common::texts::openSavedFile(), QMessageBox::ActionRole);
    open->setObjectName(QStringLiteral("open"));
    QPushButton* folder = box->addButton(common::texts::showSavedFileInFolder(), QMessageBox::ActionRole);
    folder->setObjectName(QStringLiteral("showInFolder"));
    // As the plain notice was: Return and Escape close it.
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

std::unique_ptr<QInputDialog> inputDialog(const QString& prompt, const QString& title, const QString& initial,
                                          QWidget* owner)
{
    std::unique_ptr<QInputDialog> dialog = std::make_unique<CentredInputDialog>(owner);
    dialog->setWindowTitle(title);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setLabelText(prompt);
    dialog->setTextValue(initial);
    const QSize room = dialogRoom(owner);
    dialog->setFont(dialogFont(owner));
    // A prompt too wide for the room is wrapped rather than made smaller. The dialog's layout
    // sets the dialog's own minimum, so the width is asked of the label.
    if (auto* label = dialog->findChild<QLabel*>()) {
        const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
        const int sides = margins.left() + margins.right();
        const int natural = QFontMetrics(dialog->font()).horizontalAdvance(prompt) + 1;
        label->setWordWrap(true);
        label->setMinimumWidth(std::max(titleWidth(title) - sides, std::min(natural, room.width() - sides)));
    }
    return dialog;
}

} // namespace ui
