#include "editor/ui/editorwindow.h"

#include "common/ui/accessibility.h"
#include "common/ui/fittedbutton.h"
#include "common/ui/fittedlabel.h"
#include "common/ui/geometry.h"
#include "common/ui/scaledarea.h"
#include "editor/statusline.h"
#include "editor/texts.h"
#include "editor/ui/fieldboxes.h"
#include "editor/ui/lessontable.h"
#include "editor/ui/soundslotrows.h"
#include "editor/ui/typingmarks.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSessionManager>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>

namespace editor {
namespace {

struct Place {
    int left, top, width, height;
};

// Label i stands left of box i; BoxLabel10 and box 10 share the top line.
constexpr std::array<Place, kFieldBoxCount> kLabelPlaces = {{
    {0, 360, 1095, 795},
    {0, 1320, 1095, 255},
    {0, 1680, 1095, 795},
    {0, 2520, 1095, 255},
    {0, 3000, 1095, 795},
    {0, 3840, 1095, 255},
    {0, 4320, 1095, 795},
    {0, 5160, 1095, 255},
    {0, 5640, 1095, 795},
    {0, 6480, 1095, 255},
    {0, 0, 3975, 255},
}};

constexpr std::array<Place, kFieldBoxCount> kBoxPlaces = {{
    {1080, 360, 6915, 795},
    {1080, 1200, 3855, 375},
    {1080, 1680, 6915, 795},
    {1080, 2520, 3855, 375},
    {1110, 3000, 6915, 795},
    {1080, 3840, 3855, 375},
    {1080, 4320, 6915, 795},
    {1080, 5160, 3855, 375},
    {1080, 5640, 6915, 795},
    {1080, 6480, 3855, 375},
    {3960, 0, 675, 315},
}};

// The controls reach 9555 twips across and 7695 down: the window's old outer size, a row of
// buttons for changes to the lesson as a whole, and the status line under them.
constexpr QSize kDesignSize(ui::twips(9555), ui::twips(7695));

constexpr int kMultiLineLimit = 512;
constexpr int kSingleLineLimit = 20;
constexpr int kQuestionNumberLimit = 2;

QRect placed(const Place& place)
{
    return ui::twipsRect(place.left, place.top, place.width, place.height);
}

QFont boxFont(double points)
{
    return ui::namedFont(QStringLiteral("Times New Roman"), points, ui::Weight::Bold);
}

bool isMultiLine(int box)
{
    return box < kQuestionNumberBox && box % 2 == 0;
}

} // namespace

EditorWindow::EditorWindow(lesson::FileOps& ops, common::Prompts& prompts, common::ProgramEnd end,
                           SlotServices sounds, QWidget* parent)
    : QWidget(parent), m_prompts(prompts), m_editor(ops, m_prompts), m_end(std::move(end))
{
    setObjectName(QStringLiteral("EditorWindow"));
    setFont(ui::namedFont(QStringLiteral("MS Sans Serif"), 8.25, ui::Weight::Bold));
    resize(kDesignSize);
    createFieldBoxes();
    createButtons();
    createStatusLine();
    createTable();
    m_soundSlots = new SoundSlotRows(m_editor, ops, std::move(sounds), *this);
    m_soundSlots->followInTabOrder(m_boxes);
    connect(m_soundSlots, &SoundSlotRows::changed, this, [this](const QString& message) {
        showEditor();
        if (!message.isEmpty())
            m_status->setText(message);
    });
    m_area = new ui::ScaledArea(*this, kDesignSize);
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->setObjectName(QStringLiteral("LessonWatcher"));
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &EditorWindow::lessonChangedOnDisk);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &EditorWindow::lessonChangedOnDisk);
    m_prompts.afterAsking = [this] {
        if (m_changeSeen)
            QTimer::singleShot(0, this, [this] {
                if (m_changeSeen)
                    lessonChangedOnDisk();
            });
    };
    // An author who was told that the record could not be saved stays on it, and keeps the session.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        const bool mayAsk = session.allowsInteraction();
        if (!saveForSessionEnd(mayAsk) && mayAsk)
            session.cancel();
    });
    showEditor();
}

