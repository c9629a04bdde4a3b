#pragma once

#include "runner/core/missedquestion.h"

#include <QFont>
#include <QListWidget>
#include <QStringList>

#include <vector>

namespace runner {

// The questions a run missed, each with its right answer and the learner's first choice
// ("expand: widen (you chose: shrink)"), or "Nothing missed".
// The lines are drawn in the list's font. One too long for the list's width wraps between words;
// a word too long for it makes every line smaller, down to the size at which the longest word
// fits, so no text is ever cut off. The list scrolls when its lines are more than it can hold.
class MissedList : public QListWidget {
    Q_OBJECT
public:
    explicit MissedList(QWidget* parent = nullptr);

    void setMissed(const std::vector<MissedQuestion>& missed);
    // The font the lines are drawn in now.
    QFont shownFont() const { return m_shown; }
    // How wide a line is: the list's width, less room for its scroll bar, which is always kept so
    // that its coming and going never wraps the lines anew.
    int lineWidth() const;
    // Where the text of a line is drawn within the line's place; what does not fit is cut off.
    QRect textArea(const QRect& line) const;
    // Scrolls for a navigation key (the arrows up and down, Page Up and Down, Home, End), or with
    // the focus moves the current line; false for any other key.
    bool scrollFor(int key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect textArea(const QRect& line, const QFont& font) const;
    // How many times too wide for a line the widest missed word is at `font`.
    double overflow(const QFont& font) const;
    QFont fittedFont() const;
    // Fits the font to the list's width and lays the lines out anew, when either changed.
    void fit();
    void layOut();

    QStringList m_words;
    QFont m_shown;
    int m_laidOutWidth = -1;
};

} // namespace runner
