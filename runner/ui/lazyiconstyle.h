#pragma once

#include <QProxyStyle>

namespace runner {

// The desktop's own style, except that the menu bar's overflow icons are loaded only when they
// are first drawn. A menu bar asks for them as it is made, and loading them probes every image
// format plugin of the system (and with it the SVG module): time at start-up for an icon that a
// menu bar of three items never shows.
class LazyIconStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace runner
