/*
 * Types a font size that is no number into an open lesson and expects the refusal to reach a
 * listener on the accessibility bus, word for word as the status line puts it.
 */
#include "tests/editor/editorwindowtest.h"
#include "tests/support/atspilistener.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

// The author who cannot see the status line hears it change, on a real accessibility bus.
class StatusLineOnTheBus : public EditorWindowTest {
protected:
    void SetUp() override
    {
        // Failing or skipping here also keeps the test body from running, so nothing is typed when
        // no bus could carry it.
        if (!support::accessibilityActive()) {
            if (support::servicesRequired())
                FAIL() << "no accessibility bus: run the test through tests/support/atspisession.sh";
            GTEST_SKIP() << "no accessibility bus";
        }
        ASSERT_TRUE(listener.connected());
    }

    support::AtSpiListener listener;
};

TEST_F(StatusLineOnTheBus, ARefusalIsHeardAsItIsTyped)
{
    const support::TempLesson lesson = colourLesson("Pick one", "Click").write();
    startWith(lesson.path());
    type(1, QStringLiteral("12pt"));
    EXPECT_TRUE(listener.heard(QStringLiteral("Not ready: record 1, Font Size: \"12pt\" is not a number")))
        << listener.texts.join(u'|').toStdString();
}
