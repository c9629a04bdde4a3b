#include "common/ui/scaledarea.h"
#include "common/ui/scaleddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr QSize kDesign(400, 300);
constexpr double kTextPoints = 8;

// A window shown at its design size and then maximised, as at start-up, before the window system
// has grown it: a dialog opened now is drawn and placed for the window it is about to be.
class UngrownWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(kDesign);
        new ui::ScaledArea(window, kDesign);
        auto* label = new QLabel(QStringLiteral("How many questions?"), &window);
        label->setFont(QFont(QApplication::font().family(), int(kTextPoints)));
        label->setGeometry(10, 10, 200, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(Qt::WindowMaximized);
        ASSERT_EQ(window.size(), kDesign) << "grown already";
        grown = window.screen()->availableGeometry();
        ASSERT_GT(grown.width(), kDesign.width());
    }

    QWidget window;
    QRect grown;
};

TEST_F(UngrownWindow, DialogTextIsAtTheGrownWindowsScale)
{
    const double scale =
        std::min(double(grown.width()) / kDesign.width(), double(grown.height()) / kDesign.height());
    EXPECT_NEAR(ui::dialogFont(&window).pointSizeF(),
                std::max(QApplication::font("QMessageBox").pointSizeF(), kTextPoints * scale), 0.01);
}

TEST_F(UngrownWindow, DialogRoomIsMostOfTheGrownWindow)
{
    EXPECT_EQ(ui::dialogRoom(&window), grown.size() * 0.9);
}

TEST_F(UngrownWindow, TheCountPromptIsCentredOverTheGrownWindow)
{
    const std::unique_ptr<QInputDialog> dialog = ui::inputDialog(
        QStringLiteral("How many questions?"), QStringLiteral("Spelling"), QString(), &window);
    dialog->show();
    const QPoint centre = dialog->frameGeometry().center();
    EXPECT_LE((centre - grown.center()).manhattanLength(), 2)
        << centre.x() << ',' << centre.y() << " not " << grown.center().x() << ',' << grown.center().y();
}

} // namespace
