#include "common/translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The main of the tests of logic: Qt Core alone, so that a widget used in logic fails to link.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    // The texts as the programs show them in English.
    common::installEnglishForms();
    return RUN_ALL_TESTS();
}