void EditorWindow::createFieldBoxes()
{
    for (int i = 0; i < kFieldBoxCount; ++i) {
        QWidget* box;
        if (isMultiLine(i)) {
            auto* text = new MultiLineBox(kMultiLineLimit, this);
            connect(text, &QPlainTextEdit::textChanged, this, [this, i] { boxEdited(i); });
            box = text;
        } else {
            auto* line =
                new SingleLineBox(i == kQuestionNumberBox ? kQuestionNumberLimit : kSingleLineLimit, this);
            connect(line, &QLineEdit::textChanged, this, [this, i] { boxEdited(i); });
            box = line;
        }
        box->setObjectName(QStringLiteral("FieldBox%1").arg(i));
        box->installEventFilter(this);
        box->setGeometry(placed(kBoxPlaces[size_t(i)]));
        if (i != kQuestionNumberBox)
            box->setFont(boxFont(m_editor.layout().boxPoints[size_t(i)]));
        m_boxes[size_t(i)] = box;

        auto* label = new ui::FittedLabel(this);
        label->setObjectName(QStringLiteral("BoxLabel%1").arg(i));
        label->setGeometry(placed(kLabelPlaces[size_t(i)]));
        label->setWordWrap(true);
        label->setAlignment((i == kQuestionNumberBox ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        // Screen readers name each box by its label.
        label->setBuddy(box);
        m_labels[size_t(i)] = label;
    }
}

void EditorWindow::createButtons()
{
    auto* records = new ui::FittedLabel(this);
    records->setText(QCoreApplication::translate("editor", "RECORDS"));
    records->setObjectName(QStringLiteral("RecordsLabel"));
    records->setGeometry(ui::twipsRect(8280, 60, 975, 255));
    records->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("RecordButtons"));
    m_frame->setAccessibleName(records->text());
    m_frame->setGeometry(ui::twipsRect(8040, 240, 1515, 4635));

    const auto button = [](QWidget* parent, const char* name, const char* caption, QRect place) {
        auto* b = new ui::FittedButton(QCoreApplication::translate("editor", caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        return b;
    };
    connect(
        button(m_frame, "AddRecord", QT_TRANSLATE_NOOP("editor", "&Add"), ui::twipsRect(240, 300, 1095, 675)),
        &QPushButton::clicked, this, &EditorWindow::addChosen);
    connect(button(m_frame, "DeleteRecord", QT_TRANSLATE_NOOP("editor", "&Delete"),
                   ui::twipsRect(240, 1200, 1095, 735)),
            &QPushButton::clicked, this, &EditorWindow::deleteChosen);
    connect(button(m_frame, "PreviousRecord", QT_TRANSLATE_NOOP("editor", "&Previous"),
                   ui::twipsRect(240, 2160, 1095, 735)),
            &QPushButton::clicked, this, &EditorWindow::previousChosen);
    connect(button(m_frame, "NextRecord", QT_TRANSLATE_NOOP("editor", "&Next"),
                   ui::twipsRect(240, 3120, 1095, 675)),
            &QPushButton::clicked, this, &EditorWindow::nextChosen);
    connect(button(this, "OpenFile", QT_TRANSLATE_NOOP("editor", "&Open File"),
                   ui::twipsRect(8040, 5400, 1515, 495)),
            &QPushButton::clicked, this, &EditorWindow::openChosen);
    connect(button(this, "ExitButton", QT_TRANSLATE_NOOP("editor", "E&xit"),
                   ui::twipsRect(8040, 6000, 1515, 495)),
            &QPushButton::clicked, this, &EditorWindow::exitChosen);
    m_tableButton = button(m_frame, "TableButton", QT_TRANSLATE_NOOP("editor", "&Table"),
                           ui::twipsRect(240, 3960, 1095, 495));
    connect(m_tableButton, &QPushButton::clicked, this, &EditorWindow::switchView);
    m_setTotal = button(this, "SetTotal", "", ui::twipsRect(8040, 4920, 1515, 435));
    connect(m_setTotal, &QPushButton::clicked, this, &EditorWindow::setTotalChosen);

    m_undo =
        button(this, "UndoButton", QT_TRANSLATE_NOOP("editor", "Undo"), ui::twipsRect(1080, 6900, 1095, 420));
    connect(m_undo, &QPushButton::clicked, this, &EditorWindow::undoChosen);
    m_redo =
        button(this, "RedoButton", QT_TRANSLATE_NOOP("editor", "Redo"), ui::twipsRect(2280, 6900, 1095, 420));
    connect(m_redo, &QPushButton::clicked, this, &EditorWindow::redoChosen);
    m_insert = button(this, "InsertRecord", QT_TRANSLATE_NOOP("editor", "&Insert"),
                      ui::twipsRect(3600, 6900, 1095, 420));
    connect(m_insert, &QPushButton::clicked, this, &EditorWindow::insertChosen);
    m_moveUp =
        button(this, "MoveUp", QT_TRANSLATE_NOOP("editor", "Move &Up"), ui::twipsRect(4800, 6900, 1335, 420));
    connect(m_moveUp, &QPushButton::clicked, this, [this] { moveChosen(-1); });
    m_moveDown = button(this, "MoveDown", QT_TRANSLATE_NOOP("editor", "Move Do&wn"),
                        ui::twipsRect(6240, 6900, 1335, 420));
    connect(m_moveDown, &QPushButton::clicked, this, [this] { moveChosen(+1); });
    connect(button(this, "SuggestSpellings", QT_TRANSLATE_NOOP("editor", "Su&ggest"),
                   ui::twipsRect(8040, 7020, 1515, 375)),
            &QPushButton::clicked, this, &EditorWindow::suggestChosen);
    m_undo->setToolTip(QStringLiteral("Ctrl+Z"));
    m_redo->setToolTip(QStringLiteral("Ctrl+Shift+Z"));
    // The boxes' own undo would take these keys first; the lesson's undo takes back their typing too.
    const auto shortcut = [this](QKeySequence keys, void (EditorWindow::*handler)()) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, handler);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &EditorWindow::undoChosen);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &EditorWindow::redoChosen);
    shortcut(QKeySequence(Qt::Key_F1), &EditorWindow::showKeysHelp);
    // Paging through the records belongs to the record view; the table pages through its rows.
    for (auto [key, handler] : {std::pair{Qt::Key_PageUp, &EditorWindow::previousChosen},
                                std::pair{Qt::Key_PageDown, &EditorWindow::nextChosen}}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        connect(s, &QShortcut::activated, this, handler);
        m_pageKeys.push_back(s);
    }
}

