#pragma once

#include "common/prompts.h"

#include <QFont>
#include <QInputDialog>
#include <QMessageBox>

#include <memory>

namespace ui {

// Whether a control shows a text now: a visible label or button with one.
bool showsText(const QWidget& control);
// The font of a dialog over `owner`: as large, for the screen, as the smallest text among the
// scaled controls of the owner's window, and never smaller than the desktop's own.
QFont dialogFont(const QWidget* owner);
// What a dialog over `owner` may cover: most of the owner's window, or of the screen without one.
QSize dialogRoom(const QWidget* owner);
// The font the desktop gives window titles, as bold as window managers draw them.
QFont titleFont();
// How wide a dialog must be for its whole title in the title font, besides its frame's buttons.
int titleWidth(const QString& title);

// A message box at the scale of the window it is shown over: its text in dialogFont, made smaller
// only where the box would not fit dialogRoom, wrapped at word breaks to that room; the box wide
// enough for its title.
class ScaledMessageBox final : public QMessageBox {
    Q_OBJECT
public:
    ScaledMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                     QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The box's size at its font: its text unwrapped where the room allows, else wrapped to it.
    QSize fittedSize();
    void fit();
    QSize m_room;
};

// The boxes QtPrompts shows, built apart from their showing so that a test can measure them.
std::unique_ptr<QMessageBox> messageBox(const QString& text, const QString& title, common::Buttons buttons,
                                        common::Icon icon, QWidget* owner);
// The notice of a saved file: Open (object name "open"), Show in Folder ("showInFolder") and OK,
// which Return and Escape answer.
std::unique_ptr<QMessageBox> savedFileBox(const QString& text, const QString& title, QWidget* owner);
std::unique_ptr<QInputDialog> inputDialog(const QString& prompt, const QString& title, const QString& initial,
                                          QWidget* owner);

} // namespace ui
