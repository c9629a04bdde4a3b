#include "common/filename.h"
#include "common/nameondisk.h"
#include "common/ui/qtprompts.h"
#include "tests/support/tempfolder.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The names the dialog lists, once its folder has been read.
QStringList listed(QFileDialog& dialog, int count)
{
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    const auto names = [&] {
        QStringList found;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            found << view->model()->index(row, 0, view->rootIndex()).data().toString();
        return found;
    };
    if (!QTest::qWaitFor([&] { return names().size() == count; }, 30000))
        ADD_FAILURE() << "the dialog did not list " << count << " names";
    return names();
}

} // namespace

// A lesson the editor saved without an extension shows under "All Files (*.*)", and the dialog
// shows each description as it stands.
TEST(OpenDialog, AllFilesListsNamesWithoutADot)
{
    QTemporaryDir folder;
    for (const char* name : {"mylesson", "spelling.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ui::setUpOpenDialog(dialog, {QStringLiteral("Open Data File"),
                                 {{QStringLiteral("Text Files (*.txt)"), QStringLiteral("*.txt")},
                                  {QStringLiteral("All Files (*.*)"), QStringLiteral("*")}},
                                 folder.path(),
                                 QString()});
    dialog.show();

    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(types);
    EXPECT_EQ(types->itemText(0), QStringLiteral("Text Files (*.txt)"));
    EXPECT_EQ(types->itemText(1), QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(listed(dialog, 1), QStringList{QStringLiteral("spelling.txt")});

    dialog.selectNameFilter(dialog.nameFilters().at(1));
    QStringList all = listed(dialog, 2);
    all.sort();
    EXPECT_EQ(all, (QStringList{QStringLiteral("mylesson"), QStringLiteral("spelling.txt")}));
}

// Qt's dialog does not list a Latin-1 name (it looks for the name as UTF-8): typed as it reads,
// the name the prompts hand on is the file's own.
TEST(OpenDialog, ALatin1NameTypedAsItReadsIsFoundByItsBytes)
{
    const support::TempFolder folder;
    const QByteArray name = QFile::encodeName(folder.path()) + "/le\xe7on.txt";
    ::close(::open(name.constData(), O_CREAT | O_WRONLY, 0600));
    QFileDialog dialog;
    ui::setUpOpenDialog(dialog, {QStringLiteral("Open Data File"),
                                 {{QStringLiteral("All Files (*.*)"), QStringLiteral("*")}},
                                 folder.path(),
                                 QStringLiteral("le\u00e7on.txt")});
    dialog.show();
    ASSERT_EQ(dialog.selectedFiles().size(), 1);
    EXPECT_EQ(lesson::pathBytes(lesson::nameOnDisk(dialog.selectedFiles().front())), name);
}
