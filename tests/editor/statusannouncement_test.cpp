#include "tests/editor/editorwindowtest.h"
#include "tests/support/atspitest.h"

#include <gtest/gtest.h>

// The author who cannot see the status line hears it change, on a real accessibility bus.
class StatusLineOnTheBus : public support::AtSpiTest<EditorWindowTest> {};

TEST_F(StatusLineOnTheBus, ARefusalIsHeardAsItIsTyped)
{
    const support::TempLesson lesson = colourLesson("Pick one", "Click").write();
    startWith(lesson.path());
    type(1, QStringLiteral("12pt"));
    EXPECT_TRUE(listener.heard(QStringLiteral("Not ready: record 1, Font Size: \"12pt\" is not a number")))
        << listener.texts.join(u'|').toStdString();
}