void EditorWindow::showKeysHelp()
{
    m_prompts.message(texts::keysHelp(), texts::keysHelpTitle(), common::Buttons::Ok,
                      common::Icon::Information);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination combination = key->keyCombination();
        if (combination == QKeyCombination(Qt::CTRL, Qt::Key_Z) ||
            combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
            combination == QKeyCombination(Qt::Key_PageUp) ||
            combination == QKeyCombination(Qt::Key_PageDown)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EditorWindow::createTable()
{
    m_table = new LessonTable(m_editor, this);
    m_table->setObjectName(QStringLiteral("LessonTable"));
    m_table->setGeometry(ui::twipsRect(0, 0, 7995, 6855));
    m_table->hide();
    connect(m_table, &LessonTable::headerChanged, this, &EditorWindow::showEditor);
    connect(m_table, &LessonTable::pasteNotMade, this, &EditorWindow::showEditor);
    connect(&m_table->model(), &LessonTableModel::cellsWritten, this, &EditorWindow::tableWritten);
    connect(m_table, &LessonTable::questionAsked, this, &EditorWindow::addChosen);
    connect(m_table, &LessonTable::recordAsked, this, [this](qint64 recordNumber) {
        switchView();
        m_editor.showRecord(recordNumber);
        showEditor();
    });
}

void EditorWindow::switchView()
{
    // What the record view holds is saved before the table shows the lesson, and read again after.
    m_editor.showRecord(m_editor.state().RecordNumber);
    const bool table = !m_table->isVisible();
    m_table->setVisible(table);
    if (table) {
        m_table->reload();
        m_table->raise();
        m_table->setFocus();
    }
    m_tableButton->setText(table ? QCoreApplication::translate("editor", "&Records")
                                 : QCoreApplication::translate("editor", "&Table"));
    for (QShortcut* keys : m_pageKeys)
        keys->setEnabled(!table);
    showEditor();
    focusTableRow();
}

void EditorWindow::showTableRow()
{
    const int row = m_table->isVisibleTo(this) ? m_table->currentRow() : -1;
    if (row >= 0 && LessonTableModel::recordOf(row) != m_editor.state().RecordNumber)
        m_editor.showRecord(LessonTableModel::recordOf(row));
}

void EditorWindow::focusTableRow()
{
    if (!m_table->isVisibleTo(this) || m_table->model().rowCount() == 0)
        return;
    const qint64 shown = m_editor.state().RecordNumber;
    m_table->focusQuestion(shown >= 2 ? int(shown - 2) : 0);
}

void EditorWindow::tableWritten()
{
    setWindowTitle(m_editor.layout().caption);
    m_redo->setEnabled(m_editor.canRedo());
    showUnstoredText();
}

void EditorWindow::createStatusLine()
{
    m_status = new ui::FittedLabel(this);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_status->setGeometry(ui::twipsRect(0, 7380, 7995, 255));
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setTextFormat(Qt::PlainText);
    ui::exposeAs(*m_status, QAccessible::StatusBar);
}

void EditorWindow::start(const std::optional<QString>& lesson)
{
    showMaximized();
    follow(m_editor.openFile(lesson));
    // After the Open dialog, which has the focus while it is up.
    activateWindow();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!m_editor.exitEditor()) {
        // The record shown could not be saved: the author stays on it, with all of it in the boxes.
        showEditor();
        event->ignore();
        return;
    }
    event->accept();
    m_end();
}

bool EditorWindow::saveForSessionEnd(bool mayAsk)
{
    m_prompts.silent = !mayAsk;
    const bool closed = close();
    m_prompts.silent = false;
    return closed;
}

template <typename Ask> auto EditorWindow::SessionPrompts::counted(Ask ask)
{
    ++asking;
    auto answer = ask();
    if (--asking == 0 && afterAsking)
        afterAsking();
    return answer;
}

common::Answer EditorWindow::SessionPrompts::message(const QString& text, const QString& title,
                                                     common::Buttons buttons, common::Icon icon)
{
    if (!silent)
        return counted([&] { return m_shown.message(text, title, buttons, icon); });
    switch (buttons) {
    case common::Buttons::Ok:
        return common::Answer::Ok;
    case common::Buttons::YesNo:
        return common::Answer::No;
    case common::Buttons::OkCancel:
    case common::Buttons::RetryCancel:
        break;
    }
    return common::Answer::Cancel;
}

QString EditorWindow::SessionPrompts::input(const QString& prompt, const QString& title,
                                            const QString& initial)
{
    return silent ? QString() : counted([&] { return m_shown.input(prompt, title, initial); });
}

std::optional<QString> EditorWindow::SessionPrompts::openFile(const common::OpenFileRequest& request)
{
    return silent ? std::nullopt : counted([&] { return m_shown.openFile(request); });
}

void EditorWindow::openChosen()
{
    follow(m_editor.openFile());
}

void EditorWindow::exitChosen()
{
    close();
}

void EditorWindow::addChosen()
{
    m_editor.addRecord();
    showEditor();
    focusTableRow();
}

void EditorWindow::deleteChosen()
{
    follow(m_editor.deleteRecord());
}

void EditorWindow::previousChosen()
{
    m_editor.previousRecord();
    showEditor();
}

void EditorWindow::nextChosen()
{
    m_editor.nextRecord();
    showEditor();
}

void EditorWindow::undoChosen()
{
    m_editor.undo();
    showEditor();
    focusTableRow();
}

void EditorWindow::redoChosen()
{
    m_editor.redo();
    showEditor();
    focusTableRow();
}

void EditorWindow::insertChosen()
{
    showTableRow();
    m_editor.insertQuestion();
    showEditor();
    focusTableRow();
}

void EditorWindow::moveChosen(int by)
{
    showTableRow();
    m_editor.moveQuestion(by);
    showEditor();
    focusTableRow();
}

void EditorWindow::setTotalChosen()
{
    m_editor.setTotalToQuestions();
    showEditor();
}

void EditorWindow::suggestChosen()
{
    showTableRow();
    if (m_suggestion.suggest(m_editor) == SpellingSuggestion::Outcome::NoDictionary)
        m_prompts.message(m_suggestion.problem(), texts::programTitle(), common::Buttons::Ok,
                          common::Icon::Warning);
    showEditor();
    focusTableRow();
}

void EditorWindow::boxEdited(int index)
{
    m_editor.changeBox(index, boxText(index));
    showUnstoredText();
}

void EditorWindow::lessonChangedOnDisk()
{
    if (m_prompts.asking > 0) {
        m_changeSeen = true;
        return;
    }
    m_changeSeen = false;
    // Set anew before the editor asks, so that a change made while its box is open is seen too.
    watchLesson(true);
    if (m_editor.changedOnDisk())
        showEditor();
}

void EditorWindow::watchLesson(bool again)
{
    const EditorState& state = m_editor.state();
    const QString lesson = state.LessonHandle ? state.LessonPath : QString();
    if (lesson == m_watched && !again)
        return;
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_watched = lesson;
    if (!lesson.isEmpty())
        m_watcher->addPaths({lesson, QFileInfo(lesson).absolutePath()});
}

void EditorWindow::follow(Outcome outcome)
{
    showEditor();
    if (outcome == Outcome::EndProgram)
        close();
}

void EditorWindow::showEditor()
{
    const RecordLayout& layout = m_editor.layout();
    setWindowTitle(layout.caption);
    for (int i = 0; i < kFieldBoxCount; ++i) {
        const size_t at = size_t(i);
        m_labels[at]->setText(layout.labels[at]);
        const bool visible = layout.rowVisible[at] && !m_table->isVisibleTo(this);
        m_labels[at]->setVisible(visible);
        m_boxes[at]->setVisible(visible);
        if (i != kQuestionNumberBox && m_area->designFont(*m_boxes[at]).pointSizeF() != layout.boxPoints[at])
            m_boxes[at]->setFont(boxFont(layout.boxPoints[at]));
        setBoxText(i, m_editor.boxText(i));
    }
    m_frame->setEnabled(m_editor.recordButtonsEnabled());
    const bool open = m_editor.recordButtonsEnabled();
    const qint64 shown = m_editor.state().RecordNumber;
    m_undo->setEnabled(open);
    m_redo->setEnabled(open && m_editor.canRedo());
    m_insert->setEnabled(open);
    m_moveUp->setEnabled(open && shown > 2);
    m_moveDown->setEnabled(open && shown > 1 && shown < m_editor.state().RecordsInFile);
    m_tableButton->setEnabled(open);
    m_soundSlots->showEditor(m_table->isVisibleTo(this));
    if (m_table->isVisibleTo(this)) {
        if (!open)
            switchView();
        else
            m_table->reload();
    }
    allowLineBreaks();
    showUnstoredText();
    if (m_editor.takeFocusRequest())
        m_boxes[0]->setFocus();
    watchLesson();
}

void EditorWindow::showUnstoredText()
{
    QString typing;
    for (int i = 0; i < kFieldBoxCount; ++i) {
        const QString text = boxText(i);
        const int width = lesson::slotWidth(i + 1);
        const UnstoredText unstored = unstoredText(text, width);
        showTypingMarks(m_boxes[size_t(i)], unstored);
        if (typing.isEmpty())
            typing = typingStatus(unstored, text.size(), width);
    }
    // The boxes are hidden behind the table, which tells of its own cells.
    if (m_table->isVisibleTo(this))
        typing = m_table->model().changeStatus();
    const QStringList changes = m_editor.ruleChanges();
    if (typing.isEmpty() && !changes.isEmpty())
        typing = changes.join(QStringLiteral("; "));
    if (typing.isEmpty() && m_editor.state().LessonHandle)
        typing = withLineBreakNamed(lessonStatus(m_editor.checkAsStored()));
    if (typing != m_status->text()) {
        m_status->setText(typing);
        // A refusal matters most while the author types elsewhere, so it is told, not waited for.
        if (!typing.isEmpty())
            ui::announce(*m_status, typing);
    }
    const std::optional<qint64> total = m_editor.totalToSet();
    m_setTotal->setVisible(total.has_value());
    if (total)
        showSetTotal(*total);
}

QString EditorWindow::withLineBreakNamed(const QString& status) const
{
    // A line break is easily typed unseen: the first box shown that holds one is named.
    for (int i = 0; i < kQuestionNumberBox && !m_table->isVisibleTo(this); ++i) {
        if (m_boxes[size_t(i)]->isVisibleTo(this) && boxText(i).contains(QLatin1Char('\n')))
            return QCoreApplication::translate("editor", "%1; %2 holds a line break")
                .arg(status, m_labels[size_t(i)]->text());
    }
    return status;
}

void EditorWindow::allowLineBreaks()
{
    // The runner shows a lesson's title on one line, and every other text of the boxes on several.
    const bool header = m_editor.state().RecordNumber == 1;
    for (int i = 0; i < kFieldBoxCount; ++i) {
        if (auto* box = qobject_cast<MultiLineBox*>(m_boxes[size_t(i)]))
            box->setLineBreaksAllowed(!(header && i == 0));
    }
}

void EditorWindow::showSetTotal(qint64 total)
{
    m_setTotal->setText(QCoreApplication::translate("editor", "Set Total to %1").arg(total));
    const qint64 questions = m_editor.state().RecordsInFile - 1;
    const QString more = questions > total
                             ? QCoreApplication::translate(
                                   "editor", "The lesson holds %1 questions, but the total names at most %2.")
                                   .arg(QString::number(questions), QString::number(total))
                             : QString();
    m_setTotal->setToolTip(more);
    m_setTotal->setAccessibleDescription(more);
}

QString EditorWindow::boxText(int index) const
{
    QWidget* box = m_boxes[size_t(index)];
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    // The raw text keeps a no-break space, which the plain-text view would turn into a blank.
    QString text = static_cast<QPlainTextEdit*>(box)->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void EditorWindow::setBoxText(int index, const QString& text)
{
    if (boxText(index) == text)
        return;
    // The editor already holds the text; only the author's edits are news to it.
    QWidget* box = m_boxes[size_t(index)];
    const QSignalBlocker quiet(box);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

} // namespace editor
