#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace editor {

// A one-line field box. Its typing limit holds back the author only: the editor itself may put a
// longer text in, as it does with a three-digit question number. Gaining the focus selects all.
class SingleLineBox : public QLineEdit {
    Q_OBJECT
public:
    SingleLineBox(int typingLimit, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A multi-line field box: Enter makes a line break, Tab moves on, typing and pasting stop at the
// limit. Gaining the focus selects all.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineBox(int typingLimit, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Characters that may still be typed over the selection.
    int room() const;

    int m_typingLimit;
};

} // namespace editor
