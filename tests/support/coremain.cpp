#include "common/translations.h"
#include "tests/support/tempfolder.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

// The main of the tests of logic: Qt Core alone, so that a widget used in logic fails to link.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // What Qt keeps for the user, such as the Open dialog's last folder, goes to a folder of the
    // run's own instead of the home folder.
    const support::TempFolder settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QCoreApplication app(argc, argv);
    // The texts as the programs show them in English.
    common::installEnglishForms();
    return RUN_ALL_TESTS();
}
