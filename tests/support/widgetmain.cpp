#include "common/translations.h"
#include "tests/support/tempfolder.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What Qt keeps for the user, such as the Open dialog's last folder, goes to a folder of the
    // run's own instead of the home folder.
    const support::TempFolder settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    // The texts as the programs show them in English.
    common::installEnglishForms();
    return RUN_ALL_TESTS();
}
