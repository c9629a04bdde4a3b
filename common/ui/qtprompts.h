#pragma once

#include "common/prompts.h"

#include <QStringList>

class QFileDialog;
class QWidget;

namespace ui {

// The real Prompts: modal Qt dialogs at the scale of the window they are shown over.
class QtPrompts final : public common::Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    // Folders the Open dialog lists in its side bar besides the usual places, such as the sample
    // lessons, so a newcomer finds them in one click.
    void setPlaces(const QStringList& folders) { m_places = folders; }

    common::Answer message(const QString& text, const QString& title, common::Buttons buttons,
                           common::Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> openFile(const common::OpenFileRequest& request) override;
    common::FileChoice savedFile(const QString& text, const QString& title, const QString& path) override;

private:
    // The given parent, or else the window in front (or on screen), so boxes open over what the
    // person sees and at its scale.
    QWidget* owner() const;
    QWidget* m_parent;
    QStringList m_places;
};

// Title, folder, file types and name of the Open dialog as the request asks, with the given folders
// added to its side bar.
void setUpOpenDialog(QFileDialog& dialog, const common::OpenFileRequest& request,
                     const QStringList& places = {});

} // namespace ui
