#include "runner/ui/lazyiconstyle.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage pixels(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The overflow icons are put off, not dropped: once asked for, they are the style's own.
TEST(LazyIconStyle, OverflowIconsAreTheStylesOwnWhenDrawn)
{
    runner::LazyIconStyle style;
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(::testing::Message() << "standard pixmap " << int(which));
        const QImage deferred = pixels(style.standardIcon(which));
        ASSERT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred, pixels(style.baseStyle()->standardIcon(which)));
    }
}
