#include "common/ui/desktop.h"
#include "common/ui/scaleddialogs.h"
#include "tests/support/rownames.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A desktop that may have a default viewer and a file manager, and remembers what it was asked.
class RecordingDesktop final : public ui::Desktop {
public:
    RecordingDesktop(bool viewer, bool fileManager) : m_viewer(viewer), m_fileManager(fileManager) {}
    bool openUrl(const QUrl& url) override
    {
        asked << QStringLiteral("open ") + url.toLocalFile();
        return m_viewer;
    }
    bool showItem(const QUrl& file) override
    {
        asked << QStringLiteral("show ") + file.toLocalFile();
        return m_fileManager;
    }
    QStringList asked;

private:
    bool m_viewer;
    bool m_fileManager;
};

struct SavedFileCase {
    const char* name;
    common::FileChoice choice;
    bool viewer;
    bool fileManager;
    QStringList asked;
    bool taken;
};

void PrintTo(const SavedFileCase& c, std::ostream* out)
{
    *out << c.name;
}

const QString kFile = QStringLiteral("/home/ann/Certificates/Colours - Ann.pdf");
const QString kFolder = QStringLiteral("/home/ann/Certificates");

} // namespace

class SavedFileChoice : public ::testing::TestWithParam<SavedFileCase> {};

TEST_P(SavedFileChoice, AsksTheDesktopInTurn)
{
    const SavedFileCase& c = GetParam();
    RecordingDesktop desktop(c.viewer, c.fileManager);
    EXPECT_EQ(ui::actOnSavedFile(desktop, c.choice, kFile), c.taken);
    EXPECT_EQ(desktop.asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    SavedFile, SavedFileChoice,
    ::testing::Values(
        SavedFileCase{"OpenInTheViewer", common::FileChoice::Open, true, true, {"open " + kFile}, true},
        SavedFileCase{"OpenWithoutAViewer", common::FileChoice::Open, false, true, {"open " + kFile}, false},
        SavedFileCase{
            "ShowInTheFileManager", common::FileChoice::ShowInFolder, true, true, {"show " + kFile}, true},
        SavedFileCase{"ShowOpensTheFolderWithoutAFileManager",
                      common::FileChoice::ShowInFolder,
                      true,
                      false,
                      {"show " + kFile, "open " + kFolder},
                      true},
        SavedFileCase{"ShowWithNeither",
                      common::FileChoice::ShowInFolder,
                      false,
                      false,
                      {"show " + kFile, "open " + kFolder},
                      false},
        SavedFileCase{"ClosedAsksNothing", common::FileChoice::Close, false, false, {}, true}),
    support::RowName());

// The notice offers both, and the keyboard closes it as it closed the plain notice.
TEST(SavedFile, NoticeOffersOpenAndFolderAndEscapeOrReturnCloseIt)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        const auto box =
            ui::savedFileBox(QStringLiteral("It was saved as ") + kFile, QStringLiteral("Colours"), nullptr);
        auto* open = box->findChild<QPushButton*>(QStringLiteral("open"));
        auto* folder = box->findChild<QPushButton*>(QStringLiteral("showInFolder"));
        ASSERT_TRUE(open && folder);
        EXPECT_EQ(open->text(), QStringLiteral("&Open"));
        EXPECT_EQ(folder->text(), QStringLiteral("Show in &Folder"));
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        QTest::keyClick(box.get(), key);
        EXPECT_EQ(box->clickedButton(), box->button(QMessageBox::Ok)) << key;
        EXPECT_FALSE(box->isVisible());
    }
}
