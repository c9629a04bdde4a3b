#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace editor {

// A one-line field box. Its typing limit holds back the author only: the editor itself may put a
// longer text in, as it does with a three-digit question number. Gaining the focus selects all;
// Return moves on, as Tab does.
class SingleLineBox : public QLineEdit {
    Q_OBJECT
public:
    SingleLineBox(int typingLimit, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A multi-line field box: Return and Tab move on, Shift+Return makes a line break where line breaks
// are allowed, typing and pasting stop at the limit. Gaining the focus selects all.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineBox(int typingLimit, QWidget* parent);
    // Only texts that the runner shows on several lines take a line break.
    void setLineBreaksAllowed(bool allowed) { m_lineBreaks = allowed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Characters that may still be typed over the selection.
    int room() const;

    int m_typingLimit;
    bool m_lineBreaks = true;
};

} // namespace editor
